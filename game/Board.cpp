/*
 * Writes board cells and hand slots in place, without range checks, and hands out neighbours as
 * copies.
 */
#include "game/Board.h"

#include "game/Game.h"
#include "shell/Constants.h"

void TGame::SetBoardCell(int x, int y, int owner, int kind, int points, int clearTarget) {
  // The cell's pixel position is left as it was.
  TTile& cell = board[x][y];
  cell.owner = owner;
  cell.kind = kind;
  cell.points = points;
  if (clearTarget != 0) ClearLessonTarget();
}

void TGame::SetHandSlot(int slot, int side, int owner, int kind, int points) {
  TTile& tile = hand[slot][side];
  tile.owner = owner;
  tile.kind = kind;
  tile.points = points;
}

TTile TGame::GetNeighbour(int x, int y, int direction) const {
  const CellPos n = NeighbourPosition(x, y, direction);
  // Beyond the edge the caller gets a default tile.
  if (!OnBoard(n.x, n.y)) return TTile{};
  const TTile& cell = board[n.x][n.y];
  return TTile::Make(cell.kind, cell.points, cell.owner);
}
