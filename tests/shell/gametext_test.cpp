/*
 * Checks labels and buttons by reading back the drawn pixels, and buttons also by their answers to
 * scripted clicks. The selected font is shared platform state that decides text width and line
 * height, so the tests measure in the same font they draw with. A button looks at the pointer as
 * the last Frame() sampled it, draws itself and returns -1 for a left click, 1 for a right click
 * and 0 otherwise.
 */
#include "shell/GameText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "shell/Constants.h"
#include "shell/Sfx.h"
#include "tests/shell/SoundTestKit.h"
#include "tests/shell/WidgetTestKit.h"

namespace {

namespace script = platform::script;
using widgetkit::Pixels;
using widgetkit::Rgb;

class GameTextTest : public widgetkit::WidgetTest {};

TEST_F(GameTextTest, ThreeSizesOfTheEmbeddedFont) {
  int heights[3];
  for (int i = 0; i < 3; ++i) {
    // Stops the test here if a font is missing, before it is selected and measured.
    ASSERT_NE(gGameText->Font(i), nullptr);
    gGameText->UseFont(i);
    EXPECT_EQ(platform::CurrentImageFont(), gGameText->Font(i));
    heights[i] = LineHeightPx();
  }
  // A higher index means a smaller font; the smallest must still be at least 12 pixels high.
  EXPECT_GT(heights[0], heights[1]);
  EXPECT_GT(heights[1], heights[2]);
  EXPECT_GE(heights[2], 12);
}

TEST_F(GameTextTest, UseFontChangesNoOtherState) {
  // Values unlike the defaults, so that a reset to white or to full alpha would show.
  platform::SetColor(10, 20, 30);
  platform::SetAlpha(0.3f);
  gGameText->UseFont(2);
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{10, 20, 30}));
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.3f);
}

TEST_F(GameTextTest, LabelLeavesWhiteAtItsOwnAlpha) {
  platform::SetColor(10, 20, 30);
  // Style 2 with a box draws in black and white at several alphas. Whatever comes next can still
  // count on white at the alpha passed in.
  gGameText->DrawLabel(u"Score", 100, 100, 2, 0, 0.6f, 1);
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{255, 255, 255}));
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.6f);
}

// The limits leave out the 128 backdrop and faint text as well: white at alpha 0.25 over 128 gives
// 160, which is not light, while black at 0.5 gives 64, which is dark.
bool Light(Rgb c) { return c.r > 170; }
bool Dark(Rgb c) { return c.r < 96; }

struct OutlineCase {
  const char* name;
  int style;
  float alpha;
  bool lighter, darker;  // pixels lighter / darker than the grey backdrop
};

class LabelOutlineTest : public GameTextTest, public testing::WithParamInterface<OutlineCase> {};

