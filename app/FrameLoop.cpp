// One frame of the program: clear, fade, the screen's handler, the services
// that run over every screen, the global keys, then present.
#include <algorithm>
#include <string>

#include "app/ProgramMain.h"
#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "network/Multiplayer.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

constexpr int kTransparentFrames = 4;
// No frame is shorter than the loop's own 2 ms sleep: whatever the timer last
// measured (its floor is next to nothing), a fade steps at least this much.
constexpr float kShortestFrameFactor = 0.12f;
int gFirstFrames = 0;  // frames drawn so far, up to the transparent ones
// A close request is read every frame but may have to wait for input to open
// (a flight, the board's fade-in): it is kept until it can be acted on. A
// network game's open panel blocks input too, but there a close request does
// nothing at all: kept, it would quit once the panel's OK leads on to the
// result.
bool gClosePending = false;

bool NetworkPanelOpen(const TSystem& sys) {
  return sys.screen == ScreenGame && gGame && (gGame->leaveDialog || gGame->disconnectDialog);
}

void FadeStep(TSystem& sys) {
  if (gFirstFrames < kTransparentFrames) {
    platform::SetAlpha(0.0f);
    ++gFirstFrames;
    gTimer->Update();
  } else if (sys.fadeSpeed != 0.0f) {
    // The timer stands still during a fade: the step uses the last measured factor.
    sys.fadeLevel += sys.fadeSpeed * std::max(gTimer->frameFactor, kShortestFrameFactor);
    if (!(sys.fadeLevel < 1.0f)) {
      sys.fadeLevel = 1.0f;
      sys.EnterScreen();
    } else if (!(sys.fadeLevel > 0.0f)) {
      sys.fadeLevel = 0.0f;
      sys.fadeSpeed = 0.0f;
    }
    platform::SetAlpha(1.0f - sys.fadeLevel);
  } else {
    gTimer->Update();
  }
}

void RunScreenHandler(TSystem& sys) {
  switch (sys.screen) {
    case ScreenSplash: sys.SplashScreen(); break;
    case ScreenMainMenu: sys.MainMenuScreen(); break;
    case ScreenHelp: sys.HelpScreen(); break;
    case ScreenNewGame: sys.NewGameScreen(); break;
    case ScreenNetworkLobby: sys.NetworkLobbyScreen(); break;
    case ScreenGame:
      if (gGame) gGame->Update();
      break;
    case ScreenGameOver:
      if (gGame) gGame->DrawGameOver();
      gSfx->Update();
      break;
    case ScreenOptions: sys.OptionsScreen(); break;
    case ScreenAudioVideo: sys.AudioVideoScreen(); break;
    case ScreenGameSettings: sys.GameSettingsScreen(); break;
    case ScreenHighScores: sys.HighScoreScreen(); break;
    case ScreenCredits: sys.CreditsScreen(); break;
    default: break;
  }
}

void DrawFrameRate() {
  gGameText->UseFont(1);
  gGameText->DrawLabel(platform::IntToString(gTimer->fps) + u" FPS", 944, 743, 1, 0, 1.0f, 0);
  gGameText->UseFont(0);
}

void ScreenServices(TSystem& sys) {
  gSfx->music->Update(0);
  sys.effectsAnimating = 0;
  TSpark::UpdateAndDrawAll();
  TYinYang::UpdateAndDrawAll();
  gMultiplayer->Update();
  if (platform::KeyHit(platform::vk::Escape) && !sys.inputBlocked) {
    sys.ChangeScreen(sys.screen == ScreenMainMenu ? ScreenQuit : ScreenMainMenu);
  }
  if (sys.showFps) DrawFrameRate();
  gMouse->Update();
}

void SaveScreenshot() {
  const auto pixels = platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight);
  const std::string name = "grab" + std::to_string(platform::CalendarMillisecs()) + ".jpg";
  // A screenshot that cannot be written is skipped without notice.
  platform::SaveJpeg(name, pixels, platform::kSceneWidth, platform::kSceneHeight, 85);
}

void GlobalKeys(TSystem& sys) {
  if (platform::KeyHit(platform::vk::F) && !sys.networkGame && !sys.inputBlocked) {
    sys.showFps = !sys.showFps;
  }
  if (platform::KeyHit(platform::vk::F12)) SaveScreenshot();
  if (platform::CloseRequested()) gClosePending = true;
  if (NetworkPanelOpen(sys)) gClosePending = false;
  if (gClosePending && !sys.inputBlocked) {
    gClosePending = false;
    gSfx->clicks->Play(SoundClickButton);
    sys.ChangeScreen(ScreenQuit);
  }
}

void PauseScreen(TSystem& sys) {
  platform::SetAlpha(0.5f);
  platform::SetColor(0, 0, 0);
  platform::DrawRect(0, 0, platform::kSceneWidth, platform::kSceneHeight);
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1.0f - sys.fadeLevel);
  gGameText->DrawLabel(u"GAME PAUSED", 512, 394, 1, 1, 1.0f, 0);
  gGameText->UseFont(1);
  gGameText->DrawLabel(u"Press any key to continue", 512, 434, 1, 1, 1.0f, 0);
  gGameText->UseFont(0);
  gSfx->music->Pause();
  gSfx->effects->PauseAll();
  platform::Present();
  platform::WaitKey();
  gTimer->ResetFrameClock();
  gSfx->effects->ResumeAll();
  gSfx->music->Resume();
}

}  // namespace

void ResetFrameLoop() {
  gFirstFrames = 0;
  gClosePending = false;
}

void RunFrame() {
  TSystem& sys = *gSystem;
  platform::Clear();
  FadeStep(sys);
  RunScreenHandler(sys);
  if (sys.screen != ScreenSplash) ScreenServices(sys);
  GlobalKeys(sys);
  if (platform::KeyHit(platform::vk::P) && !sys.networkGame && sys.screen == ScreenGame) {
    PauseScreen(sys);
  } else {
    platform::Delay(2);
    platform::Present();
  }
}
