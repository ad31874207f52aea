/*
 * Draws the symbols as Cairo vector paths scaled from one size value, so the same code serves a
 * small score icon and a large emblem. DrawElementSymbol moves the origin to the symbol's centre
 * and calls one painter per element, which works in fractions of s around (0, 0) with y growing
 * downwards. Painters mostly build a path, fill it while keeping it, then stroke it, and the
 * stroke empties the path for the next shape. DrawMedallion sets such a symbol on a disc, and
 * DrawCycleDiagram and DrawEmblem place five medallions on a circle. The element number picks
 * painter, colours and position alike.
 */
#include "assetgen/ElementArt.h"

#include <array>
#include <cmath>

#include "assetgen/Canvas.h"

namespace assetgen {
namespace {

// Consumes the current path, so it must come last for a shape, after FillGradient. Half the width
// falls outside the path: at s * 0.045 the shape grows by about 0.0225 s on every side.
void Outline(cairo_t* cr, unsigned ink, double width) {
  SetRgb(cr, ink);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Colours are 0xRRGGBB with each byte scaled to 0..1, so 0x9a (154) becomes about 0.604. The two
// points are read in the user space current at the call. The path survives for Outline; a caller
// that wants no outline has to clear it, as Fire does for its inner flame.
void FillGradient(cairo_t* cr, double x0, double y0, double x1, double y1, unsigned from, unsigned to) {
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, ((from >> 16) & 255) / 255.0, ((from >> 8) & 255) / 255.0,
                                   (from & 255) / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, ((to >> 16) & 255) / 255.0, ((to >> 8) & 255) / 255.0,
                                   (to & 255) / 255.0);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // cairo_set_source took its own reference, so this gives up only ours; without it every gradient
  // would leak.
  cairo_pattern_destroy(g);
}

// Adds a leaf to the path without painting it. The tip (0, -length) lands at (length * sin(angle),
// -length * cos(angle)) from the base, so angle 0 points up, a positive angle leans right and a
// negative one left.
void Leaf(cairo_t* cr, double bx, double by, double angle, double length, double width) {
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, width, -length * 0.25, width * 0.8, -length * 0.8, 0, -length);
  cairo_curve_to(cr, -width * 0.8, -length * 0.8, -width, -length * 0.25, 0, 0);
  cairo_close_path(cr);
  // Cairo keeps path points already transformed, so undoing the rotation does not move the leaf.
  // The caller can then fill it in the symbol's upright space, and all leaves share one vertical
  // gradient.
  cairo_restore(cr);
}

void Wood(cairo_t* cr, double s) {
  // A young tree: a trunk rising from the ground with three leaves.
  const double lw = s * 0.045;
  cairo_move_to(cr, -s * 0.06, s * 0.42);
  cairo_curve_to(cr, -s * 0.04, s * 0.15, -s * 0.05, -s * 0.05, 0, -s * 0.12);
  cairo_curve_to(cr, s * 0.05, -s * 0.05, s * 0.04, s * 0.15, s * 0.06, s * 0.42);
  cairo_close_path(cr);
  FillGradient(cr, -s * 0.1, 0, s * 0.1, 0, 0x9a6a3a, 0x5e3c1c);
  Outline(cr, 0x3a2410, lw);
  // Rows hold base x, base y, angle and length; the bases already include s, the lengths do not.
  // The top leaf ends at -0.08 s - 0.42 s = -0.5 s, the upper edge of the symbol. The others come
  // in mirrored pairs that get shorter and flatter towards the ground, and later rows paint over
  // earlier ones.
  for (auto [x, y, a, len] : {std::array<double, 4>{0, -s * 0.08, 0.0, 0.42},
                              {0, s * 0.06, -1.0, 0.33}, {0, s * 0.06, 1.0, 0.33},
                              {0, s * 0.22, -1.45, 0.22}, {0, s * 0.22, 1.45, 0.22}}) {
    Leaf(cr, x, y, a, s * len, s * len * 0.42);
    FillGradient(cr, 0, -s * 0.5, 0, s * 0.3, 0x7cff6a, 0x16a816);
    Outline(cr, ElementInk(kWood), lw);
  }
  // Leaf veins.
  cairo_move_to(cr, 0, -s * 0.1);
  cairo_line_to(cr, 0, -s * 0.44);
  SetRgb(cr, 0x0c5a0c, 0.7);
  cairo_set_line_width(cr, lw * 0.6);
  cairo_stroke(cr);
}

void Fire(cairo_t* cr, double s) {
  // Builds one closed flame outline from the base up the left side and down the right. scale
  // shrinks it about the current origin, while lean shifts only the tip: the outer flame's tip is
  // at x = (0.02 + 0.04) s = 0.06 s, the inner one's at (0.02 - 0.06) * 0.55 s = -0.022 s.
  auto flame = [&](double scale, double lean) {
    cairo_move_to(cr, 0, s * 0.44 * scale);
    cairo_curve_to(cr, -s * 0.36 * scale, s * 0.42 * scale, -s * 0.42 * scale, s * 0.02 * scale,
                   -s * 0.2 * scale, -s * 0.18 * scale);
    cairo_curve_to(cr, -s * 0.12 * scale, -s * 0.05 * scale, -s * 0.06 * scale, -s * 0.12 * scale,
                   -s * 0.08 * scale, -s * 0.28 * scale);
    cairo_curve_to(cr, s * 0.02 * scale, -s * 0.2 * scale, s * 0.06 * scale, -s * 0.36 * scale,
                   s * (0.02 + lean) * scale, -s * 0.5 * scale);
    cairo_curve_to(cr, s * 0.22 * scale, -s * 0.34 * scale, s * 0.42 * scale, -s * 0.1 * scale,
                   s * 0.36 * scale, s * 0.14 * scale);
    cairo_curve_to(cr, s * 0.32 * scale, s * 0.36 * scale, s * 0.18 * scale, s * 0.44 * scale, 0,
                   s * 0.44 * scale);
    cairo_close_path(cr);
  };
  flame(1.0, 0.04);
  FillGradient(cr, 0, -s * 0.5, 0, s * 0.45, 0xff7a3a, 0xd01818);
  Outline(cr, ElementInk(kFire), s * 0.045);
  cairo_save(cr);
  // Lowers the inner flame so that it sits near the base: its bottom is at 0.44 * 0.55 s + 0.13 s
  // = 0.372 s, just above the outer bottom at 0.44 s. The gradient below is measured from this
  // shifted origin too.
  cairo_translate(cr, 0, s * 0.13);
  flame(0.55, -0.06);
  FillGradient(cr, 0, -s * 0.3, 0, s * 0.25, 0xfff27a, 0xffa020);
  // FillGradient kept the path and the inner flame has no outline, so it is dropped here.
  // cairo_restore would not do that, as the path is not part of the saved state.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Earth(cairo_t* cr, double s) {
  // Two mountains over a square of ground.
  const double lw = s * 0.045;
  // Painted back to front: the ground, then the small peak, then the big one that overlaps it. The
  // peaks stand at 0.2 s, slightly below the ground's top edge at 0.18 s, so no gap shows between
  // them.
  RoundedRect(cr, -s * 0.42, s * 0.18, s * 0.84, s * 0.22, s * 0.04);
  FillGradient(cr, 0, s * 0.18, 0, s * 0.4, 0xd8a838, 0x9a6a10);
  Outline(cr, ElementInk(kEarth), lw);
  // x is the centre line, h the height above the foot at 0.2 s and w half the foot's width. The
  // sides stop at 12% of w from the centre, where a short curve rounds the summit; with h = 0.62 s
  // that lies close to -0.42 s.
  auto peak = [&](double x, double h, double w) {
    cairo_move_to(cr, x - w, s * 0.2);
    cairo_line_to(cr, x - w * 0.12, s * 0.2 - h + s * 0.02);
    cairo_curve_to(cr, x - w * 0.04, s * 0.2 - h - s * 0.01, x + w * 0.04, s * 0.2 - h - s * 0.01, x + w * 0.12,
                   s * 0.2 - h + s * 0.02);
    cairo_line_to(cr, x + w, s * 0.2);
    cairo_close_path(cr);
  };
  peak(s * 0.16, s * 0.46, s * 0.3);
  FillGradient(cr, 0, -s * 0.3, 0, s * 0.2, 0xfff26a, 0xd0b000);
  Outline(cr, ElementInk(kEarth), lw);
  peak(-s * 0.12, s * 0.62, s * 0.32);
  FillGradient(cr, 0, -s * 0.44, 0, s * 0.2, 0xffff60, 0xe0c800);
  Outline(cr, ElementInk(kEarth), lw);
  // A ridge line on the big peak.
  cairo_move_to(cr, -s * 0.12, -s * 0.4);
  cairo_curve_to(cr, -s * 0.08, -s * 0.2, -s * 0.16, -s * 0.05, -s * 0.06, s * 0.18);
  SetRgb(cr, 0x8a7000, 0.6);
  cairo_set_line_width(cr, lw * 0.6);
  cairo_stroke(cr);
}

void Metal(cairo_t* cr, double s) {
  // A round coin with a square hole.
  const double r = s * 0.44, hole = s * 0.12;
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_rectangle(cr, hole, -hole, -2 * hole, 2 * hole);
  // The square lies inside the circle, so even-odd counts it as outside and leaves it unpainted.
  // Circle and square must stay in one path for this, and the shared path also gives both rim and
  // hole their outline.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.35, -r * 0.35, r * 0.1, 0, 0, r * 1.05);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.86, 0.88, 0.92);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.6, 0.63, 0.7);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Outline(cr, ElementInk(kMetal), s * 0.045);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_arc(cr, 0, 0, r * 0.74, 0, 2 * M_PI);
  SetRgb(cr, ElementInk(kMetal), 0.55);
  cairo_set_line_width(cr, s * 0.025);
  cairo_stroke(cr);
  // Four marks between hole and rim.
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2;
    // Each mark is a separate piece of one path, stroked once after the loop. They run from 0.132
    // s to 0.242 s along the axes, starting just beyond the hole's half side of 0.12 s and ending
    // before the inner ring at about 0.326 s.
    cairo_move_to(cr, std::cos(a) * r * 0.3, std::sin(a) * r * 0.3);
    cairo_line_to(cr, std::cos(a) * r * 0.55, std::sin(a) * r * 0.55);
  }
  SetRgb(cr, ElementInk(kMetal), 0.7);
  cairo_set_line_width(cr, s * 0.05);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Water(cairo_t* cr, double s) {
  // Three rolling waves.
  for (int i = 0; i < 3; ++i) {
    // Rows are centred on -0.27 s, 0 and 0.27 s. Each is an open line of three humps, every hump a
    // third of the full width 0.88 s, about 0.293 s.
    const double y = (i - 1) * s * 0.27;
    const double w = s * 0.44;
    cairo_move_to(cr, -w, y + s * 0.04);
    for (int k = 0; k < 3; ++k) {
      const double x0 = -w + k * (2 * w / 3);
      const double x1 = x0 + 2 * w / 3;
      cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y - s * 0.14, x0 + (x1 - x0) * 0.7, y - s * 0.14, x1, y + s * 0.04);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.16);
    SetRgb(cr, ElementInk(kWater));
    // The same line is stroked three times, widest first, so the dark ink remains as a border of
    // (0.16 - 0.09) / 2 = 0.035 s on both sides of the blue. The path has to be preserved until
    // the last stroke.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.09);
    SetRgb(cr, ElementColour(kWater));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.03);
    SetRgb(cr, 0xb8c8ff, 0.9);
    cairo_translate(cr, 0, -s * 0.02);
    cairo_stroke(cr);
    cairo_translate(cr, 0, s * 0.02);
  }
}

}  // namespace