// The outline is fainter than the text by a fixed amount: 0.25 in style 1 and 0.5 in style 2. At
// full alpha that leaves outlines of 0.75 and 0.5; at 0.25 and 0.5 nothing is left of them.
TEST_P(LabelOutlineTest, OutlineShowsOnlyAboveItsAlphaOffset) {
  const OutlineCase& c = GetParam();
  Clear({128, 128, 128});
  gGameText->DrawLabel(u"WAVE", 300, 300, c.style, 0, c.alpha, 0);
  const Pixels px;
  EXPECT_EQ(px.CountWhere(290, 290, 420, 330, Light) > 0, c.lighter);
  EXPECT_EQ(px.CountWhere(290, 290, 420, 330, Dark) > 0, c.darker);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, LabelOutlineTest,
    testing::Values(OutlineCase{"WhiteOnBlack", 1, 1.0f, true, true},
                    OutlineCase{"BlackOnWhite", 2, 1.0f, true, true},
                    OutlineCase{"OtherStylesDrawLikeOne", 7, 1.0f, true, true},
                    // At these alphas the outline's alpha is 0: only the text shows.
                    OutlineCase{"WhiteTextAloneAtQuarterAlpha", 1, 0.25f, false, false},
                    OutlineCase{"BlackTextAloneAtHalfAlpha", 2, 0.5f, false, true}),
    [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

TEST_F(GameTextTest, WhiteTextAtQuarterAlphaStillShows) {
  Clear();
  gGameText->DrawLabel(u"WAVE", 300, 300, 1, 0, 0.25f, 0);
  const Pixels px;
  // White at 0.25 over black gives about 64, so a limit of 40 finds the text that the grey
  // backdrop hides from Light().
  EXPECT_GT(px.CountWhere(290, 290, 420, 330, [](Rgb c) { return c.r > 40; }), 0);
}

TEST_F(GameTextTest, BoxedLabelHasAWhiteBoxTwoPixelsLarger) {
  Clear();
  const int x = 200, y = 200;
  const int w = TextWidthPx(u"Created"), h = LineHeightPx();
  gGameText->DrawLabel(u"Created", x, y, 1, 0, 1.0f, 1);
  const Pixels px;
  // Fill at half the outline alpha (0.375) inside the box, away from the text.
  const Rgb fill = px.At(x - 1, y + h + 1);
  // 0.375 * 255 is about 96.
  EXPECT_NEAR(fill.r, 96, 3);
  EXPECT_EQ(fill.r, fill.b);
  // The outline at 0.75 on top of the fill along the box's edge.
  EXPECT_GT(px.At(x - 2, y + h / 2).r, 200);
  // White at 0.75 over the fill of 96 gives about 215.
  EXPECT_GT(px.At(x + w / 2, y - 2).r, 200);
  // Three pixels out the screen is untouched, so the box reaches exactly two pixels beyond the
  // text.
  EXPECT_EQ(px.At(x - 3, y + h / 2), (Rgb{0, 0, 0}));
  EXPECT_EQ(px.At(x + w / 2, y - 3), (Rgb{0, 0, 0}));
  EXPECT_GT(px.At(x + w + 1, y + h / 2).r, 60);
  EXPECT_EQ(px.At(x + w + 3, y + h / 2), (Rgb{0, 0, 0}));
}

TEST_F(GameTextTest, CentredLabelStartsHalfItsWidthLeft) {
  Clear();
  gGameText->DrawLabel(u"CENTRE", 512, 300, 1, 1, 1.0f, 0);
  // left and right are two whole screens, not two sides. Each is taken when it is constructed, so
  // this one has to come before the second Clear().
  const Pixels left;
  Clear();
  gGameText->DrawLabel(u"CENTRE", 512 - TextWidthPx(u"CENTRE") / 2, 300, 1, 0, 1.0f, 0);
  const Pixels right;
  // The bounds of the non-black pixels must agree, which shows that centring only shifts the start
  // by half the text's width.
  EXPECT_EQ(left.Unlike({}).left, right.Unlike({}).left);
  EXPECT_EQ(left.Unlike({}).right, right.Unlike({}).right);
}

// Where the pointer is and which buttons went down in the last pointer update.
// Offsets from the hot area's left or top edge; kFar + k counts from the right
// or bottom edge instead (kFar + 0 is the first pixel outside).
constexpr int kFar = 10000;

struct ButtonCase {
  const char* name;
  int dx, dy;
  bool left, right;
  int enabled;
  int result;
};

class ButtonTest : public GameTextTest, public testing::WithParamInterface<ButtonCase> {};

// The hot area is the text's own rectangle, with the left and top edges in and the right and
// bottom edges out. A disabled button answers 0 even when clicked.
TEST_P(ButtonTest, AnswersClicksOnItsHotArea) {
  const ButtonCase& c = GetParam();
  const String label = u"NEW GAME";
  const int w = TextWidthPx(label), h = LineHeightPx();
  const int x = 512 - w / 2, y = 400;
  // Comparing with kFar / 2 lets offsets just below kFar count from the far edge too: kFar - 1
  // becomes x + w - 1, the last column.
  const int px = c.dx >= kFar / 2 ? x + w + (c.dx - kFar) : x + c.dx;
  const int py = c.dy >= kFar / 2 ? y + h + (c.dy - kFar) : y + c.dy;
  script::MouseMove(px, py);
  // Press and release both fall before the one Frame(), and the press must still be counted.
  if (c.left) script::MouseButton(1, true), script::MouseButton(1, false);
  if (c.right) script::MouseButton(2, true), script::MouseButton(2, false);
  Frame();
  EXPECT_EQ(gGameText->Button(label, 512, y, 1, c.enabled), c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ButtonTest,
    testing::Values(ButtonCase{"LeftClickSteps", 3, 3, true, false, 1, -1},
                    ButtonCase{"RightClickSteps", 3, 3, false, true, 1, 1},
                    ButtonCase{"BothAtOnceCountAsLeft", 3, 3, true, true, 1, -1},
                    ButtonCase{"HoverAlone", 3, 3, false, false, 1, 0},
                    ButtonCase{"TopLeftCornerIsIn", 0, 0, true, false, 1, -1},
                    ButtonCase{"LastColumnIsIn", kFar - 1, 3, true, false, 1, -1},
                    ButtonCase{"RightEdgeIsOut", kFar, 3, true, false, 1, 0},
                    ButtonCase{"BottomEdgeIsOut", 3, kFar, true, false, 1, 0},
                    ButtonCase{"LastRowIsIn", 3, kFar - 1, true, false, 1, -1},
                    ButtonCase{"DisabledNeverClicks", 3, 3, true, true, 0, 0}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

TEST_F(GameTextTest, AClickPlaysTheMenuClick) {
  ASSERT_TRUE(platform::StartAudio());
  gSfx = std::make_unique<TSfx>();
  gSfx->clicks = std::make_unique<TSounds>();
  // A long sound is still playing when it is checked right after the click.
  gSfx->clicks->Add(platform::FromUtf8(soundtest::WriteTemp("menu.wav", soundtest::LongWav())),
                    SoundClickMenu);
  MoveTo(105, 105);
  gGameText->Button(u"QUIET", 100, 100, 0, 1);  // hovered only
  script::Click(1, 105, 105);
  Frame();
  gGameText->Button(u"OFF", 100, 100, 0, 0);
  script::Click(1, 600, 600);
  Frame();
  gGameText->Button(u"ELSEWHERE", 100, 100, 0, 1);
  // None of the three buttons so far may have made a sound: one was only hovered, one was disabled
  // and one was clicked elsewhere.
  EXPECT_EQ(gSfx->clicks->IsPlaying(SoundClickMenu), 0);
  script::Click(2, 105, 105);
  Frame();
  EXPECT_EQ(gGameText->Button(u"LOUD", 100, 100, 0, 1), 1);
  EXPECT_EQ(gSfx->clicks->IsPlaying(SoundClickMenu), 1);
  gSfx->clicks->Stop(SoundClickMenu);
  // gSfx is global, so it is cleared for the tests that follow.
  gSfx.reset();
}

TEST_F(GameTextTest, EveryButtonUnderThePointerSeesTheSamePress) {
  script::Click(1, 105, 105);
  Frame();
  EXPECT_EQ(gGameText->Button(u"ONE", 100, 100, 0, 1), -1);
  EXPECT_EQ(gGameText->Button(u"TWO", 100, 100, 0, 1), -1);
  // A button does not use up the press; it stays set until the next pointer update. Overlapping
  // buttons would therefore both react in the same frame.
  EXPECT_EQ(gMouse->pressed[1], 1);
}

TEST_F(GameTextTest, HoverTurnsTheButtonWhiteOnBlack) {
  const String label = u"OPTIONS";
  const int w = TextWidthPx(label), h = LineHeightPx();
  // The darkest and the lightest grey of the drawn button over a grey backdrop.
  auto shades = [&](bool hovered, int enabled) {
    MoveTo(hovered ? 300 + w / 2 : 10, hovered ? 300 + h / 2 : 10);
    Clear({128, 128, 128});
    gGameText->Button(label, 300, 300, 0, enabled);
    const Pixels px;
    // Starts inside out, so the first pixel read replaces both ends.
    std::pair<int, int> range{255, 0};
    // The scan goes five pixels beyond the text to take in the outline.
    for (int y = 295; y < 305 + h; ++y) {
      for (int x = 295; x < 305 + w; ++x) {
        range.first = std::min(range.first, px.At(x, y).r);
        range.second = std::max(range.second, px.At(x, y).r);
      }
    }
    return range;
  };
  // Resting: black text on a white outline at 0.5 (its four copies overlap,
  // so the lightest grey is below white but above one copy's 191).
  const auto rest = shades(false, 1);
  EXPECT_LT(rest.first, 8);
  EXPECT_GE(rest.second, 188);
  EXPECT_LT(rest.second, 250);
  // Hovered: white text on a black outline at 0.75.
  const auto hover = shades(true, 1);
  // Black at 0.75 over 128 leaves 32, or less where copies of the outline overlap.
  EXPECT_LT(hover.first, 40);
  EXPECT_GT(hover.second, 250);
  // Disabled: black at 0.25 and no outline, hovered or not.
  const auto off = shades(true, 0);
  EXPECT_NEAR(off.first, 96, 3);
  // Nothing is lighter than the backdrop, so neither an outline nor the hover look was drawn. The
  // text itself is 128 * 0.75 = 96.
  EXPECT_EQ(off.second, 128);
}

}  // namespace
