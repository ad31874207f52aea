/*
 * Builds tiles and draws them from the strip, picking the frame by kind, side and points: a
 * two-point yin tile of kind 6 is 6 + 15 + 5 = 26.
 */
#include "game/Tile.h"

#include "game/ShellLinks.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"

TTile TTile::Make(int kind, int points, int owner) {
  TTile tile;
  tile.kind = kind;
  tile.points = points;
  tile.owner = owner;
  return tile;
}

// Frames of the tile strip: kind, plus 15 for yin, plus 5 for a two-point tile.
int TTile::Frame() const { return kind + (owner == SideYin ? 15 : 0) + (points == 2 ? 5 : 0); }

void TTile::Draw(int drawX, int drawY) const {
  // A faded-out cell loses only its owner and keeps its kind, so both are tested.
  if (kind == 0 || owner == 0) return;
  if (!gGfx || !gGfx->tiles) return;
  platform::SetAlpha(alpha - gamelink::FadeLevel());
  if (drawX < 0) {
    drawX = x;
    drawY = y;
  }
  platform::DrawImage(*gGfx->tiles, static_cast<float>(drawX), static_cast<float>(drawY), Frame());
}
