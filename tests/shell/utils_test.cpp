/*
 * Checks the shell's free helper functions, mostly with tables of inputs and expected results
 * chosen at the edges of their ranges. The number and text helpers need no setup, the image test
 * builds a small picture in memory, and the outline test reads back drawn pixels and so uses the
 * widget fixture.
 */
#include "shell/Utils.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/shell/WidgetTestKit.h"

// wrap 0 clamps to the nearer end. wrap 1 jumps to the opposite end, or with modular 1 counts on
// around the range.
struct WrapCase {
  int value, low, high, wrap, modular, expected;
};

class WrapValueTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapValueTest, BringsValueIntoRange) {
  const WrapCase c = GetParam();
  EXPECT_EQ(WrapValue(c.value, c.low, c.high, c.wrap, c.modular), c.expected);
}

// In modular mode both ends count, so 5 to 9 has five values: 11 lies 6 above 5, 6 mod 5 is 1, and
// the result is 6, where a plain jump would give 5. Values below the range must work too: -11 lies
// 12 below 1, two full turns of six, and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Modes, WrapValueTest,
    testing::Values(
        // Clamp.
        WrapCase{3, 1, 4, 0, 0, 3}, WrapCase{9, 1, 4, 0, 0, 4}, WrapCase{-7, 1, 4, 0, 0, 1},
        // Jump to the opposite end, however far outside.
        WrapCase{5, 1, 4, 1, 0, 1}, WrapCase{0, 1, 4, 1, 0, 4}, WrapCase{-3, 1, 4, 1, 0, 4},
        WrapCase{2500, 0, 2000, 1, 0, 0}, WrapCase{-500, 0, 2000, 1, 0, 2000},
        // Modular: the element cycle and the six directions.
        WrapCase{11, 5, 9, 1, 1, 6}, WrapCase{4, 5, 9, 1, 1, 9}, WrapCase{0, 1, 6, 1, 1, 6},
        WrapCase{7, 1, 6, 1, 1, 1}, WrapCase{-11, 1, 6, 1, 1, 1}, WrapCase{7, 7, 7, 1, 1, 7},
        WrapCase{9, 5, 9, 1, 1, 9}));

TEST(UtilsTest, IsInRangeIncludesBothEnds) {
  EXPECT_EQ(IsInRange(1, 1, 4), 1);
  EXPECT_EQ(IsInRange(4, 1, 4), 1);
  EXPECT_EQ(IsInRange(0, 1, 4), 0);
  EXPECT_EQ(IsInRange(5, 1, 4), 0);
}

// The tool tip keeps its inset from the screen's edges, a dragged message panel none.
TEST(UtilsTest, KeepInsideMovesABoxBackOnScreen) {
  struct Case {
    int pos, size, margin, limit, expected;
  };
  // The far edge gives limit - size - margin, so 1000 becomes 1024 - 50 - 2 = 972. A box larger
  // than the screen cannot satisfy both edges, and the far one wins: 768 - 900 = -132 from either
  // starting position.
  for (const Case& c : std::vector<Case>{{100, 50, 2, 1024, 100},
                                         {1000, 50, 2, 1024, 972},
                                         {-30, 50, 2, 1024, 2},
                                         {0, 50, 2, 1024, 2},
                                         {974, 50, 0, 1024, 974},
                                         {975, 50, 0, 1024, 974},
                                         {-1, 50, 0, 1024, 0},
                                         {-5, 900, 0, 768, -132},
                                         {40, 900, 0, 768, -132}}) {
    EXPECT_EQ(KeepInside(c.pos, c.size, c.margin, c.limit), c.expected)
        << c.pos << " size " << c.size << " margin " << c.margin;
  }
}

TEST(UtilsTest, DistanceTruncatesTowardZero) {
  EXPECT_EQ(DistanceInt(0, 0, 3, 4), 5);
  EXPECT_EQ(DistanceInt(0, 0, 1, 1), 1);
  EXPECT_EQ(DistanceInt(10, 10, 7, 6), 5);
  // The exact distance is about 1278.6, so rounding to nearest would give 1279.
  EXPECT_EQ(DistanceInt(0, 0, 1023, 767), 1278);
}

// The third argument is the end point and the fourth the second control point. At 0.5 that gives
// (10 + 3 * 20 + 3 * 40 + 30) / 8 = 27.5, whereas reading the arguments in path order would give
// 25.
TEST(UtilsTest, BezierTakesEndBeforeSecondControlPoint) {
  EXPECT_FLOAT_EQ(BezierX(10, 20, 30, 40, 0.5f), 27.5f);
  EXPECT_FLOAT_EQ(BezierX(10, 20, 30, 40, 0.0f), 10.0f);
  EXPECT_FLOAT_EQ(BezierX(10, 20, 30, 40, 1.0f), 30.0f);
  EXPECT_FLOAT_EQ(BezierY(-5, 100, 7, -100, 0.25f), BezierX(-5, 100, 7, -100, 0.25f));
}

