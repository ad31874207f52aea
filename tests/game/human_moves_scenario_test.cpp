// A human's moves made by clicks on the real game screen: an element on a
// slot, the Yin Yang on an opposing tile, the Move lifting an own tile and
// placing it, and letting go of a held tile in the hand band.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/System.h"
#include "tests/game/PlayKit.h"
#include "tests/support/BoardPicture.h"

namespace {

using playkit::ClickCell;
using playkit::ClickHandBand;
using playkit::ClickHandSlot;
using playkit::GameChoice;
using playkit::StartOnBoard;

// The base class supplies the steps script. Then and When only queue steps; their lambdas run
// inside steps.Run, and the effect of a click is checked in a step after the one that makes it.
class HumanMoveScenario : public playkit::PlayScenario {};

TTile Yang(int kind, int points) { return TTile::Make(kind, points, SideYang); }

// Looks at the line on show and at those waiting, since a new line queues behind an older one. A
// line that has faded out is in neither place, so ask soon after the move.
bool TickerSays(const TGame& g, const String& line) {
  if (g.ticker.current && g.ticker.current->text == line) return true;
  for (const TMessage& m : g.ticker.queue) {
    if (m.text == line) return true;
  }
  return false;
}

// The two Woods lie on (4, 3) and (5, 3). Row 4 is a short row set half a cell to the right, so
// (4, 4) touches both, and they create the Fire placed there. The last argument of StartOnBoard is
// the hand slot already held when the first step runs.
TEST_F(HumanMoveScenario, AnElementOnASlotCreatesAndThePlayPasses) {
  StartOnBoard(steps, {StyleDragon, DeckSmall, PlayerHuman, PlayerNovice}, R"(
          ... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Wy1 Wy1 ... ... ...)",
                   {Yang(TileFire, 2), Yang(TileWater, 1), Yang(TileEarth, 1)}, 1)
      .Then([] {
        EXPECT_EQ(gGame->selectedSlot, 1);
        EXPECT_EQ(gMouse->frame, 1) << "the pointer shows a held tile";
        ClickCell(7, 1);  // no slot: nothing touches it
      })
      .Then([] {
        EXPECT_EQ(gGame->board[7][1].owner, 0);
        EXPECT_EQ(gGame->selectedSlot, 1) << "a refused click keeps the tile held";
        ClickCell(4, 4);
      })
      .Then([] {
        const TTile& cell = gGame->board[4][4];
        EXPECT_EQ(cell.owner, SideYang);
        EXPECT_EQ(cell.kind, TileFire);
        // The cell keeps its owner and kind while it fades; only alpha tells that the tile is on
        // its way out.
        EXPECT_LT(cell.alpha, 1.0f) << "the created Fire starts to fade";
        EXPECT_EQ(gGame->scores[TileFire][kSeng][SideYang], 2);
        EXPECT_EQ(gGame->hand[1][SideYang].kind, 0);
        // The move is made, but current stays with yang until the sparks are gone, so turnDone is
        // what marks the turn as used in between.
        EXPECT_EQ(gGame->turnDone, 1);
        EXPECT_EQ(gGame->lastMoveX, 4);
        EXPECT_EQ(gGame->lastMoveY, 4);
        EXPECT_TRUE(TickerSays(*gGame, u"Yang Fire Created"));
        EXPECT_FALSE(gSparks.empty());
        EXPECT_EQ(gGame->current, SideYang) << "the turn waits for the burst";
        ClickCell(3, 3);  // a slot, but the move is made: nothing more happens
      })
      .Then([] { EXPECT_EQ(gGame->board[3][3].owner, 0); })
      .When([] { return gGame->current == SideYin; }, [] { EXPECT_TRUE(gSparks.empty()); });
  EXPECT_TRUE(steps.Run(4000));
}

TEST_F(HumanMoveScenario, TheYinYangTurnsAnOpposingTileOver) {
  StartOnBoard(steps, {StyleDragon, DeckSmall, PlayerHuman, PlayerNovice}, R"(
          ... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Mn2 ... ... ... ...)",
                   {Yang(TileWood, 1), Yang(TileYinyang, 0), Yang(TileEarth, 1)}, 2)
      .Then([] { ClickCell(1, 1); })  // an empty cell: refused
      .Then([] {
        // A refused cell costs nothing: the special stays held and turnDone stays 0, so the next
        // click can still use it.
        EXPECT_EQ(gGame->selectedSlot, 2);
        EXPECT_EQ(gGame->turnDone, 0);
        ClickCell(4, 3);
      })
      .Then([] {
        EXPECT_EQ(gGame->board[4][3].owner, SideYang);
        EXPECT_EQ(gGame->board[4][3].kind, TileMetal);
        EXPECT_EQ(gGame->hand[2][SideYang].kind, 0);
        EXPECT_EQ(gGame->turnDone, 1);
        EXPECT_TRUE(TickerSays(*gGame, u"Metal Transformed to Yang"));
        // A failed ASSERT leaves this lambda at once, which keeps index 0 from being read on an
        // empty list. The marker's x and y are pixels, the place of cell (4, 3) on the screen.
        ASSERT_EQ(gYinYangs.size(), 1u);
        EXPECT_EQ(gYinYangs[0].x, 460);
        EXPECT_EQ(gYinYangs[0].y, 418);
      })
      .When([] { return gGame->current == SideYin; }, [] { EXPECT_TRUE(gYinYangs.empty()); });
  EXPECT_TRUE(steps.Run(4000));
}

