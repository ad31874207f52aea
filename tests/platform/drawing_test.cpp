// The drawing rules, checked pixel by pixel on each display back end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "DrawTestKit.h"
#include "platform/Font.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "platform/detail/RenderBackend.h"

namespace platform {
namespace {

using drawkit::PixelAt;
using Rgb = std::array<int, 3>;

Rgb RgbAt(int x, int y) {
  const auto p = PixelAt(x, y);
  return {p[0], p[1], p[2]};
}

// Compares red, green and blue with a slack of 2 each, as back ends may round blending
// differently.
MATCHER_P(Near, expected, "") {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(arg[i] - expected[i]) > 2) return false;
  }
  return true;
}

class Drawing : public ::testing::TestWithParam<Driver> {
 protected:
  void SetUp() override {
    // A skip in SetUp leaves out the test body, but TearDown still runs, so CloseDisplay is then
    // called without this test having opened a display.
    if (!DriverAvailable(GetParam())) GTEST_SKIP() << "back end not available here";
    ASSERT_TRUE(drawkit::OpenFor(GetParam()));
    Clear();
  }
  void TearDown() override { CloseDisplay(); }
};

TEST_P(Drawing, ANewDisplayStartsFromTheDefaultState) {
  // Colours are clamped to 0..255 and alpha to 0..1, so 300 reads back as 255 and -5 as 0.
  SetColor(300, -5, 128);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{255, 0, 128}));
  SetAlpha(2);
  EXPECT_EQ(GetAlpha(), 1);
  SetAlpha(-1);
  EXPECT_EQ(GetAlpha(), 0);
  SetClearColor(10, 20, 30);
  SetBlend(Blend::Light);
  SetRotation(30);
  SetScale(2, 3);
  const int generation = DisplayGeneration();

  // Reopening has to undo every setting changed above and raise the generation by exactly one.
  ASSERT_TRUE(drawkit::OpenFor(GetParam()));
  EXPECT_EQ(DisplayGeneration(), generation + 1);
  GetColor(r, g, b);
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{255, 255, 255}));
  GetClearColor(r, g, b);
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{0, 0, 0}));
  EXPECT_EQ(GetAlpha(), 1);
  EXPECT_EQ(GetBlend(), Blend::Mask);
  EXPECT_EQ(GetRotation(), 0);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 1);
  EXPECT_EQ(sy, 1);
}

TEST_P(Drawing, BlendModesMeetTheBackBufferAsTheirFormulasSay) {
  SetClearColor(50, 50, 50);
  Clear();
  EXPECT_THAT(RgbAt(5, 5), Near(Rgb{50, 50, 50}));

  SetBlend(Blend::Alpha);  // source x a + destination x (1 - a)
  SetColor(250, 150, 0);
  SetAlpha(0.5f);
  DrawRect(0, 0, 10, 10);
  // At half alpha over grey 50: 250 x 0.5 + 25 = 150, 150 x 0.5 + 25 = 100 and 0 + 25 = 25.
  EXPECT_THAT(RgbAt(5, 5), Near(Rgb{150, 100, 25}));

  SetBlend(Blend::Light);  // source x a + destination
  SetColor(100, 0, 200);
  DrawRect(20, 0, 10, 10);
  // Alpha is still 0.5 from the step before, so each pass adds (50, 0, 100). Two passes over grey
  // 50 give (150, 50, 250).
  DrawRect(20, 0, 10, 10);
  EXPECT_THAT(RgbAt(25, 5), Near(Rgb{150, 50, 250}));

  SetBlend(Blend::Mask);  // drawn opaque, or not at all below half alpha
  SetColor(0, 200, 0);
  SetAlpha(0.4f);
  DrawRect(40, 0, 10, 10);
  EXPECT_THAT(RgbAt(45, 5), Near(Rgb{50, 50, 50}));
  SetAlpha(0.6f);
  DrawRect(40, 0, 10, 10);
  EXPECT_THAT(RgbAt(45, 5), Near(Rgb{0, 200, 0}));

  SetBlend(Blend::Solid);
  SetAlpha(0.1f);
  DrawRect(60, 0, 10, 10);
  // Solid ignores the alpha of 0.1, so the full green replaces the grey.
  EXPECT_THAT(RgbAt(65, 5), Near(Rgb{0, 200, 0}));
}

