// Whole games on the real program, headless, with the player's whims thrown
// in: leaving for the menu and continuing, continuing from the file alone,
// pauses and window-close requests. Every style, both decks, every computer
// level and scripted human moves. Each game must reach its result screen
// within a bound of frames, and each close request must end the program; the
// program is then started again and the game continued from its quick save.
//
// KELVARA_SOAK_GAMES sets the number of games (two by default, for CI: each
// costs many drawn frames); KELVARA_SOAK_SEED the first seed. A failure names
// the seed that shows it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/game/PlayKit.h"
#include "tests/support/Harness.h"

namespace {

namespace script = platform::script;
namespace vk = platform::vk;
using frontkit::Settled;

// A large frame advance lets flights, bursts and fades finish in a few frames.
constexpr int kFrameMs = 1000;
// Four times what a whole large game takes with scripted moves at this pace.
constexpr int kGameFrames = 2000;
// A close request ends the program within a fade-out, even one that waits
// for a flight to land.
constexpr int kQuitFrames = 120;
constexpr int kSettleFrames = frontkit::kSettleFrames;

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

struct GameSeats {
  int style, deck, yang, yin;
};

// Game i of a run: the styles in turn, both decks, the computer levels in
// turn, and humans on some seats (Solitaire and the lesson seat their own).
GameSeats SetupFor(int i) {
  const int style = i % 5;
  const int deck = (i / 5) % 2;
  const int level = PlayerNovice + i % 4;
  const int seats = (i / 2) % 3;  // 0 human against computer, 1 two computers, 2 two humans
  const int yang = seats == 0 || seats == 2 ? PlayerHuman : PlayerNovice + (i + 1) % 4;
  const int yin = seats == 2 && style != StyleTutorial ? PlayerHuman : level;
  return {style, deck, yang, yin};
}

class Soak {
 public:
  Soak(uint32_t seed, GameSeats setup) : seed_(seed), setup_(setup), random_(seed) {}

  // Runs the program as often as close requests end it; false once it fails.
  void Play() {
    for (run_ = 0; !finished_ && !failed_; ++run_) {
      closeFrame_ = 0;
      lastFrame_ = 0;
      harness::RunProgram([this](int frame) { Frame(frame); }, kFrameMs, kGameFrames + kQuitFrames);
      if (!finished_ && !failed_ && closeFrame_ == 0) Fail("the program ended without a close request");
      if (closeFrame_ != 0 && lastFrame_ - closeFrame_ > kQuitFrames) Fail("a close request did not end the program");
      if (run_ > 40) Fail("too many restarts");
    }
  }

  bool Failed() const { return failed_; }
  int Frames() const { return gameFrames_; }
  int Starts() const { return run_; }
  const std::string& Why() const { return why_; }

