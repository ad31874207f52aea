// The hexagonal board of 45 cells: eight columns on odd rows, seven on even
// rows shifted right by half a cell. Index 0 of either coordinate is never used,
// and (8, even row) holds a tile that is no cell.
#pragma once

constexpr int kBoardColumns = 8;
constexpr int kBoardRows = 6;
constexpr int kHandSlots = 3;

constexpr int kBoardX = 151, kBoardY = 238;
constexpr int kCellStepX = 103, kCellStepY = 90, kEvenRowShift = 52;
constexpr int kHandX = 230, kHandY = 94, kHandStepX = 106;

struct CellPos {
  int x = 0;
  int y = 0;
};

// Columns 1..8 and rows 1..6: a position that holds a board tile.
constexpr bool OnBoard(int x, int y) { return x >= 1 && x <= kBoardColumns && y >= 1 && y <= kBoardRows; }
constexpr bool IsCell(int x, int y) { return OnBoard(x, y) && !(x == kBoardColumns && y % 2 == 0); }

constexpr int CellPixelX(int x, int y) { return kBoardX + kCellStepX * (x - 1) + (y % 2 == 0 ? kEvenRowShift : 0); }
constexpr int CellPixelY(int y) { return kBoardY + kCellStepY * (y - 1); }
constexpr int HandSlotPixelX(int slot) { return kHandX + kHandStepX * (slot - 1); }

// Directions 1..6 run right, lower right, lower left, left, upper left, upper
// right; two consecutive directions name cells that also touch each other.
// Any other direction gives (0, 0).
constexpr CellPos NeighbourPosition(int x, int y, int direction) {
  const int e = (y % 2 == 0) ? 1 : 0;
  switch (direction) {
    case 1: return {x + 1, y};
    case 2: return {x + e, y + 1};
    case 3: return {x + e - 1, y + 1};
    case 4: return {x - 1, y};
    case 5: return {x + e - 1, y - 1};
    case 6: return {x + e, y - 1};
    default: return {0, 0};
  }
}

// The direction after d, 6 wrapping to 1.
constexpr int NextDirection(int d) { return d % 6 + 1; }
