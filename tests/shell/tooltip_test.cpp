#include "shell/ToolTip.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/shell/WidgetTestKit.h"

namespace {

using widgetkit::Pixels;
using widgetkit::Rgb;

constexpr Rgb kBackdrop{100, 100, 100};

class ToolTipTest : public widgetkit::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    tip.SetBackground(244, 241, 230);
    tip.SetStyle(gGameText->Font(2), 0.75f, 2);
  }
  // A frame in which the screen offers one area; true when the box showed.
  bool OfferAlone(const String& text, int x, int y, int w, int h, int pass = 2) {
    Clear(kBackdrop);
    tip.Offer(text, x, y, w, h, pass);
    return !Pixels().Unlike(kBackdrop).Empty();
  }
  void Rest(int ms) { platform::AdvanceClock(ms); }

  TToolTip tip;
};

TEST_F(ToolTipTest, ShowsOnlyOnceTheDelayHasPassed) {
  MoveTo(120, 310);
  EXPECT_FALSE(OfferAlone(u"Help", 100, 300, 50, 20));  // the clock starts here
  Rest(999);
  EXPECT_FALSE(OfferAlone(u"Help", 100, 300, 50, 20));
  Rest(1);
  EXPECT_FALSE(OfferAlone(u"Help", 100, 300, 50, 20));  // exactly the delay is not enough
  Rest(1);
  EXPECT_TRUE(OfferAlone(u"Help", 100, 300, 50, 20));
  Rest(5000);
  EXPECT_TRUE(OfferAlone(u"Help", 100, 300, 50, 20));
}

TEST_F(ToolTipTest, NothingShowsWithDelayZeroOrAnEmptyText) {
  MoveTo(120, 310);
  tip.SetDelay(0);
  for (int i = 0; i < 3; ++i, Rest(2000)) EXPECT_FALSE(OfferAlone(u"Help", 100, 300, 50, 20));
  tip.SetDelay(1000);
  for (int i = 0; i < 3; ++i, Rest(2000)) EXPECT_FALSE(OfferAlone(u"", 100, 300, 50, 20));
}

// A pointer path over a screen with two areas side by side, (100, 300) and
// (150, 300), each 50 x 20: before each frame the clock runs on and the pointer moves.
struct PathStep {
  int restMs, x, y;
  bool shown;
};

struct PathCase {
  const char* name;
  String leftText, rightText;
  std::vector<PathStep> steps;
};

class ToolTipPathTest : public ToolTipTest, public testing::WithParamInterface<PathCase> {};