TEST_F(HumanMoveScenario, TheMoveLiftsAnOwnTileAndPlacesIt) {
  StartOnBoard(steps, {StyleTiger, DeckSmall, PlayerHuman, PlayerNovice}, R"(
          Ay2 ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... En1 ... ... ... ...)",
                   {Yang(TileWood, 1), Yang(TileFire, 1), Yang(TileMove, 0)}, 3)
      .Then([] { ClickCell(4, 3); })  // an opposing tile: refused
      .Then([] {
        // Cells count from 1, so a moveFromX of 0 means no lift is under way.
        EXPECT_EQ(gGame->moveFromX, 0);
        EXPECT_EQ(gGame->board[4][3].owner, SideYin);
        ClickCell(1, 1);
      })
      .Then([] {
        EXPECT_EQ(gGame->moveFromX, 1);
        EXPECT_EQ(gGame->moveFromY, 1);
        EXPECT_EQ(gGame->board[1][1].owner, 0);
        EXPECT_EQ(gGame->board[1][1].isSlot, 0) << "the tile cannot go back where it came from";
        // The lifted Water takes the Move's place in slot 3 and stays held, so the next click
        // places it like any hand tile.
        EXPECT_EQ(gGame->hand[3][SideYang].kind, TileWater);
        EXPECT_EQ(gGame->selectedSlot, 3);
        EXPECT_EQ(gGame->turnDone, 0) << "the lift alone is no move";
        // In the row above, (5, 4) touches (5, 3) and (6, 3), not the Earth on (4, 3): in Tiger a
        // cell beside no tile can take one too.
        ClickCell(5, 4);
      })
      .Then([] {
        EXPECT_EQ(gGame->board[5][4].owner, SideYang);
        EXPECT_EQ(gGame->board[5][4].kind, TileWater);
        EXPECT_EQ(gGame->board[5][4].points, 2);
        EXPECT_EQ(gGame->lastMoveX, 5);
        EXPECT_EQ(gGame->lastMoveY, 4);
      })
      .When([] { return gGame->current == SideYin; },
            [] { EXPECT_EQ(gGame->moveFromX, 0) << "the next turn clears the move"; });
  EXPECT_TRUE(steps.Run(4000));
}

TEST_F(HumanMoveScenario, AClickInTheHandBandLetsGoAndPutsALiftedTileBack) {
  StartOnBoard(steps, {StyleDragon, DeckSmall, PlayerHuman, PlayerNovice}, R"(
          ... Ky0 ... ... ... ... ... ...)",
                   {Yang(TileWood, 1), Yang(TileFire, 1), Yang(TileMove, 0)}, 1)
      .Then([] {
        EXPECT_EQ(gGame->selectedSlot, 1);
        ClickHandSlot(2);  // switches the held tile
      })
      .Then([] {
        EXPECT_EQ(gGame->selectedSlot, 2);
        ClickHandBand();
      })
      .Then([] {
        EXPECT_EQ(gGame->selectedSlot, 0);
        EXPECT_EQ(gGame->hand[2][SideYang].kind, TileFire);
        ClickHandSlot(3);
      })
      .Then([] { ClickCell(2, 1); })
      .Then([] {
        EXPECT_EQ(gGame->board[2][1].owner, 0);
        // With a tile lifted, the same click also undoes the lift: Kelvara goes back to (2, 1) and
        // the Move to slot 3, with no turn spent.
        ClickHandBand();
      })
      .Then([] {
        EXPECT_EQ(gGame->selectedSlot, 0);
        EXPECT_EQ(gGame->moveFromX, 0);
        // The first row is eight codes of three characters and seven spaces, 31 in all.
        EXPECT_EQ(boardpicture::Render(*gGame).substr(0, 31), "... Ky0 ... ... ... ... ... ...");
        EXPECT_EQ(gGame->hand[3][SideYang].kind, TileMove);
        EXPECT_EQ(gGame->hand[3][SideYang].points, 0);
        EXPECT_EQ(gGame->turnDone, 0);
        EXPECT_EQ(gGame->current, SideYang);
      });
  EXPECT_TRUE(steps.Run(4000));
}

}  // namespace
