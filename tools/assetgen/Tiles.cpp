// The tile strip: 30 frames of 102 x 118 in two rows of fifteen. Row one
// holds the two markers and the yang tiles, row two the yin tiles, so a
// frame number is kind + 15 for yin and + 5 for a two-point element.
#include <cmath>
#include <cstring>

#include "assetgen/Canvas.h"
#include "assetgen/ElementArt.h"
#include "assetgen/Images.h"

namespace assetgen {
namespace {

constexpr int kCellW = 102, kCellH = 118, kColumns = 15;
constexpr double kHalfW = 51, kHalfH = 59;

struct Look {
  unsigned rimLight, rimDark, faceCentre, faceEdge, bevelLight, bevelDark;
};
const Look kYang{0xd8b470, 0x7a5424, 0xfffcf2, 0xe6d7b4, 0xffffff, 0x8a6a3a};
const Look kYin{0xa8aebc, 0x3c404c, 0x3a3e4a, 0x14161c, 0x8890a4, 0x000000};

void FrameOrigin(int frame, double& x, double& y) {
  x = (frame % kColumns) * kCellW;
  y = (frame / kColumns) * kCellH;
}

void Face(cairo_t* cr, double cx, double cy, const Look& look) {
  // Rim.
  HexagonPath(cr, cx, cy, kHalfW + 0.5, kHalfH + 0.5);
  cairo_pattern_t* rim = cairo_pattern_create_linear(cx, cy - kHalfH, cx, cy + kHalfH);
  auto stop = [](cairo_pattern_t* p, double at, unsigned c) {
    cairo_pattern_add_color_stop_rgb(p, at, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
  };
  stop(rim, 0, look.rimLight);
  stop(rim, 1, look.rimDark);
  cairo_set_source(cr, rim);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  // Face.
  HexagonPath(cr, cx, cy, kHalfW - 5, kHalfH - 5.8);
  cairo_pattern_t* face = cairo_pattern_create_radial(cx - 10, cy - 16, 4, cx, cy, kHalfH);
  stop(face, 0, look.faceCentre);
  stop(face, 1, look.faceEdge);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  // Bevel: light along the upper edges, shade along the lower ones.
  const double w = kHalfW - 5, h = kHalfH - 5.8;
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, cx - w, cy + h / 2);
  cairo_line_to(cr, cx - w, cy - h / 2);
  cairo_line_to(cr, cx, cy - h);
  cairo_line_to(cr, cx + w, cy - h / 2);
  SetRgb(cr, look.bevelLight, 0.6);
  cairo_stroke(cr);
  cairo_move_to(cr, cx + w, cy - h / 2);
  cairo_line_to(cr, cx + w, cy + h / 2);
  cairo_line_to(cr, cx, cy + h);
  cairo_line_to(cr, cx - w, cy + h / 2);
  SetRgb(cr, look.bevelDark, 0.45);
  cairo_stroke(cr);
}

void PointsBadge(cairo_t* cr, double cx, double cy, int points, bool yin) {
  cairo_arc(cr, cx, cy, 10.5, 0, 2 * M_PI);
  SetRgb(cr, yin ? 0xf4ecd8 : 0x23252e);
  cairo_fill_preserve(cr);
  SetRgb(cr, yin ? 0x8a8f9c : 0xb08a4a);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  SetFont(cr, 16);
  const std::string text = std::to_string(points);
  FillText(cr, text, cx, cy + 6, 0.5, yin ? 0.1 : 1, yin ? 0.1 : 0.97, yin ? 0.12 : 0.9);
}

void TileFrame(cairo_t* cr, int frame) {
  double x, y;
  FrameOrigin(frame, x, y);
  const double cx = x + kHalfW, cy = y + kHalfH;
  const bool yin = frame >= 15;
  const int kind = frame - (yin ? 15 : 0);
  Face(cr, cx, cy, yin ? kYin : kYang);
  if (kind == 2) {
    DrawWildSymbol(cr, cx, cy, 70);
  } else if (kind == 3) {
    DrawTaiji(cr, cx, cy, 28, yin ? M_PI : 0);
  } else if (kind == 4) {
    DrawMoveSymbol(cr, cx, cy, 64, yin);
  } else {
    const int element = (kind - 5) % 5;
    const int points = kind >= 10 ? 2 : 1;
    DrawElementSymbol(cr, element, cx, cy - 8, 50);
    PointsBadge(cr, cx, cy + 35, points, yin);
  }
}

void SlotMarker(cairo_t* cr) {
  // A glowing hexagon that shows where a tile may go.
  const double cx = 1 * kCellW + kHalfW, cy = kHalfH;
  HexagonPath(cr, cx, cy, kHalfW + 0.5, kHalfH + 0.5);
  SetRgb(cr, 0xfff4c8, 0.55);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    HexagonPath(cr, cx, cy, kHalfW - 3 - 3 * i, kHalfH - 3.5 - 3.5 * i);
    SetRgb(cr, 0xffffff, 0.9 - 0.3 * i);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void TransformMarker(cairo_t* cr) {
  // A round, glowing yin-yang figure that turns over a transformed tile;
  // only its lines are drawn so the tile beneath stays readable.
  const double cx = kHalfW, cy = kHalfH, r = 47;
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r - 8, cx, cy, r + 3);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0);
  cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 0.95, 0.75, 0.85);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
  cairo_arc(cr, cx, cy, r + 3, 0, 2 * M_PI);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  // The S-line and the two eyes.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - r / 2 * 0.9, r / 2 * 0.9, M_PI / 2, 3 * M_PI / 2);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy + r / 2 * 0.9, r / 2 * 0.9, M_PI / 2, -M_PI / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * M_PI);
    cairo_set_line_width(cr, pass == 0 ? 6 : 2.5);
    if (pass == 0) cairo_set_source_rgba(cr, 1, 0.85, 0.4, 0.55);
    else cairo_set_source_rgba(cr, 1, 1, 0.95, 1);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy - r * 0.45, 6, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.95);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + r * 0.45, 6, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.95);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// Makes the opaque pixels (alpha >= 128) of a frame exactly the cell
