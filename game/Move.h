// The computer's candidate moves: one entry per trial that rated well enough,
// kept in the order the search made them until the next search.
#pragma once
#include <vector>

struct TMove {
  // Appends a candidate to gMoveCandidates (note: gain before heuristic).
  static void Create(int slot, int x, int y, int gain, int heuristic, int fromX, int fromY);
  static void ClearAll();
  // Takes this very entry out of gMoveCandidates; nothing if it is not there.
  void Remove() const;

  int slot = 0;  // hand slot 1..3 whose tile is played
  int x = 0;     // target cell
  int y = 0;
  int heuristic = 0;
  int gain = 0;
  int fromX = 0;  // a Move tile play: the own tile lifted; 0 otherwise
  int fromY = 0;
};

extern std::vector<TMove> gMoveCandidates;
