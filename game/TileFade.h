// How a removed tile leaves the board while the game screen shows it: a
// created tile waits out its delay under its burst, then every removed tile
// loses opacity until its cell is empty.
#pragma once
#include "game/Tile.h"

// One frame of that for a board tile; a settled tile (alpha 1) is left alone.
void AdvanceFade(TTile& cell, float frameFactor);
