// The application object's start-up and the navigation between screens.
#include "shell/System.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Constants.h"
#include "shell/FatalError.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/ScreenSteps.h"
#include "shell/Sfx.h"
#include "shell/TextBox.h"

namespace {

// The sign gives the direction: ChangeScreen sets the speed positive to fade the old screen out,
// and EnterScreen negates it to fade the new one in.
constexpr float kFadeStep = 0.04f;
constexpr const char* kMissingFiles = "ERROR: Missing data file(s). Please reinstall.";

// Depths are tried from 32 down; 16 is the last resort and is returned without asking whether the
// mode exists.
int DetectFullScreenDepth() {
  if (platform::GraphicsModeExists(platform::kSceneWidth, platform::kSceneHeight, 32)) return 32;
  if (platform::GraphicsModeExists(platform::kSceneWidth, platform::kSceneHeight, 24)) return 24;
  return 16;
}

}  // namespace

TSystem::TSystem(Blank) { versionLabel = platform::FromUtf8(KELVARA_VERSION); }

// The order matters. LoadOptions runs before gSfx->LoadAll, which is handed the volumes the
// members hold at that moment. ChangeScreen comes last: screen is still ScreenNone, so it enters
// the splash at once, without a fade-out, and EnterScreen uses gGameText and gMouse unchecked.
TSystem::TSystem(TScreenSteps& steps, TNetworkSettings& network) : TSystem(Blank{}) {
  screenSteps = &steps;
  networkSettings = &network;
  for (const char* background : {"gfx\\bg_snake.jpg", "gfx\\bg_tiger.jpg", "gfx\\bg_solitaire.jpg"}) {
    if (!platform::FileExists(background)) FatalError(kMissingFiles);
  }
  ReadHighScores();
  playerNames[1] = u"Yang Player";
  playerNames[2] = u"Yin Player";
  fullScreenDepth = DetectFullScreenDepth();
  colourDepth = fullScreenDepth;
  LoadOptions();
  OpenDisplay();
  gGfx->LoadAll();
  gSfx->LoadAll(musicVolume, effectsVolume, clickVolume);
  ReadTips();
  ChangeScreen(ScreenSplash);
}

TSystem::~TSystem() = default;

void TSystem::ChangeScreen(int target) {
  // Once the program is on its way out nothing turns it back: the splash, say,
  // asks for the main menu in every frame of its own fade-out.
  if (targetScreen == ScreenQuit && fadeSpeed > 0.0f && target != ScreenQuit) return;
  // Asked before targetScreen is written, so a refusal leaves the target and any running fade as
  // they were.
  if (screenSteps && !screenSteps->MayLeave(*this, target)) return;
  targetScreen = target;
  if (screen == ScreenNone) {
    EnterScreen();
    return;
  }
  fadeSpeed = kFadeStep;
  if (screenSteps) screenSteps->Leaving(*this, target);
}

// The old value of screen is kept until the last line, because Entering and the ScreenGame case
// both need to know which screen is being left.
void TSystem::EnterScreen() {
  fadeSpeed = -kFadeStep;
  gGameText->UseFont(0);
  gMouse->SetFrame(0);
  helpImage.reset();
  if (screenSteps) screenSteps->Entering(*this, targetScreen);
  switch (targetScreen) {
    case ScreenSplash:
      platform::SetClearColor(255, 255, 255);
      break;
    case ScreenMainMenu:
      platform::FlushKeys();
      platform::SetClearColor(0, 0, 0);
      gGfx->makerLogo.reset();
      gSfx->effects->PauseAll();
      gSfx->music->PlayTrack(MusicTheme, 0);
      gSfx->music->SetVolume(musicVolume);
      nameEntryPending = 0;
      quickSaveExists = platform::FileExists(kQuickSaveFile) ? 1 : 0;
      break;
    case ScreenHelp:
      quickSaveExists = platform::FileExists(kQuickSaveFile) ? 1 : 0;
      break;
    case ScreenNewGame:
      // With no tips there is nothing to point at: element 0 is the empty tip.
      tipIndex = tipCount > 0 ? platform::RandomInt(1, tipCount) : 0;
      break;
    case ScreenGame:
      // Coming back from the help screen leaves the music alone; any other way in restores the
      // volume and picks a random game track.
      if (screen != ScreenHelp) {
        gSfx->music->SetVolume(musicVolume);
        gSfx->music->PlayTrack(platform::RandomInt(MusicGame1, MusicGame2), 1);
      }
      break;
    case ScreenQuit:
      quit = 1;
      break;
    default:
      break;
  }
  // networkGame survives only a change to the game or to the game-over screen; every other target
  // ends network mode here.
  if (targetScreen != ScreenGame) {
    inputBlocked = 0;
    if (targetScreen != ScreenGameOver) networkGame = 0;
  }
  screen = targetScreen;
}
