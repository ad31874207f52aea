// The pieces of a move on their own: what each operation accepts, what it
// changes, and that a lift followed by a cancel leaves everything as it was.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/YinYang.h"
#include "shell/Constants.h"
#include "tests/game/GameShell.h"
#include "tests/support/BoardPicture.h"

namespace {

// Works on a bare TGame, without screen or script. Yang is to move in Dragon, with its Wood on (4,
// 3), yin's Metal on (5, 3) and yin's Kelvara on (6, 3).
class HumanMovesTest : public GameShellTest {
 protected:
  void SetUp() override {
    GameShellTest::SetUp();
    TYinYang::ClearAll();
    game.style = StyleDragon;
    game.current = SideYang;
    boardpicture::Apply(game, R"(
      ... ... ... ... ... ... ... ...
        ... ... ... ... ... ... ...
      ... ... ... Wy1 Mn2 Kn0 ... ...)");
    game.SetHandSlot(1, SideYang, SideYang, TileFire, 2);
    game.SetHandSlot(2, SideYang, SideYang, TileMove, 0);
    // Placement goes by stored slot flags, so they are worked out last, once board, style and side
    // are set, and again when a test changes a cell by hand.
    game.UpdatePlacementSlots();
  }
  void TearDown() override {
    TYinYang::ClearAll();
    GameShellTest::TearDown();
  }
  // A lesson whose current step targets (5, 3).
  void MakeLesson() {
    game.style = StyleTutorial;
    // Entry 0 is filler: the step in use is index 1.
    game.tutorialSteps.assign(2, TTutorial{});
    game.tutorialSteps[1].targetX = 5;
    game.tutorialSteps[1].targetY = 3;
    game.tutorialStep = 1;
  }
  TGame game;
};

TEST_F(HumanMovesTest, PlaceTileTakesOnlySlotsAndSettlesAFadingCell) {
  EXPECT_EQ(game.PlaceTile(8, 1, 1), 0) << "not beside any tile";
  EXPECT_EQ(game.PlaceTile(3, 3, 0), 0) << "slot 0 holds nothing";
  EXPECT_EQ(game.PlaceTile(4, 3, 1), 0) << "occupied";
  EXPECT_EQ(boardpicture::Render(game).find("Fy2"), std::string::npos);

  // A created tile still under its burst leaves its cell free.
  game.board[5][3].alpha = 0.5f;
  game.board[5][3].fadeDelay = 40;
  game.UpdatePlacementSlots();
  // The fading Metal still has its owner, yet its cell is a slot. The placement overwrites the
  // tile and resets alpha and fadeDelay too, or the new Fire would carry on the old fade.
  ASSERT_EQ(game.PlaceTile(5, 3, 1), 1);
  const TTile& cell = game.board[5][3];
  EXPECT_EQ(cell.owner, SideYang);
  EXPECT_EQ(cell.kind, TileFire);
  EXPECT_EQ(cell.points, 2);
  EXPECT_FLOAT_EQ(cell.alpha, 1.0f);
  EXPECT_EQ(cell.fadeDelay, 0) << "a settled tile, which a later destruction fades at once";
  EXPECT_EQ(game.hand[1][SideYang].kind, TileFire) << "emptying the slot is the caller's";
}

TEST_F(HumanMovesTest, YinYangTurnsAnyTileInPlayOver) {
  struct Case {
    int x, y, result, ownerAfter, kindAfter;
  };
  // Each row is x, y, result, owner after and kind after. The mover's own Wood turns to yin just
  // as yin's tiles turn to yang; only the empty cell returns 0.
  for (const Case& c : {Case{3, 3, 0, 0, 0}, Case{4, 3, 1, SideYin, TileWood},
                        Case{5, 3, 1, SideYang, TileMetal}, Case{6, 3, 1, SideYang, TileKelvara}}) {
    EXPECT_EQ(game.ApplyYinYang(c.x, c.y, 0), c.result) << c.x;
    EXPECT_EQ(game.board[c.x][c.y].owner, c.ownerAfter) << c.x;
    EXPECT_EQ(game.board[c.x][c.y].kind, c.kindAfter) << c.x;
  }
  EXPECT_TRUE(game.ticker.queue.empty()) << "silent without effects";
  EXPECT_TRUE(gYinYangs.empty());
}

TEST_F(HumanMovesTest, YinYangWithEffectsAnnouncesAndMarks) {
  game.current = SideYin;
  ASSERT_EQ(game.ApplyYinYang(4, 3, 1), 1);
  ASSERT_EQ(game.ticker.queue.size(), 1u);
  EXPECT_EQ(game.ticker.queue[0].text, u"Wood Transformed to Yin");
  EXPECT_EQ(game.ticker.queue[0].colour, SideYin) << "in the mover's style";
  ASSERT_EQ(gYinYangs.size(), 1u);
  EXPECT_EQ(gYinYangs[0].x, 460);
  EXPECT_EQ(gYinYangs[0].y, 418);
}

TEST_F(HumanMovesTest, InTheLessonTheSpecialsActOnlyOnTheTarget) {
  MakeLesson();
  // Outside a lesson both calls succeed on (4, 3), as the other tests show; here only the target
  // (5, 3) is open.
  EXPECT_EQ(game.ApplyYinYang(4, 3, 0), 0);
  EXPECT_EQ(game.PickUpForMove(4, 3, 2, 0), 0);
  ASSERT_EQ(game.ApplyYinYang(5, 3, 0), 1);
  // A successful use clears the target; 0 names no cell, as cells count from 1.
  EXPECT_EQ(game.tutorialSteps[1].targetX, 0);
  EXPECT_EQ(game.tutorialSteps[1].targetY, 0);
}

TEST_F(HumanMovesTest, ALiftAndACancelLeaveBoardAndHandAsBefore) {
  const std::string before = boardpicture::Render(game);
  EXPECT_EQ(game.PickUpForMove(5, 3, 2, 0), 0) << "an opposing tile";
  EXPECT_EQ(game.PickUpForMove(3, 3, 2, 0), 0) << "an empty cell";
  EXPECT_EQ(game.moveFromX, 0);
  EXPECT_EQ(game.CancelMove(2), 0) << "no move under way";

  ASSERT_EQ(game.PickUpForMove(4, 3, 2, 0), 1);
  EXPECT_EQ(game.board[4][3].owner, 0);
  EXPECT_EQ(game.board[4][3].isSlot, 0) << "the move-from cell is no slot";
  EXPECT_EQ(game.hand[2][SideYang].kind, TileWood);
  EXPECT_EQ(game.hand[2][SideYang].points, 1);
  // Slot 0 is no hand slot: the call is refused and the lift stays under way, so the next cancel
  // still works.
  EXPECT_EQ(game.CancelMove(0), 0);

  ASSERT_EQ(game.CancelMove(2), 1);
  EXPECT_EQ(boardpicture::Render(game), before);
  EXPECT_EQ(game.moveFromX, 0);
  EXPECT_EQ(game.moveFromY, 0);
  // The Wood had overwritten the Move in slot 2, so the cancel has to put it back with its owner,
  // kind and 0 points.
  const TTile& move = game.hand[2][SideYang];
  EXPECT_EQ(move.owner, SideYang);
  EXPECT_EQ(move.kind, TileMove);
  EXPECT_EQ(move.points, 0);
}

TEST_F(HumanMovesTest, DroppingALiftedTileCancelsTheMove) {
  // PickUpForMove is told its slot, but DropSelectedTile takes no argument and goes by
  // selectedSlot, so the test sets it by hand.
  game.selectedSlot = 2;
  ASSERT_EQ(game.PickUpForMove(4, 3, 2, 1), 1);
  game.DropSelectedTile();
  EXPECT_EQ(game.selectedSlot, 0);
  EXPECT_EQ(game.board[4][3].kind, TileWood);
  EXPECT_EQ(game.hand[2][SideYang].kind, TileMove);
  game.DropSelectedTile();  // nothing held: nothing happens
  EXPECT_EQ(game.hand[2][SideYang].kind, TileMove);
}

}  // namespace
