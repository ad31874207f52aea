// "quicksave.dat": any file either continues a game or is refused and
// removed; a continued game saved again continues as the same game, and it
// plays on as the frame loop would play it, the computer on both sides.
#include <cstdint>

#include "fuzz/FuzzKit.h"
#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

// Ten seconds of play: room for a few turns, each a search and a flight.
constexpr int kFrames = 600;
constexpr int kFrameMs = 17;

// What a game reads of the shell: a blank application object and a timer,
// fresh for every input, so that none sees what the one before played.
void MakeShell() {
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

// The board has faded in: the clock goes on from the saved game's.
void EndTheIntro(TGame& game) {
  gSystem->fadeLevel = 0.0f;
  gSystem->fadeSpeed = 0.0f;
  gSystem->inputBlocked = 0;
  gTimer->seconds = game.gameSeconds;
  game.introDelay = 0;
}

// A human side is played by the computer at the level the file's last byte
// picks. The learner of a lesson stays, since no lesson can be saved without
// one; the lesson then waits on its turns.
void PlayOn(int level) {
  gGame = TGame::Create(StyleContinue, 0, 0, 0, 0);
  FUZZ_REQUIRE(gGame);
  for (int side : {SideYang, SideYin}) {
    if (gGame->style != StyleTutorial && !IsComputer(gGame->playerTypes[side])) gGame->playerTypes[side] = level;
  }
  EndTheIntro(*gGame);
  for (int frame = 0; frame < kFrames && !gGame->gameOver; ++frame) {
    platform::AdvanceClock(kFrameMs);
    gTimer->Update();
    gSystem->effectsAnimating = 0;
    TSpark::UpdateAndDrawAll();
    TYinYang::UpdateAndDrawAll();
    gGame->Update();
  }
  // A game played on can still be left and continued.
  if (!gGame->gameOver) {
    gGame->SaveQuick();
    FUZZ_REQUIRE(TGame::Create(StyleContinue, 0, 0, 0, 0));
  }
  gGame.reset();
  TSpark::ClearAll();
  TYinYang::ClearAll();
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
  PlayOn(PlayerNovice + data[size - 1] % (PlayerMaster - PlayerNovice + 1));
  return 0;
}