// hexagon: inside means the pixel's centre lies in the hexagon.
void ClampToHexagon(Canvas& canvas, int frame) {
  double ox, oy;
  FrameOrigin(frame, ox, oy);
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < kCellH; ++y) {
    for (int x = 0; x < kCellW; ++x) {
      std::uint32_t px;
      unsigned char* at = data + (static_cast<int>(oy) + y) * stride + (static_cast<int>(ox) + x) * 4;
      std::memcpy(&px, at, 4);
      const unsigned a = px >> 24;
      const bool inside = InsideCellHexagon(x + 0.5, y + 0.5);
      unsigned target = a;
      if (inside && a < 128) target = 128;
      if (!inside && a >= 128) target = 127;
      if (target == a) continue;
      // Premultiplied colour follows the new alpha; an empty pixel becomes
      // the tile's rim colour.
      unsigned r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
      if (a == 0) {
        r = g = b = 0x90;
      } else {
        r = r * 255 / a, g = g * 255 / a, b = b * 255 / a;
      }
      r = std::min(255u, r) * target / 255, g = std::min(255u, g) * target / 255, b = std::min(255u, b) * target / 255;
      px = (target << 24) | (r << 16) | (g << 8) | b;
      std::memcpy(at, &px, 4);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace

void DrawTile(cairo_t* cr, double cx, double cy, double scale, int frame) {
  double x, y;
  FrameOrigin(frame, x, y);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -(x + kHalfW), -(y + kHalfH));
  TileFrame(cr, frame);
  cairo_restore(cr);
}

bool InsideCellHexagon(double x, double y) {
  // Pointy-top hexagon filling the 102 x 118 cell: vertices (51, 0),
  // (102, 29.5), (102, 88.5), (51, 118), (0, 88.5), (0, 29.5).
  const double dx = std::abs(x - kHalfW), dy = std::abs(y - kHalfH);
  if (dx > kHalfW) return false;
  // Upper-right edge from (0, -59) to (51, -29.5), mirrored.
  return dy <= kHalfH - dx * (kHalfH / 2) / kHalfW;
}

Bytes TileStrip() {
  Canvas canvas(kColumns * kCellW, 2 * kCellH);
  cairo_t* cr = canvas.cr();
  TransformMarker(cr);
  SlotMarker(cr);
  for (int frame = 2; frame < 30; ++frame) {
    if (frame == 15 || frame == 16) continue;  // no tile has these frames
    TileFrame(cr, frame);
  }
  for (int frame = 1; frame < 30; ++frame) {
    if (frame != 15 && frame != 16) ClampToHexagon(canvas, frame);
  }
  return canvas.Png();
}

}  // namespace assetgen
