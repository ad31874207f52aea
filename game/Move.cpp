/*
 * Appends to, clears and prunes one global vector of candidates.
 */
#include "game/Move.h"

std::vector<TMove> gMoveCandidates;

void TMove::Create(int slot, int x, int y, int gain, int heuristic, int fromX, int fromY) {
  gMoveCandidates.push_back(TMove{slot, x, y, heuristic, gain, fromX, fromY});
}

void TMove::ClearAll() { gMoveCandidates.clear(); }

void TMove::Remove() const {
  for (auto it = gMoveCandidates.begin(); it != gMoveCandidates.end(); ++it) {
    // Matched by address, so a copy removes nothing; erasing shifts later entries and invalidates
    // pointers to them.
    if (&*it == this) {
      gMoveCandidates.erase(it);
      return;
    }
  }
}
