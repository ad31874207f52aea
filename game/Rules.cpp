// The rule engine: after a placement, the transforms around the cell (each
// transformed tile checked again in turn), then creation and destruction on
// every triangle of three touching tiles, the announcement of what was
// created or destroyed, and the bonuses. A silent run changes the position
// exactly as a real one but shows nothing.
#include "game/Elements.h"
#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "shell/Constants.h"

namespace {

constexpr int kMaxCascadeDepth = 25;
constexpr int kTransformLimit = 10;
constexpr int kCreatedFadeDelay = 100;
constexpr float kFadeStart = 0.02f;

using Snapshot = std::array<TTile2, 7>;

// The cell and its six neighbours as they stand when the check starts.
Snapshot TakeSnapshot(const TGame::Board& board, int x, int y) {
  Snapshot snap{};
  for (int d = 0; d <= 6; ++d) {
    const CellPos p = d == 0 ? CellPos{x, y} : NeighbourPosition(x, y, d);
    TTile2& entry = snap[d];
    entry.cellX = p.x;
    entry.cellY = p.y;
    if (!OnBoard(p.x, p.y)) continue;
    const TTile& cell = board[p.x][p.y];
    entry.owner = cell.owner;
    entry.kind = cell.kind;
    entry.points = cell.points;
  }
  return snap;
}

bool Occupied(const TTile2& a, const TTile2& b, const TTile2& c) {
  return a.owner != 0 && b.owner != 0 && c.owner != 0;
}

bool IsWild(const TTile2& t) { return t.kind == TileKelvara; }

// The element a side's two corners stand for: their common kind (wild
// included), the element beside a wild, or none (0) for two different elements.
int PairElement(const TTile2& p, const TTile2& q) {
  if (p.kind == q.kind) return p.kind;
  if (IsWild(p)) return q.kind;
  if (IsWild(q)) return p.kind;
  return 0;
}

}  // namespace

void TGame::ResolvePlacement(int x, int y, int withEffects) {
  transformCount = 0;
  ApplyRulesAt(x, y, withEffects, 1, 0);
  ApplyRulesAt(x, y, withEffects, 0, 0);
  // Transformed tiles later in this order keep their protection until their turn.
  for (int row = 1; row <= kBoardRows; ++row) {
    for (int col = 1; col <= kBoardColumns; ++col) {
      if (board[col][row].mark != ActionTransformed) continue;
      board[col][row].mark = ActionNone;
      ApplyRulesAt(col, row, withEffects, 0, 0);
    }
  }
  AnnounceMarkedTiles(withEffects);
  ComputeBonuses();
  slotRefresh = 2;
}

void TGame::AnnounceMarkedTiles(int withEffects) {
  for (int row = 1; row <= kBoardRows; ++row) {
    for (int col = 1; col <= kBoardColumns; ++col) {
      TTile& cell = board[col][row];
      if (cell.mark == ActionNone) continue;
      if (withEffects) {
        ticker.Add(gSideNames[cell.owner] + u" " + gTileTypeNames[cell.kind] + u" " + gActionNames[cell.mark],
                   current);
        TSpark::Burst(cell.x, cell.y, cell.kind, cell.mark);
      }
      if (cell.mark == ActionCreated) cell.fadeDelay = kCreatedFadeDelay;
      cell.alpha -= kFadeStart;
      cell.mark = ActionNone;
    }
  }
}

void TGame::ApplyRulesAt(int x, int y, int withEffects, int transformPass, int depth) {
  CheckTriangles(x, y, withEffects, transformPass, depth, 1);
  CheckTriangles(x, y, withEffects, transformPass, depth, 0);
}

void TGame::CheckTriangles(int x, int y, int withEffects, int transformPass, int depth,
                           int forMover) {
  // Creation and destruction do not depend on the checking side: judged once.
  if (!transformPass && !forMover) return;
  const int checking = forMover ? current : NextPlayer(current);
  const Snapshot snap = TakeSnapshot(board, x, y);
  for (int d = 1; d <= 6; ++d) {
    const TTile2& a = snap[0];
    const TTile2& b = snap[d];
    const TTile2& c = snap[NextDirection(d)];
    if (!Occupied(a, b, c)) continue;
    if (transformPass) {
      TransformRule(a, b, c, checking, withEffects, depth);
    } else if (a.owner == b.owner && b.owner == c.owner) {
      CreationRule(a, b, c);
    } else {
      DestructionRule(a, b, c);
    }
  }
}