TEST_P(ToolTipPathTest, DelayRunsPerTextUnderThePointer) {
  const PathCase& c = GetParam();
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const PathStep& step = c.steps[i];
    Rest(step.restMs);
    MoveTo(step.x, step.y);
    Clear(kBackdrop);
    tip.Offer(c.leftText, 100, 300, 50, 20, 1);
    tip.Offer(c.rightText, 150, 300, 50, 20, 2);
    EXPECT_EQ(!Pixels().Unlike(kBackdrop).Empty(), step.shown) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ToolTipPathTest,
    testing::Values(
        PathCase{"AnotherTextRestartsTheDelay", u"Left", u"Right",
                 {{0, 110, 310, false}, {1500, 110, 310, true}, {0, 160, 310, false},
                  {1001, 160, 310, true}}},
        PathCase{"NeighboursWithTheSameTextActAsOne", u"Same", u"Same",
                 {{0, 110, 310, false}, {1500, 160, 310, true}}},
        PathCase{"LeavingEveryAreaForgetsTheText", u"Left", u"Right",
                 {{0, 110, 310, false}, {1500, 500, 500, false}, {0, 110, 310, false},
                  {1001, 110, 310, true}}}),
    [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST_F(ToolTipTest, SingleAreaKeepsItsTextAfterThePointerLeaves) {
  // Offered alone with pass 2, nothing resets the count of areas that held
  // the pointer, so coming back after the delay shows the tip at once.
  MoveTo(120, 310);
  OfferAlone(u"Prompt", 100, 300, 50, 20);
  MoveTo(500, 500);
  OfferAlone(u"Prompt", 100, 300, 50, 20);
  Rest(1500);
  MoveTo(120, 310);
  EXPECT_TRUE(OfferAlone(u"Prompt", 100, 300, 50, 20));
}

struct PlacementCase {
  const char* name;
  int x, y, w, h;
  // Expected border corners, as functions of the text width and line height.
  int (*left)(int tw), (*top)(int lh), (*right)(int tw), (*bottom)(int lh);
};

class ToolTipPlacementTest : public ToolTipTest,
                             public testing::WithParamInterface<PlacementCase> {};

TEST_P(ToolTipPlacementTest, BoxSitsAboveTheAreaInsideTheScreen) {
  const PlacementCase& c = GetParam();
  platform::SetImageFont(gGameText->Font(2));
  const int tw = TextWidthPx(u"Toggle chat/score"), lh = LineHeightPx();
  MoveTo(c.x + c.w / 2, c.y + c.h / 2);
  OfferAlone(u"Toggle chat/score", c.x, c.y, c.w, c.h);
  Rest(1001);
  ASSERT_TRUE(OfferAlone(u"Toggle chat/score", c.x, c.y, c.w, c.h));
  const auto box = Pixels().Unlike(kBackdrop);
  EXPECT_EQ(box.left, c.left(tw));
  EXPECT_EQ(box.top, c.top(lh));
  EXPECT_EQ(box.right, c.right(tw));
  EXPECT_EQ(box.bottom, c.bottom(lh));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ToolTipPlacementTest,
    testing::Values(
        // Text width W, line height H: a box of W + 6 by H + 5 whose top is
        // H + 6 above the area and whose bottom border is the row above it.
        PlacementCase{"AboveTheArea", 100, 300, 50, 20, [](int) { return 100; },
                      [](int lh) { return 300 - lh - 6; }, [](int tw) { return 106 + tw; },
                      [](int) { return 299; }},
        PlacementCase{"RightEdge", 1000, 300, 24, 20, [](int tw) { return 1022 - tw - 6; },
                      [](int lh) { return 300 - lh - 6; }, [](int) { return 1022; },
                      [](int) { return 299; }},
        PlacementCase{"TopEdge", 100, 5, 50, 20, [](int) { return 100; },
                      [](int) { return 2; }, [](int tw) { return 106 + tw; },
                      [](int lh) { return 2 + lh + 5; }},
        PlacementCase{"LeftEdge", 0, 300, 50, 20, [](int) { return 2; },
                      [](int lh) { return 300 - lh - 6; }, [](int tw) { return 8 + tw; },
                      [](int) { return 299; }}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(ToolTipTest, FillKeepsItsAlphaWhileBorderFollowsTheOfferedAlpha) {
  MoveTo(120, 310);
  OfferAlone(u"Off", 100, 300, 50, 20);
  Rest(1001);
  auto drawAt = [&](float alpha) {
    Clear(kBackdrop);
    platform::SetAlpha(alpha);
    tip.Offer(u"Off", 100, 300, 50, 20, 2);
    EXPECT_FLOAT_EQ(platform::GetAlpha(), alpha);
    return Pixels();
  };
  const Pixels full = drawAt(1.0f);
  const Pixels faint = drawAt(0.35f);
  const auto box = full.Unlike(kBackdrop);
  ASSERT_FALSE(box.Empty());
  const int midY = (box.top + box.bottom) / 2;
  EXPECT_EQ(full.At(box.left, midY), (Rgb{0, 0, 0}));
  EXPECT_NEAR(faint.At(box.left, midY).r, 65, 3);
  // Fill (244, 241, 230) at 0.75 over the backdrop, whatever the offered alpha.
  EXPECT_EQ(full.At(box.right - 1, box.bottom - 1), faint.At(box.right - 1, box.bottom - 1));
  EXPECT_NEAR(full.At(box.right - 1, box.bottom - 1).r, 208, 3);
}

}  // namespace
