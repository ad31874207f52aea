// One reference scene drawn through both display back ends must give the same
// picture: every drawing feature the game uses is in it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "DrawTestKit.h"
#include "platform/Font.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace platform {
namespace {

// The scene's text depends on this file, and the first test asserts that it exists before
// rendering anything.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Holds everything the scene draws with. It is made anew for each display and has to be gone
// before that display closes.
struct SceneAssets {
  ImagePtr background, glow, strip, tile, spark, masked;
  std::unique_ptr<ImageFont> hardFont, smoothFont;
};

// Call it with the display already open. The sheet, tile and masked images go through PNG files so
// that loading from disk is covered too; the others are made straight from pixels.
SceneAssets MakeAssets(const drawkit::ScratchFolder& folder) {
  SceneAssets a;
  // Images whose every texel differs, so a misplaced sample shows.
  a.background = Image::FromPixels(256, 192, drawkit::Pixels(256, 192, [](int x, int y) {
    return std::array<int, 4>{x, y, (x * y) & 255, 255};
  }), false);
  a.glow = Image::FromPixels(64, 64, drawkit::Pixels(64, 64, [](int x, int y) {
    // Distance from the centre of the 64-pixel square, with 1 at its edge. Alpha falls off in a
    // straight line: at (31, 31) d is about 0.022, giving 249, and the corners are fully
    // transparent.
    const double d = std::hypot(x - 31.5, y - 31.5) / 32.0;
    return std::array<int, 4>{255, 200 - x, 40 + y * 3, d >= 1 ? 0 : static_cast<int>(255 * (1 - d))};
  }), true);
  // A sheet of 4 x 2 cells of 32 x 32, each its own colour.
  const std::string sheet = folder.WritePng("sheet.png", 128, 64, drawkit::Pixels(128, 64, [](int x, int y) {
    // Cells count row by row from 0 to 7, so (40, 40) lies in cell 5 with red 150 and green 105.
    // The top four rows of each cell are transparent, which makes a vertical slip visible.
    const int cell = (y / 32) * 4 + x / 32;
    return std::array<int, 4>{cell * 30, 255 - cell * 30, (x % 32) * 8, (y % 32) < 4 ? 0 : 255};
  }), true);
  a.strip = Image::LoadStrip(sheet, 32, 32, 0, 8);
  const std::string tile = folder.WritePng("tile.png", 102, 118, drawkit::Pixels(102, 118, [](int x, int y) {
    // A six-sided outline that is widest in the middle: row 59 is filled less than 51 pixels
    // either side of the centre, row 0 less than 36.
    const bool inside = std::abs(x - 51) * 118 + std::abs(y - 59) * 30 < 51 * 118;
    return std::array<int, 4>{(x * 5) & 255, 120, (y * 2) & 255, inside ? 255 : 0};
  }), true);
  a.tile = Image::Load(tile);
  a.tile->MidHandle();
  a.spark = Image::FromPixels(32, 32, drawkit::Pixels(32, 32, [](int x, int y) {
    // Squaring makes the spark fade faster than the glow: halfway out its alpha is 63 rather than
    // 127. The texels are pure white, so the draw colour alone sets the tint.
    const double d = std::hypot(x - 15.5, y - 15.5) / 16.0;
    return std::array<int, 4>{255, 255, 255, d >= 1 ? 0 : static_cast<int>(255 * (1 - d) * (1 - d))};
  }), true, kImageFiltered | kImageMipmapped);
  a.spark->MidHandle();
  // No alpha of its own: black turns transparent.
  const std::string masked = folder.WritePng("masked.png", 40, 40, drawkit::Pixels(40, 40, [](int x, int y) {
    // The ring lies between radii 10 and 18. The rest is opaque black, which the loader has to
    // turn transparent.
    const bool ring = std::abs(std::hypot(x - 20, y - 20) - 14) < 4;
    return ring ? std::array<int, 4>{250, 250, 60, 255} : std::array<int, 4>{0, 0, 0, 255};
  }), false);
  a.masked = Image::Load(masked);
  a.hardFont = ImageFont::Load(kFontFile, 20, false);
  a.smoothFont = ImageFont::Load(kFontFile, 12, true);
  return a;
}

// Blend, colour, alpha, scale and rotation stay in force until changed, so each section sets what
// it needs and puts rotation and scale back. Moving or dropping a reset changes the sections after
// it.
void DrawReferenceScene(const SceneAssets& a) {
  SetClearColor(20, 30, 60);
  Clear();
  SetBlend(Blend::Solid);
  SetScale(4, 4);
  // At four times its size the background covers 1024 x 768 pixels and gives the later blends
  // varied colours to mix with.
  DrawImage(*a.background, 0, 0);
  SetScale(1, 1);

  SetBlend(Blend::Alpha);
  for (int i = 0; i < 6; ++i) {
    SetColor(255, 255 - i * 40, 128 + i * 20);
    SetAlpha(0.3f + i * 0.12f);
    DrawImage(*a.glow, 40.0f + i * 70, 60);
  }
  SetColor(255, 255, 255);
  SetAlpha(1);
  for (int f = 0; f < a.strip->Frames(); ++f) DrawImage(*a.strip, 40.0f + f * 40, 160, f);

  // Rotation and scale about the mid handle.
  SetRotation(30);
  // Unequal scales combined with a turn give different shapes depending on which is applied first,
  // so both back ends must use the same order.
  SetScale(1.5f, 0.75f);
  DrawImage(*a.tile, 600, 140);
  SetRotation(-45);
  SetScale(0.5f, 0.5f);
  DrawImage(*a.tile, 800, 140);
  SetRotation(0);
  SetScale(1, 1);

  SetBlend(Blend::Light);
  // Sparks 30 pixels apart and 32 to 80 wide overlap their neighbours, so small differences in
  // blending can add up.
  for (int i = 0; i < 40; ++i) {
    SetColor(255, 80 + i * 4, 40);
    SetAlpha(0.5f + (i % 5) * 0.1f);
    const float s = 1.0f + (i % 4) * 0.5f;
    SetScale(s, s);
    DrawImage(*a.spark, 80.0f + (i % 10) * 30, 300.0f + (i / 10) * 30);
  }
  SetScale(1, 1);

  SetBlend(Blend::Mask);
  SetColor(255, 255, 255);
  SetAlpha(1);
  DrawImage(*a.masked, 500, 280);
  // The glow's graded alpha shows whether both back ends cut a masked image at the same level.
  DrawImage(*a.glow, 560, 270);

  SetBlend(Blend::Alpha);
  SetColor(200, 40, 40);
  SetAlpha(0.6f);
  DrawRect(650, 280, 120, 50);
  SetRotation(20);
  DrawRect(820, 280, 100, 40);
  SetRotation(0);
  SetColor(40, 220, 90);
  SetAlpha(1);
  DrawLine(400, 420, 700, 430);
  DrawLine(400, 440, 400, 520);
  DrawLine(420, 440, 520, 540, false);
  SetRotation(15);
  SetScale(2, 2);
  DrawLine(600, 460, 700, 460);
  SetRotation(0);
  SetScale(1, 1);
  SetColor(255, 255, 0);
  // Single points have no soft edge to hide behind: one that lands a pixel off leaves two wrong
  // pixels.
  for (int i = 0; i < 50; ++i) Plot(800.0f + i * 3, 460.0f + (i % 7) * 5);

  // Outlined labels, the way the text renderer draws them.
  const String label = u"Kelvara \u00c9t\u00e9 \u2013 W\u00f6rter 123";
  for (ImageFont* font : {a.hardFont.get(), a.smoothFont.get()}) {
    SetImageFont(font);
    const float y = font == a.hardFont.get() ? 600.0f : 650.0f;
    SetColor(0, 0, 0);
    SetAlpha(0.75f);
    // Four translucent black copies, each one pixel off, form the outline. They must come before
    // the white text, which covers their middle.
    for (const auto& d : {std::array<float, 2>{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) DrawText(label, 100 + d[0], y + d[1]);
    SetColor(255, 255, 255);
    SetAlpha(1);
    DrawText(label, 100, y);
  }
  SetRotation(10);
  SetScale(1.5f, 1.5f);
  DrawText(u"Turned text", 600, 600);
  SetRotation(0);
  SetScale(1, 1);
  // The fonts belong to the assets and are destroyed soon after this call, so the current font
  // must not go on pointing at one of them.
  SetImageFont(nullptr);
}

struct Difference {
  int maxChannel = 0;
  int pixelsOver = 0;  // pixels with a channel off by more than the tolerance
};

// Both buffers must have the same size, in whole RGBA pixels; callers assert that first. Alpha is
// left out. A pixel counts once by its worst channel: with tolerance 2, differences of 1, 3 and 0
// make it one pixel over.
Difference Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int tolerance) {
  Difference d;
  for (size_t i = 0; i < a.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a[i + c] - b[i + c]));
    d.maxChannel = std::max(d.maxChannel, worst);
    if (worst > tolerance) ++d.pixelsOver;
  }
  return d;
}

