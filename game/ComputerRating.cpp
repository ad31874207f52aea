// How the computer rates one trial on the board: the cell's own fate, the
// transforms it caused, and what it does to each occupied neighbour. The
// higher levels see more of the board: open corners, threats, wild tiles,
// matching tiles in hand and new bonus rows.
#include <algorithm>

#include "game/Elements.h"
#include "game/Game.h"
#include "shell/Constants.h"

namespace {

constexpr int kMaxHandMultiplier = 4;

constexpr int PreviousDirection(int d) { return (d + 4) % 6 + 1; }

bool IsWild(int kind) { return kind == TileKelvara; }

// m grows with every other hand tile that could follow this one onto the
// same spot: a wild tile fits anywhere, a tile of the same kind fits here.
int HandMultiplier(const TGame& g, int slot) {
  const int level = g.playerTypes[g.current];
  if (level < PlayerAdept || slot <= 0) return 1;
  const int own = g.hand[slot][g.current].kind;
  int m = 1;
  for (int j = 1; j <= kHandSlots; ++j) {
    if (j == slot) continue;
    const int other = g.hand[j][g.current].kind;
    if (IsWild(own) || IsWild(other)) {
      m += level - 1;
    } else if (own == other) {
      m += level - 2;
    }
  }
  return std::min(m, kMaxHandMultiplier);
}

// Bonus rows that either side holds now and did not hold at the snapshot.
int NewBonusRows(const TGame& g) {
  int rows = 0;
  for (int side = SideYang; side <= SideYin; ++side) {
    for (int row = 1; row <= 9; ++row) rows += g.bonusesBackup[row][side] == 0 && g.bonuses[row][side] > 0;
  }
  return rows;
}

}  // namespace

int TGame::ScorePlacement(int x, int y, int slot) {
  const int level = playerTypes[current];
  specialBonus = 0;
  ResolvePlacement(x, y, 0);
  const TTile& cell = board[x][y];
  const int P = cell.points;
  const int K = cell.kind;
  int h = 0;
  // Turned over, removed, or the cell left empty by a lift.
  if (cell.owner != current) h -= level + 5;
  h += transformBalance;
  const int m = HandMultiplier(*this, slot);
  const bool yinyang = level >= PlayerAdept && slot > 0 && hand[slot][current].kind == TileYinyang;
  for (int d = 1; d <= 6; ++d) {
    const TTile n = GetNeighbour(x, y, d);
    if (n.owner == 0) continue;
    const int N = n.kind;
    const int Q = n.points;
    int w = 0;
    if (level >= PlayerAcolyte) {
      // The third corners of the two triangles shared with n; a cell that
      // still carries a faded tile's kind is not open.
      const int o = (GetNeighbour(x, y, NextDirection(d)).kind == 0) +
                    (GetNeighbour(x, y, PreviousDirection(d)).kind == 0);
      if (level == PlayerMaster && K == N && yinyang) h += o;
      if (slot == 0 && o > 1) {
        w = 1;
      } else {
        if (style == StyleSnake) h += o + m;
        if (o > 0) {
          w = o * m;
        } else {
          h += m / 2;
        }
      }
    }
    if (n.owner == current) {
      if (IsWild(K) || IsWild(N)) {
        h += P + Q + w;
      } else {
        if (NextElement(K) == N) h += Q + w;
        if (K == NextElement(N)) h += P + w;
      }
    } else {
      if (IsWild(K) || KillsElement(K) == N) {
        h += Q + w;
        if (IsWild(K)) h += level;
      }
      if (level >= PlayerAcolyte) {
        if (KillsElement(N) == K) h -= P + w + 1;
        if (IsWild(N)) h += (m > 1 && w >= 1) ? level + w : -level;
      }
    }
    // Counted once per occupied neighbour, and for rows either side gains.
    if (level >= PlayerAdept) {
      const int rows = NewBonusRows(*this);
      h += 2 * rows;
      specialBonus += 2 * rows;
    }
  }
  return h;
}
