// The pieces of a move on the board and in the hand: placing a hand tile,
// turning a tile over with the Yin Yang, lifting an own tile for the Move and
// putting it back, letting go of the held tile, and the human's per-frame step.
// Resolution, scoring and the end of the turn are the callers' business.
#include "game/Game.h"
#include "game/ShellLinks.h"
#include "game/YinYang.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"

namespace {

// The hand band: a click at or above this line lets go of the held tile.
constexpr int kHandBandBottom = 167;
constexpr int kInfoOkDx = 350, kInfoOkDy = 210;

}  // namespace

// A tile laid on a cell that was fading out replaces it as a settled tile.
void TGame::SettleTile(int x, int y, int owner, int kind, int points) {
  SetBoardCell(x, y, owner, kind, points, 1);
  board[x][y].alpha = 1.0f;
  board[x][y].fadeDelay = 0;
}

int TGame::PlaceTile(int x, int y, int slot) {
  if (!IsCell(x, y) || slot < 1 || slot > kHandSlots || !board[x][y].isSlot) return 0;
  const TTile& tile = hand[slot][current];
  SettleTile(x, y, tile.owner, tile.kind, tile.points);
  return 1;
}

int TGame::ApplyYinYang(int x, int y, int withEffects) {
  if (!IsCell(x, y)) return 0;
  TTile& cell = board[x][y];
  if (cell.owner == 0 || !LessonAllowsCell(x, y)) return 0;
  cell.owner = NextPlayer(cell.owner);
  if (withEffects) {
    ticker.Add(gTileTypeNames[cell.kind] + u" Transformed to " + gSideNames[cell.owner], current);
    TYinYang::Spawn(cell.x, cell.y);
  }
  ClearLessonTarget();
  return 1;
}

int TGame::PickUpForMove(int x, int y, int slot, int withEffects) {
  if (!IsCell(x, y) || slot < 1 || slot > kHandSlots) return 0;
  const TTile cell = board[x][y];
  if (cell.owner != current || !LessonAllowsCell(x, y)) return 0;
  moveFromX = x;
  moveFromY = y;
  if (withEffects) gamelink::PlayClick(SoundClickTileSwap);
  SetHandSlot(slot, current, cell.owner, cell.kind, cell.points);
  SetBoardCell(x, y, 0, 0, 0, 1);
  UpdatePlacementSlots();
  return 1;
}

bool TGame::LiftedTileMayGo(int fromX, int fromY, int toX, int toY) {
  if (!IsCell(fromX, fromY) || !IsCell(toX, toY)) return false;
  const TTile source = board[fromX][fromY];
  const int keptX = moveFromX, keptY = moveFromY;
  SetBoardCell(fromX, fromY, 0, 0, 0, 0);
  moveFromX = fromX;
  moveFromY = fromY;
  UpdatePlacementSlots();
  const bool slot = board[toX][toY].isSlot != 0;
  board[fromX][fromY] = source;
  moveFromX = keptX;
  moveFromY = keptY;
  UpdatePlacementSlots();
  return slot;
}

bool TGame::PutBackLiftedTile(Board& cells, Hand& hands, int slot) const {
  if (moveFromX == 0 || slot < 1 || slot > kHandSlots) return false;
  TTile& held = hands[slot][current];
  // Once the lifted tile is placed its slot stays empty until the next turn:
  // the Move is made, and there is nothing to put back.
  if (held.Empty()) return false;
  TTile& cell = cells[moveFromX][moveFromY];
  cell.owner = held.owner;
  cell.kind = held.kind;
  cell.points = held.points;
  held.owner = current;
  held.kind = TileMove;
  held.points = 0;
  return true;
}

int TGame::CancelMove(int slot) {
  if (!PutBackLiftedTile(board, hand, slot)) return 0;
  ClearLessonTarget();
  moveFromX = moveFromY = 0;
  UpdatePlacementSlots();
  return 1;
}

void TGame::DropSelectedTile() {
  if (selectedSlot == 0) return;
  gamelink::PlayClick(SoundClickTilePlace);
  CancelMove(selectedSlot);
  selectedSlot = 0;
}

void TGame::HumanInput() {
  if (selectedSlot != 0 && gMouse) {
    hand[selectedSlot][current].Draw(gMouse->x, gMouse->y);
    if (gMouse->pressed[1] && gMouse->y <= kHandBandBottom) DropSelectedTile();
  }
  if (infoBox && style != StyleTutorial) {
    infoBox->Draw();
    if (gGameText && gGameText->Button(u"OK", infoBox->x + kInfoOkDx, infoBox->y + kInfoOkDy, 0, 1)) {
      CloseTileInfo();
    }
  }
}
