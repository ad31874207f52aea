// The flight of a computer's or the peer's tile: where it starts, the bend of
// its curve, how many frames it takes, and what its landing does.
#include <gtest/gtest.h>

#include <string>

#include "game/Game.h"
#include "game/YinYang.h"
#include "shell/Constants.h"
#include "tests/game/GameShell.h"
#include "tests/support/BoardPicture.h"

namespace {

// One game with yin to move, whose hand covers the three kinds of flight: a Fire in slot 1, a Yin
// Yang in slot 2 and a Move in slot 3. Yang's Wood on (4, 3) is the occupied foreign target, yin's
// Water on (4, 4) the tile that may be lifted.
class AnimatedMoveTest : public GameShellTest {
 protected:
  // The base goes first because it creates gTimer and gSystem. The Yin Yang effects are global and
  // would outlive a test, so they are cleared here and again in TearDown.
  void SetUp() override {
    GameShellTest::SetUp();
    TYinYang::ClearAll();
    LayOut();
  }
  // Starts from a fresh TGame, so it can also be called again while a flight is under way, as the
  // case loop below does.
  void LayOut() {
    game = TGame();
    game.style = StyleTiger;
    game.current = SideYin;
    game.turnDone = 0;
    boardpicture::Apply(game, R"(
      ... ... ... ... ... ... ... ...
        ... ... ... ... ... ... ...
      ... ... ... Wy1 ... ... ... ...
        ... ... ... An2 ... ... ...)");
    game.SetHandSlot(1, SideYin, SideYin, TileFire, 1);
    game.SetHandSlot(2, SideYin, SideYin, TileYinyang, 0);
    game.SetHandSlot(3, SideYin, SideYin, TileMove, 0);
    game.UpdatePlacementSlots();
  }
  void TearDown() override {
    TYinYang::ClearAll();
    GameShellTest::TearDown();
  }
  // Calls of AnimateMove until the landing; the count of flight steps before it.
  int FlyToTheEnd() {
    int steps = 0;
    // The cap ends the loop when a tile never lands; the step count expected by the caller then
    // fails.
    while (game.animating && steps < 1000) {
      // Read before the call, since the call that finds animT at 1 lands the tile and clears
      // animating. That last call is not counted as a step.
      const bool landing = game.animT >= 1.0f;
      game.AnimateMove();
      if (!landing) ++steps;
      if (game.animating) {
        EXPECT_EQ(gSystem->inputBlocked, 1);
      }
    }
    return steps;
  }
  TGame game;
};

TEST_F(AnimatedMoveTest, AHandTileStartsAtItsSlotAndBendsToTheLowerRight) {
  // The bend may differ from run to run, so fifty starts are held to a range: 528 to 700 across
  // and 180 to 352 down.
  for (int run = 0; run < 50; ++run) {
    game.selectedSlot = 3;
    // Target cell, source cell, kind, points. A zero source means the tile comes from the hand,
    // and a zero kind keeps what the selected slot holds.
    game.StartMove(5, 3, 0, 0, 0, 0);
    ASSERT_EQ(game.animating, 1);
    EXPECT_EQ(game.animStartX, 442);
    EXPECT_EQ(game.animStartY, 94);
    // From (442, 94) to (563, 418): 345 pixels, half 172, a quarter of it 86.
    EXPECT_GE(game.animControlX, 442 + 172 - 86);
    EXPECT_LE(game.animControlX, 442 + 172 + 86);
    EXPECT_GE(game.animControlY, 94 + 172 - 86);
    EXPECT_LE(game.animControlY, 94 + 172 + 86);
    // Drops the flight without a landing, which is why the input is still blocked after the loop.
    game.animating = 0;
  }
  EXPECT_EQ(gSystem->inputBlocked, 1);
}

TEST_F(AnimatedMoveTest, AtFrameFactorOneTheTileFliesSixtySevenFramesAndLands) {
  game.selectedSlot = 1;
  game.StartMove(5, 3, 0, 0, 0, 0);
  EXPECT_EQ(FlyToTheEnd(), 67);
  const TTile& cell = game.board[5][3];
  EXPECT_EQ(cell.owner, SideYin);
  EXPECT_EQ(cell.kind, TileFire);
  EXPECT_FLOAT_EQ(cell.alpha, 1.0f);
  EXPECT_EQ(game.hand[1][SideYin].kind, 0);
  EXPECT_EQ(game.lastMoveX, 5);
  EXPECT_EQ(game.lastMoveY, 3);
  EXPECT_EQ(game.selectedSlot, 0);
  EXPECT_EQ(game.turnDone, 1);
  EXPECT_EQ(gSystem->inputBlocked, 0);
}

TEST_F(AnimatedMoveTest, ThePeersTileReplacesWhateverTheSlotHeld) {
  gTimer->frameFactor = 2.0f;
  game.selectedSlot = 1;
  // A kind other than 0 overwrites the slot before the flight, so the Fire dealt by LayOut is gone
  // and Earth with 2 points lands.
  game.StartMove(6, 3, 0, 0, TileEarth, 2);
  EXPECT_EQ(game.hand[1][SideYin].kind, TileEarth);
  // Twice the frame factor takes half the steps: 67 / 2 = 33.5, rounded up because the tile lands
  // only once animT has reached 1.
  EXPECT_EQ(FlyToTheEnd(), 34);
  EXPECT_EQ(game.board[6][3].kind, TileEarth);
  EXPECT_EQ(game.board[6][3].points, 2);
}

TEST_F(AnimatedMoveTest, AYinYangFlightTurnsItsTargetOver) {
  game.selectedSlot = 2;
  game.StartMove(4, 3, 0, 0, 0, 0);
  FlyToTheEnd();
  // Only the owner changes; the Wood stays a Wood, and the slot's Yin Yang is used up.
  EXPECT_EQ(game.board[4][3].owner, SideYin);
  EXPECT_EQ(game.board[4][3].kind, TileWood);
  EXPECT_EQ(game.hand[2][SideYin].kind, 0);
  EXPECT_FALSE(gYinYangs.empty());
  EXPECT_EQ(game.turnDone, 1);
}

TEST_F(AnimatedMoveTest, AMoveLiftsItsTileAndFliesFromTheCell) {
  game.selectedSlot = 3;
  game.StartMove(7, 1, 4, 4, 0, 0);
  EXPECT_EQ(game.animStartX, 512);
  EXPECT_EQ(game.animStartY, 508);
  EXPECT_EQ(game.board[4][4].owner, 0);
  // The lifted Water takes the place of the Move in the slot, so the landing sets it down like a
  // hand tile, with its 2 points.
  EXPECT_EQ(game.hand[3][SideYin].kind, TileWater);
  FlyToTheEnd();
  EXPECT_EQ(game.board[7][1].kind, TileWater);
  EXPECT_EQ(game.board[7][1].points, 2);
  EXPECT_EQ(game.board[7][1].owner, SideYin);
}

TEST_F(AnimatedMoveTest, ALiftOfAForeignTileIsNoMove) {
  game.selectedSlot = 3;
  // The Wood on (4, 3) is yang's, so yin's lift is refused before the board or the slot changes.
  game.StartMove(7, 1, 4, 3, 0, 0);
  EXPECT_EQ(game.animating, 0);
  EXPECT_EQ(game.board[4][3].owner, SideYang);
  EXPECT_EQ(game.hand[3][SideYin].kind, TileMove);
}

// Only a Yin Yang lands on a tile; anything else would replace the tile that
// stands there. A tile on its way out leaves its cell free, and a lifted tile
// may go back onto the cell it leaves.
TEST_F(AnimatedMoveTest, NothingButAYinYangFliesOntoATile) {
  const struct {
    const char* what;
    int slot, toX, toY, fromX, fromY, kind;
    bool fadingTarget, flies;
  } cases[] = {
      {"a hand tile", 1, 4, 3, 0, 0, 0, false, false},
      {"the peer's tile", 1, 4, 3, 0, 0, TileEarth, false, false},
      {"a lifted tile", 3, 4, 3, 4, 4, 0, false, false},
      {"a hand tile onto a fading tile", 1, 4, 3, 0, 0, 0, true, true},
      {"a lifted tile back onto its cell", 3, 4, 4, 4, 4, 0, false, true},
      {"a Yin Yang", 2, 4, 3, 0, 0, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LayOut();
    if (c.fadingTarget) game.board[c.toX][c.toY].alpha = 0.5f;
    // Taken after the target's alpha is lowered, so the comparison sees only what StartMove does.
    const std::string before = boardpicture::Render(game);
    const TTile held = game.hand[c.slot][SideYin];
    game.selectedSlot = c.slot;
    game.StartMove(c.toX, c.toY, c.fromX, c.fromY, c.kind, c.kind != 0 ? 1 : 0);
    EXPECT_EQ(game.animating, c.flies ? 1 : 0);
    if (c.flies) continue;
    // A refusal must come before any side effect: the peer's Earth must not have replaced the Fire
    // in slot 1, nor the Water have left (4, 4).
    EXPECT_EQ(boardpicture::Render(game), before);
    EXPECT_EQ(game.hand[c.slot][SideYin].kind, held.kind);
  }
}

}  // namespace