TEST_P(Drawing, ImagesAreTintedAndMaskBlendingDropsTexelsBelowHalfAlpha) {
  // Unfiltered 2 x 1: alpha 100 (dropped by the mask), alpha 200 (drawn opaque).
  ImagePtr image = Image::FromPixels(2, 1, {200, 200, 200, 100, 200, 100, 0, 200}, true, 0);
  SetClearColor(0, 0, 100);
  Clear();
  // Each texel becomes a 10 x 10 block: the first covers x 0 to 9 and the second x 10 to 19, and
  // the probes at 5 and 15 read their middles.
  SetScale(10, 10);
  SetBlend(Blend::Mask);
  DrawImage(*image, 0, 0);
  EXPECT_THAT(RgbAt(5, 5), Near(Rgb{0, 0, 100}));
  EXPECT_THAT(RgbAt(15, 5), Near(Rgb{200, 100, 0}));

  SetBlend(Blend::Alpha);
  SetColor(255, 0, 255);
  DrawImage(*image, 0, 20);
  EXPECT_THAT(RgbAt(15, 25), Near(Rgb{157, 0, 22}));  // 200 x 200/255 tinted, over the blue

  SetBlend(Blend::Solid);  // alpha ignored: even the faint texel shows
  SetColor(255, 255, 255);
  DrawImage(*image, 0, 40);
  EXPECT_THAT(RgbAt(5, 45), Near(Rgb{200, 200, 200}));
}

TEST_P(Drawing, RotationAndScaleTurnShapesAboutTheirStartButNotPoints) {
  SetBlend(Blend::Solid);
  // The 20 pixel width now runs down and the 10 pixel height runs left, covering x 90..100 and y
  // 100..120. So (95, 115) is lit, while (105, 105), inside the unturned rectangle, stays black.
  SetRotation(90);  // a 20 x 10 rectangle turned clockwise about its top left
  DrawRect(100, 100, 20, 10);
  EXPECT_THAT(RgbAt(95, 115), Near(Rgb{255, 255, 255}));
  EXPECT_THAT(RgbAt(105, 105), Near(Rgb{0, 0, 0}));

  SetRotation(0);
  SetScale(2, 2);
  DrawRect(200, 200, 10, 10);
  EXPECT_THAT(RgbAt(218, 218), Near(Rgb{255, 255, 255}));
  DrawLine(300, 300, 305, 300);  // becomes 300..310
  EXPECT_THAT(RgbAt(309, 300), Near(Rgb{255, 255, 255}));

  SetRotation(45);
  SetScale(3, 3);
  // A point stays a single pixel whatever the rotation and scale, so its neighbours have to stay
  // black.
  Plot(400, 400);
  EXPECT_THAT(RgbAt(400, 400), Near(Rgb{255, 255, 255}));
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{401, 400}, {400, 401}, {399, 400}, {401, 401}}) {
    EXPECT_THAT(RgbAt(x, y), Near(Rgb{0, 0, 0})) << x << "," << y;
  }
}

TEST_P(Drawing, LinesCoverTheirEndsUnlessTheLastPixelIsLeftOut) {
  SetBlend(Blend::Solid);
  DrawLine(10, 50, 20, 50);
  // With false as the last argument the end pixel is left out: x = 19 is lit and x = 20 is not.
  DrawLine(10, 60, 20, 60, false);
  DrawLine(30, 50, 30, 58);
  EXPECT_THAT(RgbAt(10, 50), Near(Rgb{255, 255, 255}));
  EXPECT_THAT(RgbAt(20, 50), Near(Rgb{255, 255, 255}));
  EXPECT_THAT(RgbAt(21, 50), Near(Rgb{0, 0, 0}));
  EXPECT_THAT(RgbAt(19, 60), Near(Rgb{255, 255, 255}));
  EXPECT_THAT(RgbAt(20, 60), Near(Rgb{0, 0, 0}));
  EXPECT_THAT(RgbAt(30, 58), Near(Rgb{255, 255, 255}));
  EXPECT_THAT(RgbAt(30, 49), Near(Rgb{0, 0, 0}));
  EXPECT_THAT(RgbAt(31, 54), Near(Rgb{0, 0, 0})) << "one pixel wide";
  EXPECT_THAT(RgbAt(29, 54), Near(Rgb{0, 0, 0})) << "one pixel wide";
}

