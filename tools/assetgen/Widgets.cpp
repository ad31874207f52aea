// Small interface images: game buttons, mouse pointers, the pointer arrow,
// the spark, the score symbols and the two panels.
#include <algorithm>
#include <cmath>

#include "assetgen/Canvas.h"
#include "assetgen/ElementArt.h"
#include "assetgen/Images.h"
#include "assetgen/Texture.h"

namespace assetgen {
namespace {

constexpr int kPanelImageWidth = 520, kPanelImageHeight = 660, kPanelLeft = 36;
// The image's top lies at screen y 222; the plate ends 6 pixels above the
// screen's bottom edge.
constexpr int kPanelPlateBottom = 768 - 222 - 6;

void ButtonIcon(cairo_t* cr, int icon, double cx, double cy, unsigned ink) {
  SetRgb(cr, ink);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (icon) {
    case 0:  // main menu: a house
      cairo_move_to(cr, cx - 8, cy - 0.5);
      cairo_line_to(cr, cx, cy - 8);
      cairo_line_to(cr, cx + 8, cy - 0.5);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx - 5.5, cy - 1.5, 11, 9);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx - 1.5, cy + 2.5, 3, 5);
      cairo_fill(cr);
      break;
    case 1:  // placement slots: three little cells
      for (auto [dx, dy] : {std::pair{-4.6, -3.8}, {4.6, -3.8}, {0.0, 4.2}}) {
        HexagonPath(cr, cx + dx, cy + dy, 4.2, 4.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
      }
      break;
    case 2:  // last move: a cell with a spark in it
      HexagonPath(cr, cx, cy, 8.5, 9.8);
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
      for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 5, cy + std::sin(a) * 5);
      }
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy, 2, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    case 3:  // help
      SetFont(cr, 19);
      FillText(cr, "?", cx, cy + 7, 0.5, ((ink >> 16) & 255) / 255.0, ((ink >> 8) & 255) / 255.0, (ink & 255) / 255.0);
      break;
    case 4:  // chat: a speech bubble
      RoundedRect(cr, cx - 8, cy - 7, 16, 11, 3);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - 4, cy + 4);
      cairo_line_to(cr, cx - 6, cy + 8.5);
      cairo_line_to(cr, cx + 1, cy + 4);
      cairo_stroke(cr);
      break;
    case 5:  // scroll up
    case 6:  // scroll down
    case 7: {  // scroll to the end
      const double dir = icon == 5 ? -1 : 1;
      const double shift = icon == 7 ? -2 : 0;
      cairo_move_to(cr, cx - 7, cy + shift - 3.5 * dir);
      cairo_line_to(cr, cx + 7, cy + shift - 3.5 * dir);
      cairo_line_to(cr, cx, cy + shift + 4.5 * dir);
      cairo_close_path(cr);
      cairo_fill(cr);
      if (icon == 7) {
        cairo_move_to(cr, cx - 7, cy + 6.5);
        cairo_line_to(cr, cx + 7, cy + 6.5);
        cairo_stroke(cr);
      }
      break;
    }
  }
}

}  // namespace

Bytes GameButtons() {
  // Sixteen 30 x 30 buttons: the resting looks in the top row, the pressed
  // or switched-on looks below. All share one round shape, which is also
  // their click area.
  Canvas canvas(240, 60);
  cairo_t* cr = canvas.cr();
  for (int frame = 0; frame < 16; ++frame) {
    const double cx = (frame % 8) * 30 + 15, cy = (frame / 8) * 30 + 15;
    const bool lit = frame >= 8;
    cairo_arc(cr, cx, cy, 14.5, 0, 2 * M_PI);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx, cy - 15, cx, cy + 15);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.86, 0.72, 0.45);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.42, 0.28, 0.12);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 3, cy - 4, 1, cx, cy, 13);
    if (lit) {
      cairo_pattern_add_color_stop_rgb(face, 0, 1.0, 0.95, 0.6);
      cairo_pattern_add_color_stop_rgb(face, 1, 0.9, 0.6, 0.1);
    } else {
      cairo_pattern_add_color_stop_rgb(face, 0, 0.99, 0.97, 0.92);
      cairo_pattern_add_color_stop_rgb(face, 1, 0.82, 0.76, 0.64);
    }
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    ButtonIcon(cr, frame % 8, cx + (lit ? 0.5 : 0), cy + (lit ? 0.5 : 0), lit ? 0x5a1a00 : 0x2a2418);
  }
  return canvas.Png();
}

