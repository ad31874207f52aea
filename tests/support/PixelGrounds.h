// The grounds that text stands on, found in RGBA pixels (4 bytes a pixel,
// rows one after the other): the commonest colour of some pixels, and the
// fourth help page's picture of the score area, which is known by the
// console's own colour, with the rows of figures on it. Header only, so that
// the asset checks, which link none of the program, share it too.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/Wcag.h"

namespace grounds {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb PixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2]};
}

// The commonest colour of the pixels of rows top..bottom and columns
// left..right.
inline Rgb Commonest(const std::vector<std::uint8_t>& rgba, int width, int left, int top, int right,
                     int bottom) {
  std::map<Rgb, int> counts;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) ++counts[PixelAt(rgba, width, x, y)];
  }
  Rgb commonest;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) most = count, commonest = colour;
  }
  return commonest;
}

// A row of figures: the pixel rows that hold full white or full black ink,
// how much of each, and the commonest colour across the picture there.
struct FigureRow {
  int top = 0, bottom = 0;
  int white = 0, black = 0;
  Rgb ground;
};

struct ScorePicture {
  int left = 0, top = 0, right = -1, bottom = -1;  // the box of the console's colour
  std::vector<FigureRow> rows;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// The picture is where whole stretches of pixels have the console's colour;
// a stray pixel of it elsewhere does not count. Its figures are the pixel
// rows with a few pixels of full white or full black, the score symbols'
// lights aside.
inline ScorePicture FindScorePicture(const std::vector<std::uint8_t>& rgba, int width, int height,
                                     Rgb console) {
  constexpr int kStretch = 20, kInk = 3;
  ScorePicture found{width, height, -1, -1, {}};
  std::vector<int> columns(width, 0);
  for (int y = 0; y < height; ++y) {
    int inRow = 0;
    for (int x = 0; x < width; ++x) {
      if (!(PixelAt(rgba, width, x, y) == console)) continue;
      ++inRow;
      ++columns[x];
    }
    if (inRow >= kStretch) found.top = std::min(found.top, y), found.bottom = std::max(found.bottom, y);
  }
  for (int x = 0; x < width; ++x) {
    if (columns[x] >= kStretch) found.left = std::min(found.left, x), found.right = std::max(found.right, x);
  }
  for (int y = found.top; y <= found.bottom; ++y) {
    int white = 0, black = 0;
    for (int x = found.left; x <= found.right; ++x) {
      const Rgb c = PixelAt(rgba, width, x, y);
      white += c == Rgb{255, 255, 255};
      black += c == Rgb{0, 0, 0};
    }
    if (white + black < kInk) continue;
    if (found.rows.empty() || found.rows.back().bottom != y - 1) found.rows.push_back({y, y, 0, 0, {}});
    FigureRow& row = found.rows.back();
    row.bottom = y;
    row.white += white;
    row.black += black;
  }
  for (FigureRow& row : found.rows) {
    row.ground = Commonest(rgba, width, found.left, row.top, found.right, row.bottom);
  }
  return found;
}

// The picture shows the score area as a game does: on the console's own
// ground, yang's row and yin's, each with white figures and black ones that
// read on that ground at 4.5:1.
inline void ExpectTheConsolesScoreArea(const ScorePicture& picture, Rgb console) {
  EXPECT_GE(picture.Width(), 300) << "the picture of the score area";
  EXPECT_GE(picture.Height(), 80) << "the picture of the score area";
  ASSERT_EQ(picture.rows.size(), 2u) << "yang's row of figures and yin's";
  for (const FigureRow& row : picture.rows) {
    SCOPED_TRACE("the figures of rows " + std::to_string(row.top) + " to " + std::to_string(row.bottom));
    EXPECT_GT(row.white, 0);
    EXPECT_GT(row.black, 0);
    EXPECT_EQ(row.ground, console) << "they stand on the console's ground";
    const double ground = contrast::Luminance(row.ground.r, row.ground.g, row.ground.b);
    EXPECT_GE(contrast::Ratio(1.0, ground), 4.5) << "white figures";
    EXPECT_GE(contrast::Ratio(0.0, ground), 4.5) << "black figures";
  }
}

}  // namespace grounds