unsigned ElementColour(int element) {
  // Indexed in the order of the Element enum; element must be 0 to 4, as the index is not checked.
  // ElementInk has the same order and range, so a change to the enum must reach both tables.
  static const unsigned kColours[5] = {0x20e120, 0xff2020, 0xffff00, 0xffffff, 0x4040ff};
  return kColours[element];
}

unsigned ElementInk(int element) {
  static const unsigned kInks[5] = {0x0a4a0a, 0x6a0808, 0x6a5200, 0x3c404c, 0x10105a};
  return kInks[element];
}

void DrawElementSymbol(cairo_t* cr, int element, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A current point left by the caller would be joined by a line to the coin's first arc, so the
  // painters start from an empty path. Any path the caller was building is lost.
  cairo_new_path(cr);
  switch (element) {
    case kWood: Wood(cr, size); break;
    case kFire: Fire(cr, size); break;
    case kEarth: Earth(cr, size); break;
    case kMetal: Metal(cr, size); break;
    // Takes kWater and also every number outside the enum.
    default: Water(cr, size); break;
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void DrawWildSymbol(cairo_t* cr, double cx, double cy, double size) {
  // A five-pointed star whose points carry the five element colours, around
  // a golden heart: it stands for any element.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const double R = size * 0.5, r = size * 0.21;
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    // The inner corners lie 36 degrees to either side of the tip. The right corner of one point is
    // the left corner of the next, so the five four-sided pieces meet without gaps.
    const double al = a - M_PI / 5, ar = a + M_PI / 5;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, std::cos(al) * r, std::sin(al) * r);
    cairo_line_to(cr, std::cos(a) * R, std::sin(a) * R);
    cairo_line_to(cr, std::cos(ar) * r, std::sin(ar) * r);
    cairo_close_path(cr);
    SetRgb(cr, ElementColour(i));
    cairo_fill_preserve(cr);
    SetRgb(cr, 0x2a2418);
    cairo_set_line_width(cr, size * 0.035);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // Drawn last to cover the centre, where the outlines of all five pieces meet. Its radius is 0.78
  // * 0.21 = about 0.164 of size, inside the inner corners.
  cairo_arc(cr, 0, 0, r * 0.78, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.2, -r * 0.3, 0, 0, 0, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.62, 0.15);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetRgb(cr, 0x2a2418);
  cairo_set_line_width(cr, size * 0.03);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawTaiji(cairo_t* cr, double cx, double cy, double radius, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const double r = radius;
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetRgb(cr, 0xfbf6ea);
  cairo_fill(cr);
  // The dark half: right semicircle, then the two small half circles.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, -M_PI / 2, M_PI / 2);
  // The three arcs join end to end: (0, -r) to (0, r) round the right, back to (0, 0) round the
  // right of the lower small circle, then to (0, -r) round the left of the upper one. The negative
  // direction makes the lower lobe light; the upper lobe is dark, so the eyes below take the
  // opposite colours.
  cairo_arc_negative(cr, 0, r / 2, r / 2, M_PI / 2, -M_PI / 2);
  cairo_arc(cr, 0, -r / 2, r / 2, M_PI / 2, 3 * M_PI / 2);
  cairo_close_path(cr);
  SetRgb(cr, 0x1c1e26);
  cairo_fill(cr);
  cairo_arc(cr, 0, -r / 2, r * 0.14, 0, 2 * M_PI);
  SetRgb(cr, 0xfbf6ea);
  cairo_fill(cr);
  cairo_arc(cr, 0, r / 2, r * 0.14, 0, 2 * M_PI);
  SetRgb(cr, 0x1c1e26);
  cairo_fill(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  SetRgb(cr, 0x2a2418);
  // The floor keeps the rim visible on small symbols: a radius of 14 would give 0.98 and gets 1.
  cairo_set_line_width(cr, std::max(1.0, r * 0.07));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawMoveSymbol(cairo_t* cr, double cx, double cy, double size, bool onDark) {
  // Four arrows leaving a centre stone: this tile moves one of yours.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  const double s = size;
  for (int i = 0; i < 4; ++i) {
    // Only the rotation is undone after each arrow; the path keeps growing. All four are then
    // filled at once in upright space, so one gradient runs from the top arrow down to the bottom
    // one.
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 2);
    // The shaft starts about 0.139 s from the centre, inside the stone's radius of 0.15 s, so the
    // stone drawn afterwards hides its end.
    cairo_move_to(cr, -s * 0.07, -s * 0.12);
    cairo_line_to(cr, -s * 0.07, -s * 0.3);
    cairo_line_to(cr, -s * 0.17, -s * 0.3);
    cairo_line_to(cr, 0, -s * 0.5);
    cairo_line_to(cr, s * 0.17, -s * 0.3);
    cairo_line_to(cr, s * 0.07, -s * 0.3);
    cairo_line_to(cr, s * 0.07, -s * 0.12);
    cairo_close_path(cr);
    cairo_restore(cr);
  }
  FillGradient(cr, 0, -s * 0.5, 0, s * 0.5, 0x5ad0e8, 0x1a7a9a);
  SetRgb(cr, onDark ? 0x0a2a34 : 0x08303c);
  cairo_set_line_width(cr, s * 0.04);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 0, s * 0.15, 0, 2 * M_PI);
  FillGradient(cr, 0, -s * 0.15, 0, s * 0.15, 0xfff0c0, 0xd0a040);
  SetRgb(cr, 0x3a2a10);
  cairo_set_line_width(cr, s * 0.035);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The two points must differ, because their distance is a divisor. A positive bow bends the arrow
// to the right of its direction of travel on screen, a negative one to the left. The path must be
// empty on entry, and line width, cap, join and source stay changed afterwards.
void DrawCycleArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, double width,
                    unsigned colour) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  const double mx = (x0 + x1) / 2 + nx * bow, my = (y0 + y1) / 2 + ny * bow;
  // Head direction: tangent at the end of the quadratic curve.
  const double tx = x1 - mx, ty = y1 - my, tl = std::hypot(tx, ty);
  const double ux = tx / tl, uy = ty / tl;
  const double head = width * 3.2;
  // The shaft ends at the base of the head, so its round cap does not blunt the tip. This base
  // lies on the line from the control point to the tip, so the shaft enters the head in the head's
  // own direction.
  const double bx = x1 - ux * head, by = y1 - uy * head;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    // Cairo has only cubic curves; a quadratic one is reproduced exactly by control points two
    // thirds of the way from each end to the quadratic control point.
    cairo_curve_to(cr, x0 + (mx - x0) * 2 / 3, y0 + (my - y0) * 2 / 3, bx + (mx - bx) * 2 / 3,
                   by + (my - by) * 2 / 3, bx, by);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first pass lays a dark edge under shaft and head, the second the colour. The extra 2.4
    // gives 1.2 on each side of the shaft, the same as the 2.4 wide stroke around the head.
    cairo_set_line_width(cr, pass == 0 ? width + 2.4 : width);
    SetRgb(cr, pass == 0 ? 0x101010 : colour, pass == 0 ? 0.75 : 1);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, bx - uy * head * 0.55, by + ux * head * 0.55);
    cairo_line_to(cr, bx + uy * head * 0.55, by - ux * head * 0.55);
    cairo_close_path(cr);
    if (pass == 0) {
      cairo_set_line_width(cr, 2.4);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      SetRgb(cr, 0x101010, 0.75);
      cairo_stroke(cr);
    } else {
      SetRgb(cr, colour);
      cairo_fill(cr);
    }
  }
}

}  // namespace assetgen

