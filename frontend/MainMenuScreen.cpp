// The hub of the front end, and on the very first run a welcome that offers the
// tutorial instead.
#include "game/Game.h"
#include "platform/Graphics.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

constexpr int kMenuX = 670;
constexpr int kWelcomeX = 666;

// A game held in memory decides alone, even when a quick save exists: the entry stays disabled
// until the timer reaches that game's introDelay, so with a delay of 3 it is off at 2 and on at 3.
// The quick save counts only when no game is held.
bool CanContinue(const TSystem& sys) {
  if (gGame) return gTimer->seconds >= gGame->introDelay;
  return sys.quickSaveExists != 0;
}

// Font 0 is put back at the end because the regular menu entries select no font themselves and
// would otherwise be drawn in the small label's font on the next frame.
void DrawVersion(const String& label) {
  gGameText->UseFont(1);
  gGameText->DrawLabel(label, 10, 743, 1, 0, 1.0f, 0);
  gGameText->UseFont(0);
}

}  // namespace

void TSystem::MainMenuScreen() {
  platform::DrawImage(*gGfx->bgMenu, 0, 0);
  // The flag is read once per frame, so a click that sets it below brings up the regular menu on
  // the next frame.
  if (playedBefore) {
    if (gGameText->Button(u"NEW GAME", kMenuX, 295, 1, 1)) ChangeScreen(ScreenNewGame);
    if (gGameText->Button(u"CONTINUE GAME", kMenuX, 335, 1, CanContinue(*this))) {
      // A held game goes on where it was left; otherwise the quick save rebuilds one.
      if (gGame) {
        ChangeScreen(ScreenGame);
      } else {
        gGame = TGame::Create(StyleContinue, 0, 0, 0, 0);
      }
    }
    if (gGameText->Button(u"HIGH SCORES", kMenuX, 375, 1, 1)) ChangeScreen(ScreenHighScores);
    if (gGameText->Button(u"OPTIONS", kMenuX, 415, 1, 1)) ChangeScreen(ScreenOptions);
    if (gGameText->Button(u"CREDITS", kMenuX, 455, 1, 1)) ChangeScreen(ScreenCredits);
    if (gGameText->Button(u"QUIT", kMenuX, 495, 1, 1)) ChangeScreen(ScreenQuit);
  } else {
    gGameText->DrawLabel(u"WELCOME TO KELVARA", kWelcomeX, 280, 1, 1, 1.0f, 0);
    gGameText->UseFont(1);
    gGameText->DrawLabel(u"This is your first time playing the", kWelcomeX, 330, 2, 1, 1.0f, 0);
    gGameText->DrawLabel(u"game. We recommend that you start", kWelcomeX, 360, 2, 1, 1.0f, 0);
    gGameText->DrawLabel(u"by playing the interactive tutorial.", kWelcomeX, 390, 2, 1, 1.0f, 0);
    gGameText->UseFont(0);
    if (gGameText->Button(u"PLAY TUTORIAL", kWelcomeX, 435, 1, 1)) {
      gGame = TGame::Create(StyleTutorial, DeckLarge, PlayerHuman, PlayerNovice, 0);
    }
    // No screen change is needed, since this same function draws both the welcome and the menu.
    if (gGameText->Button(u"MAIN MENU", kWelcomeX, 485, 1, 1)) playedBefore = 1;
  }
  DrawVersion(versionLabel);
}