std::vector<uint8_t> RenderThrough(Driver driver, const drawkit::ScratchFolder& folder,
                                   const char* renderDriver = nullptr) {
  // The hint must be set before the display opens to have any effect. It is reset even when
  // opening fails, so the next rendering does not inherit the choice.
  if (renderDriver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver);
  const bool opened = drawkit::OpenFor(driver);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  if (!opened) return {};
  std::vector<uint8_t> pixels;
  {
    // The inner block destroys the images and fonts while their display is still open. The pixels
    // are copied out before that and outlive both.
    SceneAssets assets = MakeAssets(folder);
    DrawReferenceScene(assets);
    pixels = drawkit::Scene();
  }
  CloseDisplay();
  return pixels;
}

void KeepForLooking(const drawkit::ScratchFolder&, const std::vector<uint8_t>& pixels, const char* name) {
  // Pictures are kept only when the variable names a folder, which must already exist because the
  // stream does not create one.
  const char* dir = std::getenv("KELVARA_KEEP_PICTURES");
  if (!dir) return;
  const auto png = detail::EncodePng(pixels.data(), kSceneWidth, kSceneHeight, false);
  std::ofstream((std::filesystem::path(dir) / name).string(), std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

TEST(DisplayBackends, DrawTheReferenceSceneAlike) {
  if (!DriverAvailable(Driver::OpenGL)) GTEST_SKIP() << "no OpenGL context on this machine";
  ASSERT_TRUE(std::filesystem::exists(kFontFile));
  drawkit::ScratchFolder folder;
  const std::vector<uint8_t> sdl = RenderThrough(Driver::Renderer2D, folder);
  const std::vector<uint8_t> gl = RenderThrough(Driver::OpenGL, folder);
  ASSERT_EQ(sdl.size(), gl.size());
  // Two failed renderings are both empty and pass the size check, so this catches the case where
  // nothing was drawn.
  ASSERT_FALSE(sdl.empty());
  KeepForLooking(folder, sdl, "scene_renderer2d.png");
  KeepForLooking(folder, gl, "scene_opengl.png");
  const Difference d = Compare(sdl, gl, 2);
  // One pixel in ten thousand may differ by more than 2, which leaves room for rounding along
  // edges but not for a misplaced shape.
  EXPECT_LE(d.pixelsOver, kSceneWidth * kSceneHeight / 10000) << "largest channel difference " << d.maxChannel;
}

// Where no OpenGL exists the 2D renderer runs on SDL's software rasteriser,
// whose edge rules and rotated sampling are its own: the same picture up to
// the outlines of turned and scaled shapes.
TEST(DisplayBackends, SoftwareRendererDrawsTheSameScene) {
  if (!DriverAvailable(Driver::OpenGL)) GTEST_SKIP() << "no OpenGL context to compare with";
  drawkit::ScratchFolder folder;
  const std::vector<uint8_t> software = RenderThrough(Driver::Renderer2D, folder, "software");
  const std::vector<uint8_t> gl = RenderThrough(Driver::OpenGL, folder);
  ASSERT_EQ(software.size(), gl.size());
  KeepForLooking(folder, software, "scene_software.png");
  ASSERT_FALSE(software.empty());
  // Looser than the comparison above: channels may differ by 16, and up to half a percent of the
  // pixels may go beyond that.
  const Difference d = Compare(software, gl, 16);
  EXPECT_LT(d.pixelsOver, kSceneWidth * kSceneHeight / 200) << "more than the edges differ";
}

}  // namespace
}  // namespace platform
