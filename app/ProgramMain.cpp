#include "app/ProgramMain.h"

#include <string>
#include <vector>

#include "app/ScreenSteps.h"
#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "network/Multiplayer.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/EmbeddedData.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/FatalError.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "shell/ToolTip.h"

// A run of the program starts from nothing, also when tests run it again.
void DropGlobals() {
  gToolTip.reset();
  gGame.reset();
  gSystem.reset();
  gMultiplayer.reset();
  gGameText.reset();
  gSfx.reset();
  gGfx.reset();
  gMouse.reset();
  gTimer.reset();
  gTips.clear();
  TSpark::ClearAll();
  TYinYang::ClearAll();
}

namespace {

void CreateGlobals() {
  gTimer = std::make_unique<TTimer>(TTimer::Create(60.0f));
  gMouse = TMouse::Create(u"gfx\\mouse_pointers.png", 40, 43, 2, 21, 4);
  if (!gMouse->image) FatalError("ERROR: Missing data file(s). Please reinstall.");
  gGfx = std::make_unique<TGfx>();
  gSfx = std::make_unique<TSfx>();
  gGameText = std::make_unique<TGameText>();
  gMultiplayer = std::make_unique<TMultiplayer>();
  gSystem = std::make_unique<TSystem>(ProgramScreenSteps(), *gMultiplayer);
  gToolTip = std::make_unique<TToolTip>();
  gToolTip->SetBackground(244, 241, 230);
  gToolTip->SetStyle(gGameText->Font(2), 0.75f, 2);
  // The delay the settings show is the one in force, from the first frame on.
  gToolTip->SetDelay(gSystem->toolTipDelay);
}

// A run killed while writing leaves its half-written files beside the real
// ones. Only once the start has found the installation here is this folder
// known to be the game's, and even then only the game's own names go.
void RemoveHalfWrittenFiles() {
  std::vector<std::string> own = ConvertedSoundFiles();
  own.insert(own.end(), {kOptionsFile, kRecordsFile, kQuickSaveFile});
  platform::RemoveStaleTemporaries(own);
}

}  // namespace

void RegisterBuiltInFiles() {
  for (const auto& blob : platform::BuiltInFiles()) {
    platform::RegisterEmbeddedFile(blob.name, {blob.data, blob.size});
  }
}

int ProgramMain() {
  DropGlobals();
  ResetFrameLoop();
  RegisterBuiltInFiles();
  platform::StartGraphics();
  platform::SetDriver(platform::Driver::Renderer2D);
  platform::StartAudio();
  platform::SetWindowTitle(kProgramTitle);
  platform::SeedRandom(platform::StartSeed());
  CreateGlobals();
  RemoveHalfWrittenFiles();

  while (!gSystem->quit) RunFrame();

  gSystem->SaveSettings();
  platform::CloseDisplay();
  return 0;
}