 private:
  void Fail(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    why_ = why + " (start " + std::to_string(run_ + 1) + ", frame " + std::to_string(lastFrame_) + ", after " +
           lastWhim_ + ")";
    if (gSystem) gSystem->quit = 1;
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  void Frame(int frame) {
    lastFrame_ = frame;
    if (frame == 1) {
      platform::SeedRandom(seed_ * 7919u + static_cast<uint32_t>(run_));
      script::SetWaitKeyAnswer(vk::Space);
    }
    // A game may end while a close request fades the program out: it is over
    // (its quick save rightly gone) though its result screen never comes.
    if (gGame && gGame->gameOver) finished_ = true;
    if (failed_ || closeFrame_ != 0) return;
    if (++gameFrames_ > kGameFrames) return Fail("the game did not reach its result screen");
    if (wait_ > 0) {
      --wait_;
      return;
    }
    const int screen = gSystem->screen;
    if (gSystem->fadeSpeed != 0.0f) return;
    if (screen == ScreenSplash) {
      gSystem->ChangeScreen(ScreenMainMenu);
    } else if (screen == ScreenMainMenu) {
      MainMenu();
    } else if (screen == ScreenOptions) {
      gSystem->ChangeScreen(ScreenMainMenu);
    } else if (screen == ScreenGame) {
      GameScreen(frame);
    } else if (screen == ScreenGameOver) {
      finished_ = true;
      gSystem->quit = 1;
    } else {
      gSystem->ChangeScreen(ScreenMainMenu);
    }
  }

  void MainMenu() {
    if (!started_) {
      started_ = true;
      gGame = TGame::Create(setup_.style, setup_.deck, setup_.yang, setup_.yin, 0);
      return;
    }
    if (!gGame && !gSystem->quickSaveExists) return Fail("the game left behind no quick save");
    if (Chance(0.2)) {
      gSystem->ChangeScreen(ScreenOptions);  // written again from the menus
      return Settle();
    }
    // As after a restart: only the file can bring the game back.
    if (gGame && Chance(0.5)) {
      lastWhim_ = "continuing from the file";
      gGame.reset();
    }
    script::Click(1, 670, 343);  // CONTINUE GAME
    Settle();
  }

  void GameScreen(int frame) {
    if (!gGame) return Fail("the game screen without a game");
    // Whims come at any moment, flights and bursts included.
    if (Chance(0.01)) {
      closeFrame_ = frame;
      lastWhim_ = "a close request";
      script::RequestClose();
      return;
    }
    if (Chance(0.01)) {
      lastWhim_ = "a pause";
      script::KeyPress(vk::P);
      return Settle();
    }
    if (!playkit::BoardReady()) return;
    if (Chance(0.01)) {
      lastWhim_ = "leaving for the menu";
      script::KeyPress(vk::Escape);
      return Settle();
    }
    TGame& g = *gGame;
    if (g.playerTypes[g.current] != PlayerHuman || g.animating || g.turnDone ||
        gSystem->effectsAnimating != 0) {
      return;
    }
    // Solitaire raises the hot-seat prompt but never shows it.
    if (g.promptPending && g.style != StyleSolitaire) {
      playkit::ClickHandBand();
      return Settle();
    }
    if (g.style == StyleTutorial) return Lesson(g);
    HumanMove(g);
  }

  void Settle() { wait_ = kSettleFrames; }

  void Lesson(TGame& g) {
    const TTutorial& step = g.tutorialSteps[g.tutorialStep];
    if (step.handSlot <= 0) {
      if (g.infoBox) script::Click(1, g.infoBox->x + 352, g.infoBox->y + 220);  // Next
    } else if (g.selectedSlot == 0) {
      playkit::ClickHandSlot(step.handSlot);
    } else {
      playkit::ClickCell(step.targetX, step.targetY);
    }
    Settle();
  }

  std::vector<CellPos> Cells(const TGame& g, int kind) const {
    std::vector<CellPos> cells;
    for (int y = 1; y <= kBoardRows; ++y) {
      for (int x = 1; x <= kBoardColumns; ++x) {
        const TTile& c = g.board[x][y];
        if (c.x == 0) continue;
        const bool fits = kind == TileYinyang ? c.owner != 0 && !(c.alpha < 1.0f)
                          : kind == TileMove  ? c.owner == g.current && !(c.alpha < 1.0f)
                                              : c.isSlot != 0;
        if (fits) cells.push_back({x, y});
      }
    }
    return cells;
  }

  // A human's move by clicks: a hand tile, then a cell it may go to (for a
  // Move, the own tile to lift and then its new cell).
  void HumanMove(TGame& g) {
    if (g.selectedSlot == 0) {
      std::vector<int> playable;
      for (int slot = 1; slot <= kHandSlots; ++slot) {
        const TTile& t = g.hand[slot][g.current];
        if (!t.Empty() && !Cells(g, t.kind).empty()) playable.push_back(slot);
      }
      if (playable.empty()) return;  // the turn passes by itself
      playkit::ClickHandSlot(playable[Pick(static_cast<int>(playable.size()))]);
      return Settle();
    }
    const int held = g.hand[g.selectedSlot][g.current].kind;
    const std::vector<CellPos> cells = Cells(g, g.moveFromX != 0 ? TileEmpty : held);
    if (cells.empty()) {
      playkit::ClickHandBand();  // let go and choose again
      return Settle();
    }
    const CellPos at = cells[Pick(static_cast<int>(cells.size()))];
    playkit::ClickCell(at.x, at.y);
    Settle();
  }

  uint32_t seed_;
  GameSeats setup_;
  std::mt19937 random_;
  int run_ = 0;
  int wait_ = 0;
  int gameFrames_ = 0;
  int closeFrame_ = 0;
  int lastFrame_ = 0;
  bool started_ = false;
  bool finished_ = false;
  bool failed_ = false;
  std::string why_;
  std::string lastWhim_ = "nothing";
};

TEST(SoakScenario, EveryGameReachesItsResultOrQuits) {
  // By default two games of a different kind: Tiger between two computers,
  // then a Solitaire game of scripted moves.
  const int games = EnvInt("KELVARA_SOAK_GAMES", 2);
  const int firstSeed = EnvInt("KELVARA_SOAK_SEED", 3);
  for (int i = 0; i < games; ++i) {
    const uint32_t seed = static_cast<uint32_t>(firstSeed + i);
    const GameSeats setup = SetupFor(firstSeed + i);
    harness::GameFolder folder;
    playkit::WriteOptions(folder, (seed % 2) == 0);
    Soak soak(seed, setup);
    soak.Play();
    std::printf("seed %u: %d frames, %d starts\n", seed, soak.Frames(), soak.Starts());
    EXPECT_FALSE(soak.Failed()) << soak.Why() << "; seed " << seed << " (style " << setup.style << ", deck "
                                << setup.deck << ", yang " << setup.yang << ", yin " << setup.yin
                                << "): rerun with KELVARA_SOAK_SEED=" << seed << " KELVARA_SOAK_GAMES=1";
  }
}

}  // namespace
