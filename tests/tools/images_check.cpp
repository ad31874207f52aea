// Sizes, frame layouts and alpha of the generated images, as the program
// loads them.
#include <gtest/gtest.h>
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdio>

#include "tests/support/PixelGrounds.h"
#include "tests/tools/AssetFiles.h"

namespace asset_checks {
namespace {

struct Rgb {
  int width = 0, height = 0;
  std::vector<std::uint8_t> px;
};

Rgb ReadJpeg(const std::string& rel) {
  Rgb img;
  const Bytes data = Slurp(AssetPath(rel));
  if (data.empty()) return img;
  jpeg_decompress_struct d{};
  jpeg_error_mgr err{};
  d.err = jpeg_std_error(&err);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, data.data(), data.size());
  jpeg_read_header(&d, TRUE);
  d.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d);
  img.width = static_cast<int>(d.output_width);
  img.height = static_cast<int>(d.output_height);
  img.px.resize(static_cast<std::size_t>(img.width) * img.height * 3);
  while (d.output_scanline < d.output_height) {
    JSAMPROW row = &img.px[static_cast<std::size_t>(d.output_scanline) * img.width * 3];
    jpeg_read_scanlines(&d, &row, 1);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return img;
}

struct PngSpec {
  const char* name;
  int width, height;  // 0: any
  int cellW, cellH, frames;
};

// Every PNG carries alpha, so the program's colour-key masking never
// applies and hit tests use the real shape.
TEST(Images, PngSizesFramesAndAlpha) {
  const PngSpec specs[] = {
      {"gfx/tiles.png", 0, 0, 102, 118, 30},       {"gfx/game_buttons.png", 0, 0, 30, 30, 16},
      {"gfx/mouse_pointers.png", 0, 0, 40, 43, 2}, {"gfx/bg_overlay.png", 1024, 768, 0, 0, 1},
      {"gfx/bg_overlay_solitaire.png", 1024, 768, 0, 0, 1},
      {"gfx/score_overlay.png", 1024, 768, 0, 0, 1}, {"gfx/score_overlay_solitaire.png", 1024, 768, 0, 0, 1},
      {"gfx/help_1.png", 1024, 768, 0, 0, 1},
      {"gfx/help_2.png", 1024, 768, 0, 0, 1},      {"gfx/help_3.png", 1024, 768, 0, 0, 1},
      {"gfx/help_4.png", 1024, 768, 0, 0, 1},      {"gfx/menu_options.png", 0, 0, 0, 0, 1},
      {"gfx/logo_orvel.png", 0, 0, 0, 0, 1},       {"gfx/spark.png", 0, 0, 0, 0, 1},
      {"gfx/arrow.png", 0, 0, 0, 0, 1},            {"gfx/score_symbols.png", 0, 0, 0, 0, 1},
  };
  for (const PngSpec& s : specs) {
    SCOPED_TRACE(s.name);
    const Rgba img = ReadPng(s.name);
    ASSERT_GT(img.width, 0);
    EXPECT_TRUE(img.hasAlpha);
    if (s.width) {
      EXPECT_EQ(img.width, s.width);
      EXPECT_EQ(img.height, s.height);
    }
    if (s.cellW) {
      EXPECT_EQ(img.width % s.cellW, 0);
      EXPECT_EQ(img.height % s.cellH, 0);
      EXPECT_EQ((img.width / s.cellW) * (img.height / s.cellH), s.frames);
    }
  }
}

// Frame 2 of the tile strip is the click shape of every board cell and hand
// tile: its opaque pixels must be exactly the cell hexagon, whose vertices
// are (51, 0), (102, 29.5), (102, 88.5), (51, 118), (0, 88.5), (0, 29.5).
TEST(Images, TileClickShapeIsExactlyTheCellHexagon) {
  const Rgba img = ReadPng("gfx/tiles.png");
  ASSERT_GT(img.width, 0);
  const int columns = img.width / 102;
  const int ox = (2 % columns) * 102, oy = (2 / columns) * 118;
  int wrong = 0;
  for (int y = 0; y < 118; ++y) {
    for (int x = 0; x < 102; ++x) {
      const double dx = std::abs(x + 0.5 - 51), dy = std::abs(y + 0.5 - 59);
      const bool inside = dx <= 51 && dy <= 59 - dx * 29.5 / 51;
      if ((img.Alpha(ox + x, oy + y) >= 128) != inside) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Images, ButtonsShareTheirClickShapeWithTheChatToggle) {
  const Rgba img = ReadPng("gfx/game_buttons.png");
  ASSERT_EQ(img.width, 240);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      EXPECT_EQ(img.Alpha(3 * 30 + x, y) >= 128, img.Alpha(4 * 30 + x, y) >= 128) << x << "," << y;
    }
  }
}

TEST(Images, PointerHotSpotIsOnThePointer) {
  const Rgba img = ReadPng("gfx/mouse_pointers.png");
  ASSERT_EQ(img.height, 43);
  for (int frame = 0; frame < 2; ++frame) EXPECT_GE(img.Alpha(frame * 40 + 21, 5), 128);
}

// Exact black and exact magenta would be keyed out by the program's mask.
TEST(Images, JpegsHoldNoMaskColour) {
  std::vector<std::string> names{"gfx/bg_menu.jpg",   "gfx/bg_circle.jpg", "gfx/dialogue.jpg",
                                 "gfx/bg_dragon.jpg", "gfx/bg_snake.jpg",  "gfx/bg_tiger.jpg",
                                 "gfx/bg_solitaire.jpg", "gfx/logo_kelvara.jpg"};
  if (KELVARA_PUBLISHER_EDITION) names.push_back("gfx/logo_zarvik.jpg");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Rgb img = ReadJpeg(name);
    ASSERT_GT(img.width, 0);
    int masked = 0;
    for (std::size_t i = 0; i < img.px.size(); i += 3) {
      const std::uint8_t r = img.px[i], g = img.px[i + 1], b = img.px[i + 2];
      if ((r == 0 && g == 0 && b == 0) || (r == 255 && g == 0 && b == 255)) ++masked;
    }
    EXPECT_EQ(masked, 0);
    const bool fullScreen = name.find("/bg_") != std::string::npos;
    if (fullScreen) {
      EXPECT_EQ(img.width, 1024);
      EXPECT_EQ(img.height, 768);
    }
  }
}