TEST_P(Drawing, ReadBackIsTopRowFirstAndImagesOutliveTheirDisplay) {
  ImagePtr image = Image::FromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), true, 0);
  SetBlend(Blend::Solid);
  SetColor(10, 200, 30);
  DrawImage(*image, 0, 0);
  // Reads a column one pixel wide, so row y starts at byte y x 4 and its green is at y x 4 + 1.
  // The image is 4 pixels high at the top, so green is 200 in the first row and 0 in the last.
  const std::vector<uint8_t> rows = ReadPixels(0, 0, 1, kSceneHeight);
  EXPECT_EQ(rows[1], 200);
  EXPECT_EQ(rows[(kSceneHeight - 1) * 4 + 1], 0);
  EXPECT_EQ(rows[3], 255);

  // The next display (the other back end, where there is one) remakes the texture.
  const Driver other = GetParam() == Driver::OpenGL || !DriverAvailable(Driver::OpenGL) ? Driver::Renderer2D
                                                                                        : Driver::OpenGL;
  ASSERT_TRUE(drawkit::OpenFor(other));
  Clear();
  SetBlend(Blend::Solid);
  SetColor(10, 200, 30);
  DrawImage(*image, 8, 8);
  EXPECT_THAT(RgbAt(9, 9), Near(Rgb{10, 200, 30}));
}

// A strip's frames share one texture; a frame must still sample like an image
// of its own, edges included, when scaled and filtered.
TEST_P(Drawing, StripFramesDrawLikeImagesOfTheirOwn) {
  const int w = 5, h = 3, frames = 4;
  std::vector<uint8_t> all;
  for (int f = 0; f < frames; ++f) {
    const auto frame = drawkit::Pixels(w, h, [f](int x, int y) {
      // The terms keep every channel within 0..255 for these sizes (red peaks at 60 x 3 + 4 x 9 =
      // 216) and make neighbouring frames differ, so colour bleeding in from the next frame would
      // show.
      return std::array<int, 4>{60 * f + x * 9, 255 - y * 40, (x + y + f) * 20, 255};
    });
    all.insert(all.end(), frame.begin(), frame.end());
  }
  ImagePtr strip = Image::FromPixels(w, h, all, false);
  // Cuts out frame 2 alone. A frame takes 5 x 3 x 4 = 60 bytes, so this copies bytes 120 up to
  // 180.
  ImagePtr single = Image::FromPixels(w, h, std::vector<uint8_t>(all.begin() + w * h * 4 * 2, all.begin() + w * h * 4 * 3), false);
  ASSERT_EQ(strip->Frames(), frames);
  SetBlend(Blend::Alpha);
  SetScale(7.3f, 9.1f);
  SetRotation(12);
  DrawImage(*strip, 100, 100, 2);
  DrawImage(*single, 300, 100);
  // The two draws are 200 pixels apart and so are the two windows, so equal offsets in a and b
  // show the same part of the picture. Each window starts 20 pixels before its image to take in
  // the rotated edges.
  const auto a = ReadPixels(80, 80, 80, 80), b = ReadPixels(280, 80, 80, 80);
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(a[i] - b[i]));
  EXPECT_LE(worst, 2);
}

TEST_P(Drawing, ALineOfTextIsOneBatchOnTheFontsAtlas) {
  const char* file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  ASSERT_TRUE(std::filesystem::exists(file));
  auto font = ImageFont::Load(file, 16, false);
  ASSERT_TRUE(font);
  SetImageFont(font.get());
  SetBlend(Blend::Alpha);
  DrawText(u"warm-up", 0, 0);  // glyphs made, atlas sent
  // Sends the warm-up text now, so that its batch is not counted in the difference below.
  detail::FlushBatch();
  const uint64_t before = detail::BatchesDrawn();
  for (int i = 0; i < 5; ++i) {
    // The colour changes between draws of the same atlas, and the five lines must still share one
    // batch. A colour change that forced a flush would raise the count.
    SetColor(i * 50, 0, 0);
    DrawText(u"warm up", 10.0f + i, 100);
  }
  detail::FlushBatch();
  EXPECT_EQ(detail::BatchesDrawn() - before, 1u);
  // The font was handed over as a raw pointer and dies with this test, so it is unset while it
  // still exists.
  SetImageFont(nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, Drawing, ::testing::Values(Driver::Renderer2D, Driver::OpenGL),
                         [](const auto& info) { return info.param == Driver::OpenGL ? "OpenGL" : "Renderer2D"; });

}  // namespace
}  // namespace platform