// A count of zero or less gives an empty text.
TEST(UtilsTest, RepeatTextFillsFixedWidths) {
  EXPECT_EQ(RepeatText(u" ", 0), u"");
  EXPECT_EQ(RepeatText(u" ", -3), u"");
  EXPECT_EQ(RepeatText(u" ", 11), String(11, u' '));
  EXPECT_EQ(RepeatText(u"ab", 3), u"ababab");
}

TEST(UtilsTest, LabelsForFlagsAndVolumes) {
  EXPECT_EQ(YesNoLabel(0), u"No");
  EXPECT_EQ(YesNoLabel(1), u"Yes");
  EXPECT_EQ(YesNoLabel(-2), u"Yes");
  // Each upper bound belongs to the lower label, so 0.25 is still Low and 0.26 is Medium. The
  // bounds 0.25, 0.5, 0.75 and 1.0 are exact as floats, which makes testing right on them
  // reliable. Above 1.0 there is no label.
  const std::vector<std::pair<float, String>> volumes = {
      {-0.5f, u"Off"}, {0.0f, u"Off"},  {0.01f, u"Low"}, {0.25f, u"Low"},
      {0.26f, u"Medium"}, {0.5f, u"Medium"}, {0.75f, u"High"}, {0.76f, u"Max"},
      {1.0f, u"Max"}, {1.01f, u""}};
  for (const auto& [volume, label] : volumes) {
    EXPECT_EQ(VolumeLabel(volume), label) << volume;
  }
}

namespace {

// 4 x 4 pixels, transparent except alpha 128 at (2, 1) and alpha 127 at (1, 2).
platform::ImagePtr SparseImage() {
  std::vector<uint8_t> rgba(4 * 4 * 4, 0);
  // Pixels lie row by row with four bytes each and alpha last, so (2, 1) is byte (1 * 4 + 2) * 4 +
  // 3 = 27.
  auto alphaAt = [&](int px, int py) -> uint8_t& { return rgba[(py * 4 + px) * 4 + 3]; };
  alphaAt(2, 1) = 128;
  alphaAt(1, 2) = 127;
  return platform::Image::FromPixels(4, 4, std::move(rgba), true);
}

}  // namespace

TEST(UtilsTest, ImageTouchesRectCountsOnlyPixelsOfAlphaFrom128) {
  platform::ImagePtr image = SparseImage();
  ASSERT_TRUE(image);
  // With the image at (100, 50), its pixel (2, 1) lies at (102, 51) and counts. Pixel (1, 2) at
  // (101, 52) has alpha 127 and does not. The last rectangle starts at x = 104, just past the
  // image's last column, 103.
  EXPECT_EQ(ImageTouchesRect(*image, 100, 50, 0, 102, 51, 1, 1), 1);
  EXPECT_EQ(ImageTouchesRect(*image, 100, 50, 0, 101, 52, 1, 1), 0);
  EXPECT_EQ(ImageTouchesRect(*image, 100, 50, 0, 100, 50, 1, 1), 0);
  EXPECT_EQ(ImageTouchesRect(*image, 100, 50, 0, 90, 40, 20, 20), 1);
  EXPECT_EQ(ImageTouchesRect(*image, 100, 50, 0, 104, 50, 5, 5), 0);
}

namespace {

class OutlineTest : public widgetkit::WidgetTest {};

TEST_F(OutlineTest, EveryBorderPixelIsDrawnOnce) {
  Clear();
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(0.5f);
  DrawRectOutline(10, 10, 20, 10);
  const widgetkit::Pixels px;
  // At half alpha a pixel drawn twice would be lighter than its neighbours.
  const int once = px.At(20, 10).r;
  EXPECT_NEAR(once, 128, 2);
  // Both ends are included: a width of 20 from x = 10 reaches x = 30, so the outline covers 21 by
  // 11 pixels.
  for (int x = 10; x <= 30; ++x) {
    EXPECT_EQ(px.At(x, 10).r, once) << x;
    EXPECT_EQ(px.At(x, 20).r, once) << x;
  }
  for (int y = 10; y <= 20; ++y) {
    EXPECT_EQ(px.At(10, y).r, once) << y;
    EXPECT_EQ(px.At(30, y).r, once) << y;
  }
  // The inside stays untouched, and the two checks after it show that nothing is drawn beyond x =
  // 30 or y = 20.
  EXPECT_EQ(px.Unlike({}, 11, 11, 29, 19).Empty(), true);
  EXPECT_EQ(px.Unlike({}, 0, 0, 40, 30).right, 30);
  EXPECT_EQ(px.Unlike({}, 0, 0, 40, 30).bottom, 20);
}

}  // namespace
