// The computer on the real game screen: one move followed frame by frame from
// the arming frame through the flight to the landing and the next turn, and
// whole games of computer against computer to the result screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "platform/Headless.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/game/PlayKit.h"

namespace {

using frontkit::Settled;
using frontkit::Shot;
using playkit::BoardReady;
using playkit::Script;
using playkit::StartGame;
namespace script = platform::script;

struct FlightFrame {
  int animating, inputBlocked, turnDone, current;
  float t;
  int x, y;
};

struct Landed {
  int lastMoveX = 0, lastMoveY = 0;
  TTile cell;
  int current = 0, turnDone = -1;
};

TEST(ComputerMoveScenario, ArmsFliesLandsAndHandsTheTurnOn) {
  harness::GameFolder folder;
  playkit::WriteOptions(folder);
  std::vector<FlightFrame> frames;
  int armedFrames = 0, target[2] = {0, 0}, slot = 0;
  TTile flown;
  Landed after;
  Script steps;
  StartGame(steps, {StyleDragon, DeckSmall, PlayerHuman, PlayerNovice})
      .When(BoardReady, [] {
        playkit::SetHand(*gGame, TTile::Make(TileWood, 1, SideYang), TTile::Make(TileFire, 1, SideYang),
                         TTile::Make(TileEarth, 1, SideYang));
        playkit::ClickHandSlot(1);
      })
      .Then([] {
        // Yin's turn must not start before the observer below watches.
        gGame->playerTypes[SideYin] = PlayerHuman;
        playkit::ClickCell(4, 4);
      })
      .When([&] {
        // Watched from the first frame of yin's turn, when the computer takes its seat again.
        if (gGame->playerTypes[SideYin] == PlayerHuman) {
          if (gGame->current == SideYin) gGame->playerTypes[SideYin] = PlayerNovice;
          return false;
        }
        if (slot != 0 && gGame->current == SideYang) {
          after = {gGame->lastMoveX, gGame->lastMoveY, gGame->board[target[0]][target[1]],
                   gGame->current, gGame->turnDone};
          return true;
        }
        if (gGame->cpuArmed && !gGame->animating && gGame->turnDone == 0) ++armedFrames;
        if (gGame->animating && slot == 0) {
          slot = gGame->selectedSlot;
          flown = gGame->hand[slot][SideYin];
          target[0] = gGame->animTargetX;
          target[1] = gGame->animTargetY;
        }
        if (slot != 0) {
          frames.push_back({gGame->animating, gSystem->inputBlocked, gGame->turnDone, gGame->current,
                            gGame->animT, gGame->animPosX, gGame->animPosY});
        }
        return false;
      }, [] {});
  EXPECT_TRUE(steps.Run(2000));

  ASSERT_FALSE(frames.empty()) << "the computer never flew a tile";
  EXPECT_EQ(armedFrames, 1) << "one frame shows the new turn before the search";
  ASSERT_NE(flown.kind, 0);
  // The flight: input blocked, progress rising, the tile starting at its hand slot.
  size_t landing = 0;
  while (landing < frames.size() && frames[landing].animating) ++landing;
  ASSERT_LT(landing, frames.size()) << "the tile never landed";
  EXPECT_GT(landing, 50u) << "about 66 frames at 17 ms";
  EXPECT_LT(landing, 80u);
  for (size_t i = 0; i < landing; ++i) {
    EXPECT_EQ(frames[i].inputBlocked, 1) << "frame " << i;
    if (i > 0) {
      EXPECT_GT(frames[i].t, frames[i - 1].t);
    }
  }
  EXPECT_EQ(frames[0].x, HandSlotPixelX(slot));
  EXPECT_EQ(frames[0].y, kHandY);
  EXPECT_EQ(frames[landing].inputBlocked, 0);
  EXPECT_EQ(frames[landing].turnDone, 1);
  // Landed and resolved: the tile stands on its cell, marked as the last move.
  EXPECT_EQ(after.lastMoveX, target[0]);
  EXPECT_EQ(after.lastMoveY, target[1]);
  if (flown.kind != TileYinyang && after.cell.owner != 0) {
    EXPECT_EQ(after.cell.kind, flown.kind);
  }
  EXPECT_EQ(after.current, SideYang);
  EXPECT_EQ(after.turnDone, 0);
}

// A large frame advance lets every flight, burst and fade finish in a few frames.
constexpr int kFastFrameMs = 250;

struct WholeGame {
  int style;
  int deck;
  const char* name;
};

class ComputerGameScenario : public ::testing::TestWithParam<WholeGame> {};

TEST_P(ComputerGameScenario, PlaysToTheResultScreenAndContinuesToTheMenu) {
  const WholeGame& param = GetParam();
  harness::GameFolder folder;
  playkit::WriteOptions(folder);
  bool shotMidGame = false;
  int rounds = 0;
  Script steps;
  steps.Then([] { script::SetFrameAdvance(kFastFrameMs); });
  StartGame(steps, {param.style, param.deck, PlayerAdept, PlayerNovice})
      .Then([] {
        // Solitaire seats a human as yang; the computer takes the seat here.
        gGame->playerTypes[SideYang] = PlayerAdept;
      })
      .When([&] {
        if (!gGame || gSystem->screen != ScreenGame) return gSystem->screen == ScreenGameOver;
        rounds = gGame->round;
        if (!shotMidGame && gGame->round >= 6 && !gSparks.empty() && !gYinYangs.empty()) {
          shotMidGame = true;
          Shot(std::string("game_") + param.name);
        }
        return false;
      }, [] {})
      .OnScreen(ScreenGameOver, [&] {
        EXPECT_EQ(gGame->gameOver, 1);
        EXPECT_TRUE(gGame->hand[1][SideYang].Empty() && gGame->hand[2][SideYang].Empty() &&
                    gGame->hand[3][SideYang].Empty())
            << "the game ends when yang has nothing left";
        Shot(std::string("result_") + param.name);
        script::Click(1, 512, 683);  // Continue
      })
      .OnScreen(ScreenMainMenu, [] { EXPECT_FALSE(gGame) << "the finished game is dropped"; });
  EXPECT_TRUE(steps.Run(8000)) << "the game did not reach the result screen";
  EXPECT_GE(rounds, param.style == StyleSolitaire ? 5 : 10);
}

INSTANTIATE_TEST_SUITE_P(EveryStyleAndDeck, ComputerGameScenario,
                         ::testing::Values(WholeGame{StyleDragon, DeckSmall, "dragon_small"},
                                           WholeGame{StyleDragon, DeckLarge, "dragon_large"},
                                           WholeGame{StyleSnake, DeckSmall, "snake_small"},
                                           WholeGame{StyleSnake, DeckLarge, "snake_large"},
                                           WholeGame{StyleTiger, DeckSmall, "tiger_small"},
                                           WholeGame{StyleTiger, DeckLarge, "tiger_large"},
                                           WholeGame{StyleSolitaire, DeckSmall, "solitaire_small"},
                                           WholeGame{StyleSolitaire, DeckLarge, "solitaire_large"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