void TGame::TransformRule(const TTile2& a, const TTile2& b, const TTile2& c, int checking,
                          int withEffects, int depth) {
  int element;
  if (a.kind == b.kind) {
    element = a.kind;
  } else if (b.kind == c.kind) {
    element = b.kind;
  } else if (c.kind == a.kind) {
    element = c.kind;
  } else {
    return;
  }
  for (const TTile2* t : {&a, &b, &c}) {
    if (t->kind != element && !IsWild(*t)) return;
  }
  const int yangCorners = (a.owner == SideYang) + (b.owner == SideYang) + (c.owner == SideYang);
  int majority;
  if (yangCorners == 2) {
    majority = SideYang;
  } else if (yangCorners == 1) {
    majority = SideYin;
  } else {
    return;
  }
  if (majority != checking) return;
  const TTile2* victim = nullptr;
  for (const TTile2* t : {&a, &b, &c}) {
    if (t->owner != checking && !IsWild(*t)) {
      victim = t;
      break;
    }
  }
  if (!victim) return;
  ++transformCount;
  TTile& cell = board[victim->cellX][victim->cellY];
  if (transformCount >= kTransformLimit) {
    // Two opposing pairs could turn one tile back and forth for ever.
    cell.owner = SideNone;
    cell.mark = ActionDestroyed;
    transformBalance = 0;
    return;
  }
  cell.owner = checking;
  cell.mark = ActionTransformed;
  transformBalance += checking == current ? 1 : -1;
  if (withEffects) {
    ticker.Add(gTileTypeNames[victim->kind] + u" Transformed to " + gSideNames[checking], current);
    TYinYang::Spawn(cell.x, cell.y);
  }
  if (depth < kMaxCascadeDepth) ApplyRulesAt(victim->cellX, victim->cellY, withEffects, 1, depth + 1);
}

void TGame::CreationRule(const TTile2& a, const TTile2& b, const TTile2& c) {
  const TTile2* corners[3] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i) {
    const TTile2& made = *corners[i];
    if (IsWild(made)) continue;
    const int creator = PrevElement(made.kind);
    const TTile2& p = *corners[(i + 1) % 3];
    const TTile2& q = *corners[(i + 2) % 3];
    const bool pOk = p.kind == creator || IsWild(p);
    const bool qOk = q.kind == creator || IsWild(q);
    if (!pOk || !qOk) continue;
    TTile& cell = board[made.cellX][made.cellY];
    if (cell.mark == ActionNone) {
      scores[made.kind][kSeng][made.owner] += cell.points;
      cell.mark = ActionCreated;
    }
    return;
  }
}

void TGame::DestructionRule(const TTile2& a, const TTile2& b, const TTile2& c) {
  // Two corners share a side; the third is the victim.
  const TTile2* victim;
  const TTile2 *p, *q;
  if (a.owner == b.owner) {
    p = &a, q = &b, victim = &c;
  } else if (b.owner == c.owner) {
    p = &b, q = &c, victim = &a;
  } else {
    p = &c, q = &a, victim = &b;
  }
  const int side = p->owner;
  const int pair = PairElement(*p, *q);
  if (pair == 0) return;
  const bool destroys = (IsWild(*p) && IsWild(*q)) || IsWild(*victim) || KillsElement(pair) == victim->kind;
  if (!destroys) return;
  TTile& cell = board[victim->cellX][victim->cellY];
  if (cell.mark != ActionNone) return;
  scores[victim->kind][kKo][side] += cell.points;
  if (IsWild(*victim)) {
    const int moverType = playerTypes[current];
    specialBonus = side == current ? moverType + 1 : 1 - moverType;
  }
  cell.mark = ActionDestroyed;
}
