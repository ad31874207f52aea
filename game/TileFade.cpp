#include "game/TileFade.h"

namespace {

constexpr float kFadeStep = 0.02f;

}  // namespace

void AdvanceFade(TTile& cell, float frameFactor) {
  if (!(cell.alpha < 1.0f)) return;
  // The delay and the fade never share a frame: the fade starts the frame after.
  if (cell.fadeDelay > 0) {
    cell.fadeDelay = static_cast<int>(cell.fadeDelay - frameFactor);
  } else {
    cell.alpha -= kFadeStep * frameFactor;
  }
  if (!(cell.alpha > 0.0f)) cell.owner = 0;
}
