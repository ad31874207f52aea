// "quicksave.dat": any file either continues a game or is refused and
// removed; a continued game saved again continues as the same game.
#include <cstdint>

#include "fuzz/FuzzKit.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

// What a game reads of the shell: a blank application object and a timer.
void MakeShell() {
  if (gSystem) return;
  platform::UseManualClock(true, 0);
  gTimer = std::make_unique<TTimer>(TTimer::Create(60.0f));
  gSystem = std::make_unique<TSystem>(TSystem::Blank{});
  gSystem->screen = ScreenMainMenu;
}

std::string ContinueAndSaveAgain() {
  auto game = TGame::Create(StyleContinue, 0, 0, 0, 0);
  if (!platform::FileExists("quicksave.dat")) return {};
  game->SaveQuick();
  return fuzzkit::ReadFile("quicksave.dat");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzkit::EnterScratchFolder();
  MakeShell();
  platform::SeedRandom(1);
  fuzzkit::WriteFile("quicksave.dat", data, size);
  const std::string first = ContinueAndSaveAgain();
  if (first.empty()) return 0;
  const std::string second = ContinueAndSaveAgain();
  FUZZ_REQUIRE(first == second);
  return 0;
}
