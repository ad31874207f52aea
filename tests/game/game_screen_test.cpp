// The game screen as a player sees it: a move in the middle of a game in each
// style with its bursts, markers and ticker line; a held tile over the slot
// markers with the last move highlighted; the hot-seat prompt. With
// KELVARA_SHOT_DIR set, each moment is written there as a picture.
#include <gtest/gtest.h>

#include <string>

#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/System.h"
#include "tests/game/PlayKit.h"
#include "tests/support/BoardPicture.h"

namespace {

using frontkit::Shot;
using playkit::BoardReady;
using playkit::Script;
using playkit::StartGame;
namespace script = platform::script;

// Yang's Fire on (4, 3) turns the yin Fire on (4, 4) over (twice), destroys the
// yin Metal on (3, 3) with the Fire pair beside it, and with the Fire on (4, 2)
// creates the Earth on (3, 2).
constexpr const char* kMiddleGame = R"(
  Ay1 ... Wn2 ... ... Mn1 ... ...
    ... ... Ey1 Fy1 ... En2 ...
  ... Kn0 Mn1 ... Fy1 ... Ay2 ...
    ... ... Fy1 Fn2 Wn1 ... Ey1
  ... ... ... ... Mn2 ... ... ...
    ... ... An1 ... ... ... ...)";

bool ValueCell(int owner, int kind, int x, int y) {
  return gGame->board[x][y].owner == owner && gGame->board[x][y].kind == kind;
}

struct StyleShot {
  int style;
  const char* name;
};

class GameScreenShot : public ::testing::TestWithParam<StyleShot> {};

TEST_P(GameScreenShot, AMoveInTheMiddleOfAGameBurstsAndTurnsTiles) {
  harness::GameFolder folder;
  playkit::WriteOptions(folder);
  const StyleShot& param = GetParam();
  bool sparks = false, markers = false;
  Script steps;
  StartGame(steps, {param.style, DeckSmall, PlayerHuman, PlayerMaster})
      .When(BoardReady, [] {
        boardpicture::Apply(*gGame, kMiddleGame);
        playkit::SetHand(*gGame, TTile::Make(TileFire, 1, SideYang), TTile::Make(TileYinyang, 0, SideYang),
                         TTile::Make(TileWater, 2, SideYang));
        gGame->scores[TileWood][kSeng][SideYang] = 3;
        gGame->scores[TileEarth][kKo][SideYin] = 12;
        gGame->ComputeBonuses();
        playkit::ClickHandSlot(1);
      })
      .Then([] { playkit::ClickCell(4, 3); })
      .When([] { return gGame->turnDone == 1; }, [] {})
      .Then([] {})
      .Then([] {})
      .Then([&] {
        sparks = !gSparks.empty();
        markers = !gYinYangs.empty();
        EXPECT_TRUE(ValueCell(SideYang, TileFire, 4, 4)) << "the yin Fire is turned";
        EXPECT_TRUE(ValueCell(SideYin, TileMetal, 3, 3)) << "the destroyed Metal still shows";
        EXPECT_LT(gGame->board[3][3].alpha, 1.0f);
        EXPECT_LT(gGame->board[3][2].alpha, 1.0f) << "the created Earth fades after its burst";
        Shot(std::string("screen_") + param.name);
      });
  EXPECT_TRUE(steps.Run(3000));
  EXPECT_TRUE(sparks);
  EXPECT_TRUE(markers);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, GameScreenShot,
                         ::testing::Values(StyleShot{StyleDragon, "dragon"}, StyleShot{StyleSnake, "snake"},
                                           StyleShot{StyleTiger, "tiger"},
                                           StyleShot{StyleSolitaire, "solitaire"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameScreenTest, AHeldTileShowsTheSlotMarkersAndTheLastMoveIsTinted) {
  harness::GameFolder folder;
  playkit::WriteOptions(folder);
  Script steps;
  StartGame(steps, {StyleSnake, DeckSmall, PlayerHuman, PlayerHuman})
      .When(BoardReady, [] {
        boardpicture::Apply(*gGame, kMiddleGame);
        gGame->UpdatePlacementSlots();
        gGame->lastMoveX = 5;
        gGame->lastMoveY = 3;
        playkit::ClickHandSlot(2);
      })
      .Then([] {
        script::Click(1, 993, 98);  // the last-move button
      })
      .Then([] {
        EXPECT_EQ(gGame->showLastMove, 1);
        EXPECT_EQ(gGame->selectedSlot, 0) << "the button lies in the hand band: the tile was let go";
        playkit::ClickHandSlot(2);
      })
      .Then([] {
        script::MouseMove(560, 560);
      })
      .Then([] {
        EXPECT_EQ(gGame->selectedSlot, 2);
        EXPECT_EQ(gMouse->frame, 1);
        // Snake: the free cells beside yang's own tiles.
        EXPECT_EQ(gGame->board[2][1].isSlot, 1);
        EXPECT_EQ(gGame->board[8][1].isSlot, 0);
        Shot("held_tile_snake");
      });
  EXPECT_TRUE(steps.Run(3000));
}

TEST(GameScreenTest, TheHotSeatPromptHidesTheHandUntilAClick) {
  harness::GameFolder folder;
  playkit::WriteOptions(folder, true);
  Script steps;
  StartGame(steps, {StyleDragon, DeckSmall, PlayerHuman, PlayerHuman})
      .When(BoardReady, [] {
        EXPECT_EQ(gGame->promptPending, 1);
        Shot("prompt");
        playkit::ClickHandSlot(1);
      })
      .Then([] {
        EXPECT_EQ(gGame->promptPending, 0);
        EXPECT_EQ(gGame->selectedSlot, 0) << "the click that dismisses the prompt takes no tile";
        playkit::ClickHandSlot(1);
      })
      .Then([] { EXPECT_EQ(gGame->selectedSlot, 1); });
  EXPECT_TRUE(steps.Run(3000));
}

}  // namespace
