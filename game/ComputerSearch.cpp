// The computer's search: every tile of the hand on every cell (a Move tile:
// every own tile lifted and tried everywhere), each trial played on the real
// board with the silent rule engine, rated, kept as a candidate when it beats
// the threshold, and undone from the snapshot.
#include <limits>

#include "game/Game.h"
#include "game/Move.h"
#include "shell/Constants.h"

namespace {

constexpr int kNoThreshold = -100;
// Below every rating a trial can have.
constexpr int kAnyRating = std::numeric_limits<int>::min();

bool Placeable(int kind) { return kind == TileKelvara || kind >= TileWood; }

// A free cell next to two touching opposing tiles of one element (or one and a
// wild) is where the Master wants to be. Every call credits every candidate
// made so far, so earlier slots and Move sources are credited again and again.
void CreditOpposingPairs(const TGame& g) {
  for (int row = 1; row <= kBoardRows; ++row) {
    for (int col = 1; col <= kBoardColumns; ++col) {
      if (g.board[col][row].owner != 0) continue;
      for (int d = 1; d <= 6; ++d) {
        const TTile a = g.GetNeighbour(col, row, d);
        const TTile b = g.GetNeighbour(col, row, NextDirection(d));
        // Owners as stored: two faded-away tiles (owner 0) make a pair too.
        if (a.kind < TileWood || (b.kind != a.kind && b.kind != TileKelvara)) continue;
        if (a.owner != b.owner || a.owner == g.current) continue;
        const int credit = b.kind == TileKelvara ? 2 : 1;
        for (TMove& move : gMoveCandidates) {
          if (move.x == col && move.y == row) move.heuristic += credit;
        }
      }
    }
  }
}

}  // namespace

void TGame::EvaluateHand(bool everyTrial) {
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (hand[slot][current].kind != TileMove) {
      EvaluatePlacements(slot, 0, 0, everyTrial ? kAnyRating : kNoThreshold, everyTrial);
      continue;
    }
    for (int row = 1; row <= kBoardRows; ++row) {
      for (int col = 1; col <= kBoardColumns; ++col) {
        if (!PickUpForMove(col, row, slot, 0)) continue;
        // Rated against the lifted position, so that the trials measure
        // their own transforms and bonus rows.
        transformBalance = 0;
        SaveBoardState();
        const int threshold = ScorePlacement(col, row, 0);
        EvaluatePlacements(slot, col, row, everyTrial ? kAnyRating : threshold, everyTrial);
        CancelMove(slot);
      }
    }
  }
}

void TGame::EvaluatePlacements(int slot, int fromX, int fromY, int threshold, bool everyTrial) {
  const int level = playerTypes[current];
  const int kind = hand[slot][current].kind;
  SaveBoardState();
  for (int row = 1; row <= kBoardRows; ++row) {
    for (int col = 1; col <= kBoardColumns; ++col) {
      transformBalance = 0;
      int accepted = 0;
      bool changed = false;
      int yinyangTerm = 0;
      if (Placeable(kind)) {
        accepted = PlaceTile(col, row, slot);
        changed = accepted != 0;
      } else if (kind == TileYinyang && ApplyYinYang(col, row, 0)) {
        changed = true;
        accepted = 1;
        const TTile& cell = board[col][row];
        if (cell.owner == current) {
          // An opposing tile won; in Snake it also becomes a new anchor.
          if (cell.kind == TileKelvara) {
            yinyangTerm = 2 * level + 2;
          } else {
            yinyangTerm = style == StyleSnake ? level : 2 - level;
          }
        } else if (cell.kind == TileKelvara) {
          accepted = everyTrial ? 1 : 0;  // never give away one's own wild tile by choice
        } else {
          yinyangTerm = -level;
        }
      }
      if (accepted) {
        const int h = ScorePlacement(col, row, slot);
        const int e = Evaluate();
        // The transform balance is in h already; the stored rating counts it twice.
        if (yinyangTerm + h > threshold) {
          TMove::Create(slot, col, row, e - cpuBaseline + specialBonus, yinyangTerm + h + transformBalance,
                        fromX, fromY);
        }
      }
      if (changed) RestoreBoardState();
    }
  }
  if (level >= PlayerMaster) CreditOpposingPairs(*this);
}