// The box of the pixels at least this opaque.
struct Box {
  int left, top, right, bottom;
};
Box OpaqueBox(const Rgba& img, int minAlpha) {
  Box box{img.width, img.height, -1, -1};
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      if (img.Alpha(x, y) < minAlpha) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

// Both are drawn centred on a point: the splash centres the maker's logo on
// the screen, the tutorial centres the arrow on what it shows.
TEST(Images, TheLogoStandsInTheMiddleAndTheArrowTipsAtItsCentre) {
  const Rgba logo = ReadPng("gfx/logo_orvel.png");
  const Box art = OpaqueBox(logo, 32);
  ASSERT_LE(art.left, art.right);
  EXPECT_LE(std::abs(art.left - (logo.width - 1 - art.right)), 2) << art.left << " " << art.right;
  EXPECT_LE(std::abs(art.top - (logo.height - 1 - art.bottom)), 2) << art.top << " " << art.bottom;

  const Rgba arrow = ReadPng("gfx/arrow.png");
  const int cx = arrow.width / 2, cy = arrow.height / 2;
  const Box body = OpaqueBox(arrow, 128);
  EXPECT_GE(body.left, cx - 2) << "nothing of the arrow left of its tip";
  EXPECT_LE(body.bottom, cy + 10) << "nothing of the arrow much below its tip";
  EXPECT_GT(body.right, cx + 20) << "the body reaches away to the right";
  EXPECT_LT(body.top, cy - 8) << "and up";
  bool tipNearCentre = false;
  for (int y = cy - 8; y <= cy + 8; ++y) {
    for (int x = cx - 8; x <= cx + 8; ++x) tipNearCentre |= arrow.Alpha(x, y) >= 128;
  }
  EXPECT_TRUE(tipNearCentre) << "the tip stands beside the centre";

  // Long, with a head broader than its shaft, so that a new player sees it.
  // Distances along the way it points and at right angles to it.
  const double n = std::hypot(54.0, 64.0);
  double tip = -1e9, back = 1e9;
  for (int y = 0; y < arrow.height; ++y) {
    for (int x = 0; x < arrow.width; ++x) {
      if (arrow.Alpha(x, y) < 128) continue;
      tip = std::max(tip, (-54.0 * x + 64.0 * y) / n);
      back = std::min(back, (-54.0 * x + 64.0 * y) / n);
    }
  }
  EXPECT_GE(tip - back, 45) << "the arrow's length";
  // How far across the arrow reaches between two distances behind its tip.
  const auto span = [&](double from, double to) {
    double lo = 1e9, hi = -1e9;
    for (int y = 0; y < arrow.height; ++y) {
      for (int x = 0; x < arrow.width; ++x) {
        const double behind = tip - (-54.0 * x + 64.0 * y) / n, across = (64.0 * x + 54.0 * y) / n;
        if (arrow.Alpha(x, y) < 128 || behind < from || behind > to) continue;
        lo = std::min(lo, across), hi = std::max(hi, across);
      }
    }
    return hi - lo;
  };
  const double head = span(0, 10), shaft = span(15, 40);
  EXPECT_GE(head, 10.5) << "the head's breadth";
  EXPECT_GE(shaft, 5.5) << "the shaft's breadth";
  EXPECT_GE(head, shaft + 4) << "the head stands out from the shaft";
}

grounds::Rgb PixelAt(const Rgba& img, int x, int y) { return grounds::PixelAt(img.px, img.width, x, y); }

// The console's lacquer where the game writes nothing: below yin's row of
// scores, left of its first figures.
grounds::Rgb ConsoleGround(const Rgba& overlay) { return PixelAt(overlay, 600, 145); }

TEST(Images, TheHelpsScorePictureIsTheConsolesScoreArea) {
  const Rgba overlay = ReadPng("gfx/bg_overlay.png"), page = ReadPng("gfx/help_4.png");
  ASSERT_EQ(overlay.width, 1024);
  ASSERT_EQ(page.width, 1024);
  const grounds::Rgb console = ConsoleGround(overlay);
  grounds::ExpectTheConsolesScoreArea(grounds::FindScorePicture(page.px, page.width, page.height, console),
                                      console);
}

// Solitaire draws no score area: its console is the others' without the
// frame for one, and nothing else of the two differs.
TEST(Images, SolitairesConsoleIsTheConsoleWithoutTheScoreFrame) {
  const Rgba console = ReadPng("gfx/bg_overlay.png"), solitaire = ReadPng("gfx/bg_overlay_solitaire.png");
  ASSERT_EQ(console.width, 1024);
  ASSERT_EQ(solitaire.width, 1024);
  ASSERT_EQ(solitaire.height, console.height);
  const grounds::Rgb ground = ConsoleGround(console);
  // The console right of the hand, inside its gold line.
  constexpr int kLeft = 500, kTop = 12, kRight = 955, kBottom = 148;
  int elsewhere = 0, framed = 0, bare = 0;
  for (int y = 0; y < console.height; ++y) {
    for (int x = 0; x < console.width; ++x) {
      const bool scoreHalf = x >= kLeft && x <= kRight && y >= kTop && y <= kBottom;
      if (!scoreHalf) {
        const std::size_t i = (static_cast<std::size_t>(y) * console.width + x) * 4;
        elsewhere += !std::equal(&console.px[i], &console.px[i] + 4, &solitaire.px[i]);
        continue;
      }
      framed += !(PixelAt(console, x, y) == ground);
      bare += PixelAt(solitaire, x, y) == ground && solitaire.Alpha(x, y) == 255;
    }
  }
  EXPECT_EQ(elsewhere, 0) << "the rest of the console and the board are the same";
  EXPECT_GT(framed, 400) << "the other styles' console frames its score area";
  EXPECT_EQ(bare, (kRight - kLeft + 1) * (kBottom - kTop + 1)) << "Solitaire's is bare lacquer";
}

// The Solitaire tally's two lines are centred on x 512 with their tops at
// y 300 and 500; the duration of a game of thousands of minutes takes some
// 560 pixels.
TEST(Images, SolitairesTallyStandsOnTheTablesPlate) {
  const Rgba table = ReadPng("gfx/score_overlay.png"), tally = ReadPng("gfx/score_overlay_solitaire.png");
  const Rgba console = ReadPng("gfx/bg_overlay.png");
  ASSERT_EQ(table.width, 1024);
  ASSERT_EQ(tally.width, 1024);
  ASSERT_EQ(console.width, 1024);
  // Below the table, left of the duration.
  const grounds::Rgb plate = PixelAt(table, 300, 600);
  EXPECT_EQ(plate, ConsoleGround(console)) << "the table's plate is the console's lacquer";
  for (int top : {300, 500}) {
    int off = 0;
    for (int y = top - 4; y <= top + 27; ++y) {
      for (int x = 512 - 285; x <= 512 + 285; ++x) {
        off += !(PixelAt(tally, x, y) == plate) || tally.Alpha(x, y) != 255;
      }
    }
    EXPECT_EQ(off, 0) << "behind the line at y " << top;
  }
}

// The lesson's panel stands at (20, 500) on the event ticker's rail: below
// the panel the rail reaches as far right as the panel does, and beside it
// nothing of the rail passes the panel's edge.
TEST(Images, TheTickerRailEndsWhereTheLessonPanelDoes) {
  const Rgb panel = ReadJpeg("gfx/dialogue.jpg");
  ASSERT_GT(panel.width, 0);
  const int edge = 20 + panel.width, below = 500 + panel.height;
  for (const char* name : {"gfx/bg_overlay.png", "gfx/bg_overlay_solitaire.png"}) {
    SCOPED_TRACE(name);
    const Rgba overlay = ReadPng(name);
    ASSERT_EQ(overlay.height, 768);
    int beyond = 0, short_ = 0;
    for (int y = 736; y < overlay.height; ++y) {
      for (int x = edge; x < edge + 20; ++x) beyond += overlay.Alpha(x, y) >= 128;
      if (y >= below) short_ += overlay.Alpha(edge - 1, y) < 128;
    }
    EXPECT_EQ(beyond, 0) << "the rail passes the panel's right edge";
    EXPECT_EQ(short_, 0) << "the rail stops short of the panel's right edge";
  }
}

TEST(Images, PanelAndLogosFitWhereTheyAreDrawn) {
  const Rgb panel = ReadJpeg("gfx/dialogue.jpg");
  // Buttons at +350, +210 must fit; a panel at (592, 500) must stay on screen.
  EXPECT_TRUE(panel.width >= 400 && panel.width <= 432) << panel.width;
  EXPECT_TRUE(panel.height >= 235 && panel.height <= 268) << panel.height;
  EXPECT_LE(ReadJpeg("gfx/logo_kelvara.jpg").height, 520);
  EXPECT_EQ(std::filesystem::exists(AssetPath("gfx/logo_zarvik.jpg")), static_cast<bool>(KELVARA_PUBLISHER_EDITION));
}

}  // namespace
}  // namespace asset_checks