Bytes MousePointers() {
  // Two 40 x 43 pointers with the hot spot at (21, 4): the ordinary one and
  // a golden one while a tile is held.
  Canvas canvas(80, 43);
  cairo_t* cr = canvas.cr();
  for (int frame = 0; frame < 2; ++frame) {
    const double ox = frame * 40;
    auto shape = [&] {
      cairo_move_to(cr, ox + 21, 4);
      cairo_line_to(cr, ox + 21, 33);
      cairo_line_to(cr, ox + 27.5, 27.5);
      cairo_line_to(cr, ox + 31.5, 37.5);
      cairo_line_to(cr, ox + 35.5, 35.8);
      cairo_line_to(cr, ox + 31.5, 26);
      cairo_line_to(cr, ox + 39, 26);
      cairo_close_path(cr);
    };
    shape();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.2);
    SetRgb(cr, 0x14120e);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(ox + 21, 4, ox + 36, 38);
    if (frame == 0) {
      cairo_pattern_add_color_stop_rgb(fill, 0, 1, 1, 0.98);
      cairo_pattern_add_color_stop_rgb(fill, 1, 0.82, 0.78, 0.7);
    } else {
      cairo_pattern_add_color_stop_rgb(fill, 0, 1, 0.93, 0.55);
      cairo_pattern_add_color_stop_rgb(fill, 1, 0.85, 0.52, 0.08);
    }
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    if (frame == 1) {
      // A small cell beside the arrow: a tile is in hand.
      HexagonPath(cr, ox + 11, 24, 7, 8);
      SetRgb(cr, 0x14120e);
      cairo_set_line_width(cr, 2);
      cairo_stroke_preserve(cr);
      SetRgb(cr, 0xfff0c0);
      cairo_fill(cr);
    }
  }
  return canvas.Png();
}

Bytes PointerArrow() {
  // The game draws the arrow centred on a point 54 pixels right of and 64
  // above what it shows, and bobs it up to 23.5 pixels towards the lower
  // left. So it points the way of the line from the image's middle to that
  // thing, with its tip a little below and right of the middle: at the far
  // end of the bob the tip meets the rim of a tile or cell pointed at and
  // stops short of the figures below a score symbol. Beside the first hand
  // tile the end of the turn line lies just above and left of that line, and
  // beside the fire column the earth symbol just below and right of it, so
  // all along the bob the head and the shaft must pass between the two: the
  // head is short and broad, the shaft as thick as the gap allows and long,
  // reaching away up and to the right until, at the top of the bob over a
  // hand tile, it meets the screen's top edge. Drawn light with a dark rim, because the game
  // tints it with a pulsing grey and it must stand out on the brown panel
  // and on either side's board.
  constexpr int kSize = 120;
  // From the middle to the tip: towards the thing, and below and right of
  // the line to it.
  constexpr double kAhead = 5, kAside = 9.25;
  constexpr double kLength = 50, kHeadLength = 8, kHeadHalfWidth = 6.5, kShaftHalfWidth = 3;
  const double reach = std::hypot(54.0, 64.0), ux = -54.0 / reach, uy = 64.0 / reach;
  Canvas canvas(kSize, kSize);
  cairo_t* cr = canvas.cr();
  cairo_translate(cr, kSize / 2.0 + kAhead * ux + kAside * uy, kSize / 2.0 + kAhead * uy - kAside * ux);
  cairo_rotate(cr, std::atan2(uy, ux));  // from pointing right to pointing at the thing
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, -kHeadLength, -kHeadHalfWidth);
  cairo_line_to(cr, -kHeadLength, -kShaftHalfWidth);
  cairo_line_to(cr, -kLength, -kShaftHalfWidth);
  cairo_line_to(cr, -kLength, kShaftHalfWidth);
  cairo_line_to(cr, -kHeadLength, kShaftHalfWidth);
  cairo_line_to(cr, -kHeadLength, kHeadHalfWidth);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(-kLength, 0, 0, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 0.85, 0.85);
  cairo_pattern_add_color_stop_rgb(g, 1, 1, 1, 1);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // The rim is stroked inside the shape only, so the arrow ends where it
  // is set.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, 0x201a10);
  cairo_stroke(cr);
  cairo_restore(cr);
  return canvas.Png();
}

Bytes Spark() {
  // A soft white glow; the game tints it and adds it to the screen.
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* g = cairo_pattern_create_radial(16, 16, 0, 16, 16, 16);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.25, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, 0.2);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  return canvas.Png();
}

