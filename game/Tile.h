// One tile wherever it lies: a board cell, a hand slot or a deck entry. Tiles
// are plain values; copying one copies everything a copy needs.
#pragma once

class TTile {
 public:
  // Argument order kind, points, owner; every other field at its default.
  static TTile Make(int kind, int points, int owner);

  // Nothing for an empty tile; otherwise the tile's frame at (x, y), or at its
  // own position when x is negative, at its alpha minus the screen fade. Leaves
  // that opacity set and draws in the current colour, so callers may tint.
  void Draw(int drawX, int drawY) const;
  int Frame() const;

  bool Empty() const { return owner == 0; }
  // A board cell a tile may be laid on: empty, or its tile on the way out.
  bool Free() const { return owner == 0 || alpha < 1.0f; }
  bool IsElement() const { return kind >= 5; }
  bool IsSpecial() const { return kind >= 2 && kind <= 4; }

  int owner = 0;
  int kind = 0;
  int points = 0;
  int x = 0;
  int y = 0;
  int mark = 0;
  int isSlot = 0;
  float alpha = 1.0f;
  int fadeDelay = 0;
};

// A copy of a board cell that remembers where it was taken.
class TTile2 : public TTile {
 public:
  int cellX = 0;
  int cellY = 0;
};
