// The turn of the player on the other machine: the move waiting in the turn
// data flies in as a computer's would, and a pass is taken as the peer took
// it. A move this board cannot play means the two copies are out of step (or
// the peer misbehaves): waiting for another would be waiting for ever, so the
// link ends, and both copies end the game through the lost-link panel.
#include "game/Board.h"
#include "game/Game.h"
#include "shell/Constants.h"

namespace {

bool IsDeckKind(int kind) {
  return kind == TileKelvara || kind == TileYinyang || kind == TileMove ||
         (kind >= TileWood && kind <= TileWater);
}

bool AllowedHere(TGame& g, const TTurnData& move) {
  if (!IsPlausibleRemoteMove(move)) return false;
  const TTile& target = g.board[move.x][move.y];
  if (move.fromX > 0) {
    // The lifted tile goes only where the mover's own board offered it a
    // slot: back onto its own cell only where the style leaves nowhere else.
    return g.board[move.fromX][move.fromY].owner == g.current &&
           g.LiftedTileMayGo(move.fromX, move.fromY, move.x, move.y);
  }
  if (move.kind == TileYinyang) return target.owner != 0;
  if (move.kind == TileMove) return false;
  g.UpdatePlacementSlots();
  return target.isSlot != 0;
}

// The peer's side had nothing it could play and set its whole hand aside;
// its hand here, this copy's own deal, goes the same way, so that both
// copies count the same tiles.
void TakeRemotePass(TGame& g) {
  for (int slot = 1; slot <= kHandSlots; ++slot) g.SetHandSlot(slot, g.current, 0, 0, 0);
  g.PassTurn();
}

}  // namespace

bool IsPlausibleRemoteMove(const TTurnData& move) {
  const bool fromNowhere = move.fromX == 0 && move.fromY == 0;
  return move.handSlot >= 1 && move.handSlot <= kHandSlots && IsCell(move.x, move.y) &&
         (fromNowhere || IsCell(move.fromX, move.fromY)) && IsDeckKind(move.kind) &&
         move.points >= 0 && move.points <= 2;
}

void TGame::RemoteTurn() {
  if (turnData.pass != 0) {
    turnData.pass = 0;
    TakeRemotePass(*this);
    return;
  }
  if (turnData.handSlot == 0) return;
  const TTurnData move = turnData;
  turnData.handSlot = 0;
  if (!AllowedHere(*this, move)) {
    if (network) network->Disconnect();
    return;
  }
  selectedSlot = move.handSlot;
  StartMove(move.x, move.y, move.fromX, move.fromY, move.kind, move.points);
}
