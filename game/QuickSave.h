// The layout of "quicksave.dat", the one game kept for CONTINUE GAME: tags of
// four characters, one-byte values (an int's low 8 bits) and the game clock as
// a 32-bit little-endian int.
//
//   0  "GAME", then yang's and yin's player types, style, deck size, the side to
//      move, last move column and row, round, next scripted tile, lesson step,
//      yin start tiles left (one byte each, offsets 4..14)
//  15  the game clock in seconds
//  19  "TILE", then the board row by row, column by column: owner, kind, points
// 167  yang's block, then yin's block:
//      "PLR" and the side's digit; the hand slots 1..3 as owner, kind, points;
//      "SCOR" and per element Wood..Water two score bytes (yang Seng then Ko, yin
//      Ko then Seng); "DECK", the deck count n and n tiles as kind, points, owner.
//
// The round byte counts the rounds before the side to move's turn began: the
// loader deals that turn and counts yang's turn again, as every yang turn does.
// Likewise the lesson step is the one that turn shows: once yin has answered,
// the step after the one it answered.
#pragma once
#include <cstddef>

namespace quicksave {

inline constexpr size_t kClockOffset = 15;
inline constexpr size_t kBoardOffset = 23;
inline constexpr size_t kTileBytes = 3;
inline constexpr size_t kFirstBlockOffset = 167;
inline constexpr size_t kBlockHandOffset = 4;
inline constexpr size_t kBlockScoreOffset = 17;
inline constexpr size_t kBlockDeckCountOffset = 31;
// A side's block without its deck tiles.
inline constexpr size_t kBlockFixedBytes = 32;

// No deck of the game holds more; a larger count is not a file of this game.
inline constexpr int kMaxDeckTiles = 25;
inline constexpr int kSolitaireStartTiles = 12;
// A year of play: beyond any game, and far from where the seconds clock ends.
inline constexpr int kMaxClockSeconds = 366 * 24 * 60 * 60;

// The length of a file whose decks hold a (yang) and b (yin) tiles.
constexpr size_t FileSize(size_t a, size_t b) {
  return kFirstBlockOffset + 2 * kBlockFixedBytes + kTileBytes * (a + b);
}

}  // namespace quicksave