// Small enough to leave the lesson's arrow room between two symbols.
constexpr double kScoreSymbolRadius = 16;

void DrawScoreSymbols(cairo_t* cr, double x, double y) {
  // The five element symbols over the score columns, which start 4, 70,
  // 137, 205 and 272 pixels from the image's left edge.
  const double columns[5] = {4, 70, 137, 205, 272};
  for (int e = 0; e < 5; ++e) {
    DrawMedallion(cr, e, x + columns[e] + 14, y + 25, kScoreSymbolRadius, 0x5a4020);
  }
}

Bytes ScoreSymbols() {
  Canvas canvas(330, 50);
  DrawScoreSymbols(canvas.cr(), 0, 0);
  return canvas.Png();
}

Bytes DialoguePanel() {
  // A light paper panel, 420 x 250, for black text, in a dark lacquer frame
  // ten pixels wide (on the JPEG's block lines, so its edge stays crisp). The
  // lesson's panel stands at the bottom left with its lower frame under the
  // top of the event ticker's line, so the frame is the ticker rail's dark.
  constexpr int kW = 420, kH = 250, kBand = 10;
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  PaintPaper(canvas, 0xf6eed9, 0xe6d6b0, 77);
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_rectangle(cr, kBand, kBand, kW - 2 * kBand, kH - 2 * kBand);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  SetRgb(cr, AtLuminance(0x3c3630, kTickerGround));
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  SetRgb(cr, 0xa88a52);
  cairo_rectangle(cr, kBand + 1.5, kBand + 1.5, kW - 2 * kBand - 3, kH - 2 * kBand - 3);
  cairo_stroke(cr);
  return canvas.Jpeg();
}

namespace {

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double ToEncoded(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

}  // namespace

unsigned AtLuminance(unsigned hue, double luminance) {
  // Scales the light of the hue, not its balance, until its relative
  // luminance is the one asked; a channel that would pass full light stays
  // there and the others make up the rest.
  double lin[3] = {ToLinear(((hue >> 16) & 255) / 255.0), ToLinear(((hue >> 8) & 255) / 255.0),
                   ToLinear((hue & 255) / 255.0)};
  const double weight[3] = {0.2126, 0.7152, 0.0722};
  for (int round = 0; round < 8; ++round) {
    double have = 0, free = 0;
    for (int i = 0; i < 3; ++i) {
      have += weight[i] * lin[i];
      if (lin[i] < 1) free += weight[i] * lin[i];
    }
    if (free <= 0 || std::abs(have - luminance) < 1e-6) break;
    const double scale = 1 + (luminance - have) / free;
    for (double& c : lin) {
      if (c < 1) c = std::min(1.0, std::max(c, 1e-4) * scale);
    }
  }
  unsigned out = 0;
  for (int i = 0; i < 3; ++i) {
    out = out << 8 | static_cast<unsigned>(std::lround(std::clamp(ToEncoded(lin[i]), 0.0, 1.0) * 255));
  }
  return out;
}

void MidTonePlate(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Bronze lacquer of about a fifth of white's luminance: black text on it
  // and white text on it both reach 4.5:1, and the game's labels come in
  // both (a button is black at rest and white under the pointer).
  RoundedRect(cr, x, y, w, h, radius);
  SetRgb(cr, kMidToneBronze);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x3a2810);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  RoundedRect(cr, x + 8, y + 8, w - 16, h - 16, std::max(2.0, radius - 6));
  SetRgb(cr, 0xe0bc70, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

Bytes MenuOptionsPanel() {
  // A tall panel behind the settings. The image is centred at (672, 552);
  // the panel in it runs from x 448 to 926 on the screen, further right than
  // left of that centre, so the tip line centred at x 695 has room, and from
  // y 228 down to y 762, just above the bottom of the screen, below the tip
  // line. The image keeps its height; its lower part stays clear.
  Canvas canvas(kPanelImageWidth, kPanelImageHeight);
  cairo_t* cr = canvas.cr();
  MidTonePlate(cr, kPanelLeft, 6, kPanelImageWidth - 6 - kPanelLeft, kPanelPlateBottom - 6, 18);
  // Knot ornament at the top.
  DrawTaiji(cr, (kPanelLeft + kPanelImageWidth - 6) / 2.0, 14, 9, 0);
  return canvas.Png();
}

}  // namespace assetgen
