// Boards written as short text pictures, one line per row from row 1 down:
// eight cells on odd rows, seven on even rows (indent them for the look).
// A cell is "..." when empty, else kind, side and points: "Wy1" is a yang
// Wood worth 1, "An2" a yin Water worth 2, "Ky0" a yang wild tile.
// Kinds: W Wood, F Fire, E Earth, M Metal, A Water, K wild, Y Yinyang, V Move.
// Sides: y yang, n yin.
#pragma once
#include <string>
#include <string_view>

#include "game/Game.h"

namespace boardpicture {

// Writes every cell of the board (alpha 1, marks 0); cells left out are empty.
void Apply(TGame& game, std::string_view picture);
// The board's owners, kinds and points in the same notation, rows joined by "\n".
std::string Render(const TGame& game);
// The picture as Render writes it, for comparing with a rendered board.
std::string Normalise(std::string_view picture);
// One tile from its three characters.
TTile ParseTile(std::string_view token);

}  // namespace boardpicture
