/*
 * Checks the board's geometry and the access to its cells: pixel positions, neighbour lookup, tile
 * frames and what a placement does to a tutorial step. Each test that needs a game builds its own
 * and sets only the fields it reads, without the shell fixture. Cells count from 1, and a pixel x
 * of 0 marks an array place that is no cell.
 */
#include <gtest/gtest.h>

#include "game/Board.h"
#include "game/Game.h"
#include "shell/Constants.h"

namespace {

TEST(Board, CellsSitOnTheHexagonalGrid) {
  TGame game;
  struct Case {
    int x, y, px, py;
  };
  // Columns are 103 pixels apart, rows 90, and even rows sit 52 further right: (7, 6) is at 151 +
  // 6 * 103 + 52 = 821 and 238 + 5 * 90 = 688.
  for (const Case& c : {Case{1, 1, 151, 238}, Case{4, 4, 512, 508}, Case{7, 6, 821, 688},
                        Case{8, 5, 872, 598}, Case{1, 2, 203, 328}}) {
    EXPECT_EQ(game.board[c.x][c.y].x, c.px) << c.x << "," << c.y;
    EXPECT_EQ(game.board[c.x][c.y].y, c.py) << c.x << "," << c.y;
  }
  int cells = 0;
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) cells += game.board[x][y].x != 0;
  }
  // Odd rows have eight cells and even rows seven: 3 * 8 + 3 * 7.
  EXPECT_EQ(cells, 45);
  for (int y : {2, 4, 6}) EXPECT_EQ(game.board[8][y].x, 0);  // not cells
  EXPECT_EQ(game.boardBackup[4][4].x, 0);
}

TEST(Board, NeighboursShiftWithTheRow) {
  struct Case {
    int x, y, direction, nx, ny;
  };
  // Directions run clockwise from 1, the right. Diagonals from an even row end one column further
  // right than from an odd one: direction 2 leads from (4, 2) to (5, 3), but from (4, 3) to (4,
  // 4). Anything outside 1 to 6 gives (0, 0).
  for (const Case& c : {Case{4, 2, 2, 5, 3}, Case{4, 3, 2, 4, 4}, Case{4, 3, 3, 3, 4},
                        Case{4, 4, 5, 4, 3}, Case{4, 4, 6, 5, 3}, Case{4, 3, 5, 3, 2},
                        Case{4, 3, 6, 4, 2}, Case{4, 3, 4, 3, 3}, Case{4, 3, 0, 0, 0},
                        Case{4, 3, 7, 0, 0}}) {
    const CellPos n = NeighbourPosition(c.x, c.y, c.direction);
    EXPECT_EQ(n.x, c.nx) << c.x << "," << c.y << " dir " << c.direction;
    EXPECT_EQ(n.y, c.ny) << c.x << "," << c.y << " dir " << c.direction;
  }
}

TEST(Board, NeighbourCopiesTheCellOrReadsEmptyOffTheBoard) {
  TGame game;
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) game.SetBoardCell(x, y, SideYin, TileWater, 2, 0);
  }
  const TTile inside = game.GetNeighbour(4, 3, 2);
  EXPECT_EQ(inside.owner, SideYin);
  EXPECT_EQ(inside.kind, TileWater);
  EXPECT_EQ(inside.points, 2);
  EXPECT_EQ(inside.x, 0);  // a copy, not the board tile
  // The fill above also wrote to (8, 2), which is no cell; it must be empty again for the step
  // right from (7, 2).
  game.SetBoardCell(8, 2, 0, 0, 0, 0);
  for (auto [x, y, d] : {std::tuple{1, 3, 4}, {8, 1, 1}, {7, 2, 1}, {4, 3, 0}, {4, 3, 7}, {1, 1, 5}}) {
    EXPECT_EQ(game.GetNeighbour(x, y, d).owner, 0) << x << "," << y << " dir " << d;
  }
}

TEST(Board, TileFramesFollowKindSideAndPoints) {
  EXPECT_EQ(TTile::Make(TileWater, 2, SideYin).Frame(), 29);
  EXPECT_EQ(TTile::Make(TileMove, 0, SideYang).Frame(), 4);
  EXPECT_EQ(TTile::Make(TileKelvara, 0, SideYin).Frame(), 17);
  EXPECT_EQ(TTile::Make(TileWood, 1, SideYang).Frame(), 5);
  EXPECT_EQ(TTile::Make(TileWood, 2, SideYang).Frame(), 10);
}

TEST(Board, TutorialPlacementClearsTheStepTarget) {
  TGame game;
  game.tutorialSteps = TutorialStepsScript();
  game.tutorialStep = 2;
  game.style = StyleDragon;
  game.SetBoardCell(6, 3, SideYang, TileWood, 1, 1);
  EXPECT_EQ(game.tutorialSteps[2].targetX, 6);  // outside the tutorial nothing but the cell changes
  game.style = StyleTutorial;
  // With a last argument of 0 even the tutorial keeps its target; only 1 clears it.
  game.SetBoardCell(6, 3, SideYang, TileWood, 1, 0);
  EXPECT_EQ(game.tutorialSteps[2].targetX, 6);
  game.SetBoardCell(6, 3, SideYang, TileWood, 1, 1);
  EXPECT_EQ(game.tutorialSteps[2].targetX, 0);
  EXPECT_EQ(game.tutorialSteps[2].targetY, 0);
}

}  // namespace