namespace assetgen {

void DrawCycleDiagram(cairo_t* cr, double cx, double cy, double radius, double node) {
  double x[5], y[5];
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    x[i] = cx + std::cos(a) * radius;
    y[i] = cy + std::sin(a) * radius;
  }
  const double width = std::max(2.0, node * 0.17);
  auto along = [&](int from, int to, double gap, double bow, unsigned colour) {
    const double dx = x[to] - x[from], dy = y[to] - y[from], len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    // gap is measured from the centres and exceeds the node radius, so the arrows stop short of
    // the medallions: with node 34 a creation arrow ends 38.08 from the centre.
    DrawCycleArrow(cr, x[from] + ux * gap, y[from] + uy * gap, x[to] - ux * gap, y[to] - uy * gap, bow, width,
                   colour);
  };
  // Destruction first, beneath the nodes: each element to the one two on.
  for (int i = 0; i < 5; ++i) along(i, (i + 2) % 5, node * 1.15, 0, 0xff3a2a);
  // Going clockwise, the left of travel is the outside of the circle, so the negative bow pushes
  // these arrows outwards, away from the straight red ones.
  for (int i = 0; i < 5; ++i) along(i, (i + 1) % 5, node * 1.12, -radius * 0.16, 0x3ae03a);
  for (int i = 0; i < 5; ++i) DrawMedallion(cr, i, x[i], y[i], node, 0x4a3418);
}

void DrawMedallion(cairo_t* cr, int element, double x, double y, double radius, unsigned rim) {
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y - radius * 0.3, radius * 0.1, x, y, radius);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.92);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.8, 0.72, 0.56);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetRgb(cr, rim);
  cairo_set_line_width(cr, std::max(1.2, radius * 0.09));
  cairo_stroke(cr);
  // The symbol extends 0.725 of the radius from the centre, which leaves a margin inside the rim.
  // Being drawn last, it lies on top of the disc.
  DrawElementSymbol(cr, element, x, y, radius * 1.45);
}

void DrawEmblem(cairo_t* cr, double cx, double cy, double ring, double node, double taiji, unsigned rim) {
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    DrawMedallion(cr, i, cx + std::cos(a) * ring, cy + std::sin(a) * ring, node, rim);
  }
  // Painted after the medallions, so it wins where the sizes make them overlap. Nothing checks
  // that ring leaves room for both node and taiji.
  DrawTaiji(cr, cx, cy, taiji, 0.3);
}

}  // namespace assetgen
