/*
 * Turns text pictures into boards and boards back into text, so that tests can set up and compare
 * positions as strings. Apply splits the picture into rows, has ParseTile read each token and
 * stores the result in the game, while Render walks the same cells the other way. Normalise runs
 * both on a scratch game, which evens out indentation, blank lines and omitted cells before a
 * comparison. Malformed pictures end in an exception.
 */
#include "tests/support/BoardPicture.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "shell/Constants.h"

namespace boardpicture {

namespace {

// The two dots fill indexes 0 and 1, so that K is kind 2 and W is kind 5.
constexpr std::string_view kKindLetters = "..KYVWFEMA";  // index = tile kind

std::vector<std::string> Rows(std::string_view picture) {
  std::vector<std::string> rows;
  std::istringstream in{std::string(picture)};
  std::string line;
  while (std::getline(in, line)) {
    // Dropping blank lines lets a raw string begin with a line break without shifting the rows
    // down.
    if (line.find_first_not_of(" \t") != std::string::npos) rows.push_back(line);
  }
  return rows;
}

}  // namespace

TTile ParseTile(std::string_view token) {
  if (token == "...") return TTile{};
  // The search starts at index 2, so a dot is never taken for a kind. "Wy1" gives kind 5, side
  // yang and 1 point.
  const size_t kind = kKindLetters.find(token.at(0), 2);
  if (token.size() != 3 || kind == std::string_view::npos || (token[1] != 'y' && token[1] != 'n')) {
    throw std::invalid_argument("bad tile " + std::string(token));
  }
  return TTile::Make(static_cast<int>(kind), token[2] - '0', token[1] == 'y' ? SideYang : SideYin);
}

void Apply(TGame& game, std::string_view picture) {
  const std::vector<std::string> rows = Rows(picture);
  if (rows.size() > kBoardRows) throw std::invalid_argument("too many rows");
  // The whole board is emptied first, because the loop below touches only the cells that the
  // picture names.
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) game.SetBoardCell(x, y, 0, 0, 0, 0);
  }
  for (int y = 1; y <= static_cast<int>(rows.size()); ++y) {
    std::istringstream cells(rows[y - 1]);
    std::string token;
    for (int x = 1; cells >> token; ++x) {
      if (!IsCell(x, y)) throw std::invalid_argument("too many cells in row " + std::to_string(y));
      const TTile t = ParseTile(token);
      game.SetBoardCell(x, y, t.owner, t.kind, t.points, 0);
      game.board[x][y].alpha = 1.0f;
      game.board[x][y].mark = 0;
      game.board[x][y].fadeDelay = 0;
    }
  }
}

std::string Render(const TGame& game) {
  std::string out;
  for (int y = 1; y <= kBoardRows; ++y) {
    if (y > 1) out += "\n";
    if (y % 2 == 0) out += "  ";
    for (int x = 1; IsCell(x, y); ++x) {
      const TTile& t = game.board[x][y];
      if (x > 1) out += " ";
      if (t.owner == 0) {
        out += "...";
      } else {
        out += kKindLetters[t.kind];
        out += t.owner == SideYang ? 'y' : 'n';
        // Writes one character, so the notation holds points from 0 to 9 only.
        out += static_cast<char>('0' + t.points);
      }
    }
  }
  return out;
}

std::string Normalise(std::string_view picture) {
  TGame scratch;
  Apply(scratch, picture);
  return Render(scratch);
}

}  // namespace boardpicture
