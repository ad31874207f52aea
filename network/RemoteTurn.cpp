// The turn of the player on the other machine: the move waiting in the turn
// data flies in as a computer's would. A move this board does not allow (the
// peer's copy is not ours to trust) is dropped, and the turn keeps waiting.
#include "game/Game.h"
#include "network/SlotProtocol.h"
#include "shell/Constants.h"

namespace {

bool FreeCell(const TTile& cell) { return cell.owner == 0 || cell.alpha < 1.0f; }

bool AllowedHere(TGame& g, const TTurnData& move) {
  if (!IsPlausibleRemoteMove(move)) return false;
  const TTile& target = g.board[move.x][move.y];
  if (move.fromX > 0) {
    const bool sameCell = move.fromX == move.x && move.fromY == move.y;
    return g.board[move.fromX][move.fromY].owner == g.current && !sameCell && FreeCell(target);
  }
  if (move.kind == TileYinyang) return target.owner != 0;
  if (move.kind == TileMove) return false;
  g.UpdatePlacementSlots();
  return target.isSlot != 0;
}

}  // namespace

void TGame::RemoteTurn() {
  if (turnData.handSlot == 0) return;
  const TTurnData move = turnData;
  turnData.handSlot = 0;
  if (!AllowedHere(*this, move)) return;
  selectedSlot = move.handSlot;
  StartMove(move.x, move.y, move.fromX, move.fromY, move.kind, move.points);
}
