// The flight of a computer's or the peer's tile from its hand slot (or, for a
// Move, from the cell it is lifted off) to its target cell, and the landing
// that places it and resolves the move. Input stays blocked for the flight.
#include "game/Game.h"
#include "game/ShellLinks.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Utils.h"

namespace {

constexpr float kFlightStep = 0.015f;

void BlockInput(int blocked) {
  if (gSystem) gSystem->inputBlocked = blocked;
}

}  // namespace

void TGame::StartMove(int toX, int toY, int fromX, int fromY, int kind, int points) {
  // Only cells can be flown to, and a Move lifts only the mover's own tile: a
  // move that asks for anything else is not made.
  if (!IsCell(toX, toY) || selectedSlot < 1 || selectedSlot > kHandSlots) return;
  if (fromX > 0 && !IsCell(fromX, fromY)) return;
  // Only a Yin Yang lands on a tile; anything else would replace it. A lifted
  // tile may go back onto the cell it leaves.
  const bool ownCell = fromX == toX && fromY == toY;
  const int flying = fromX > 0 ? board[fromX][fromY].kind : (kind != 0 ? kind : hand[selectedSlot][current].kind);
  if (flying != TileYinyang && !ownCell && !board[toX][toY].Free()) return;
  int startX = HandSlotPixelX(selectedSlot);
  int startY = kHandY;
  if (fromX > 0) {
    startX = board[fromX][fromY].x;
    startY = board[fromX][fromY].y;
    if (!PickUpForMove(fromX, fromY, selectedSlot, 1)) return;
  } else if (kind != 0) {
    SetHandSlot(selectedSlot, current, current, kind, points);
  }
  animTargetX = toX;
  animTargetY = toY;
  animStartX = animPosX = startX;
  animStartY = animPosY = startY;
  animT = 0.0f;
  const TTile& target = board[toX][toY];
  const int half = DistanceInt(target.x, target.y, startX, startY) / 2;
  const int q = half / 2;
  // Both offsets are +half, so every curve bulges towards the lower right.
  animControlX = startX + half + platform::RandomInt(-q, q);
  animControlY = startY + half + platform::RandomInt(-q, q);
  animating = 1;
  BlockInput(1);
}

void TGame::AnimateMove() {
  const TTile& flying = hand[selectedSlot][current];
  const TTile& target = board[animTargetX][animTargetY];
  if (animT >= 1.0f) {
    if (flying.kind == TileYinyang) {
      ApplyYinYang(animTargetX, animTargetY, 1);
    } else {
      gamelink::PlayClick(SoundClickTilePlace);
      SettleTile(animTargetX, animTargetY, current, flying.kind, flying.points);
    }
    SetHandSlot(selectedSlot, current, 0, 0, 0);
    ResolvePlacement(animTargetX, animTargetY, 1);
    lastMoveX = animTargetX;
    lastMoveY = animTargetY;
    selectedSlot = 0;
    animating = 0;
    BlockInput(0);
    turnDone = 1;
    return;
  }
  // One control point stands for both inner points of the cubic curve.
  animPosX = static_cast<int>(BezierX(animStartX, animControlX, target.x, animControlX, animT));
  animPosY = static_cast<int>(BezierY(animStartY, animControlY, target.y, animControlY, animT));
  flying.Draw(animPosX, animPosY);
  platform::SetAlpha(1.0f - gamelink::FadeLevel());
  animT += kFlightStep * gamelink::FrameFactor();
}
