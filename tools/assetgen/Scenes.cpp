// The full-screen backgrounds: one per game style, the menu and the circle
// behind the result, help, credits and high-score screens.
#include <cmath>
#include <vector>

#include "assetgen/Canvas.h"
#include "assetgen/ElementArt.h"
#include "assetgen/Images.h"
#include "assetgen/Random.h"
#include "assetgen/Texture.h"

namespace assetgen {
namespace {

// Paints the 1024 x 768 backgrounds and returns them as JPEG bytes. Each picture starts with a
// colour field computed per pixel from noise, and cairo shapes then go over it from back to front,
// so the order of the calls is the order of depth. Some helpers only add to the current path and
// leave the colour and the stroke or fill to their caller. The seeds are constants, and within a
// picture every draw from the generator shifts the ones after it, so an added draw changes all
// that follows.
constexpr int kW = 1024, kH = 768;

// A base of two colours stirred by soft noise, darker towards the corners.
void Clouded(Canvas& canvas, unsigned light, unsigned dark, std::uint32_t seed, double scale = 260) {
  const Colour a = FromRgb(light), b = FromRgb(dark);
  PaintField(canvas, [&](double x, double y) {
    const double n = Fbm(x / scale, y / scale, 5, seed);
    const double vx = x / kW - 0.5, vy = y / kH - 0.5;
    // Reaches 0.4 at the middle of an edge and 0.8 in a corner, being 0 at the centre.
    const double vignette = std::min(1.0, (vx * vx + vy * vy) * 1.6);
    // With noise at 0.5 the share of the dark colour is 0.25 at the centre and 0.65 in a corner.
    // The clamp is needed because low noise near the centre takes the sum below 0.
    return Mix(a, b, std::clamp(0.15 + n * 0.9 + vignette * 0.5 - 0.35, 0.0, 1.0));
  });
}

// Rows of overlapping scales over the current clip.
void Scales(cairo_t* cr, double size, unsigned colour, double alpha, double lineWidth) {
  SetRgb(cr, colour, alpha);
  cairo_set_line_width(cr, lineWidth);
  // Rows lie half a scale apart and every second one is shifted by half a scale, so each arc hangs
  // between two of the row above. The extra size in the limits covers the right and bottom edges.
  for (int row = 0; row * size * 0.5 < kH + size; ++row) {
    const double y = row * size * 0.5;
    const double shift = (row % 2) * size * 0.5;
    for (double x = -size + shift; x < kW + size; x += size) {
      // Without a new sub-path cairo would join each arc to the end of the last one with a
      // straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, size * 0.5, 0, M_PI);
    }
  }
  // One stroke for all the arcs keeps the transparency even where they touch; separate strokes
  // would add up there.
  cairo_stroke(cr);
}

// A stylised cloud scroll: a spiral with a tail, as on lacquer work.
void CloudScroll(cairo_t* cr, double x, double y, double r, double angle) {
  // Only the path is built here, and the caller strokes it. Points are transformed as they are
  // added, so the scroll keeps its place and angle after the restore.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -r * 3, r * 0.9);
  cairo_curve_to(cr, -r * 1.5, r * 1.1, -r * 0.2, r * 1.2, r * 0.6, r * 0.4);
  // The spiral makes 1.8 turns while its radius shrinks from r to about 0.19 r. It starts near
  // (0.74 r, 0.41 r), close to the tail's end at (0.6 r, 0.4 r), so the line joining them is
  // short.
  for (double t = 0; t < 3.6 * M_PI; t += 0.15) {
    const double rr = r * (1 - t / (4.4 * M_PI));
    cairo_line_to(cr, std::cos(t + 0.6) * rr * 0.9, std::sin(t + 0.6) * rr * 0.9 - r * 0.1);
  }
  cairo_restore(cr);
}

// A long body along a wave, as a closed outline, for the dragon.
void BodyPath(cairo_t* cr, const std::vector<std::pair<double, double>>& centre, double width) {
  std::vector<std::pair<double, double>> leftSide, rightSide;
  const std::size_t n = centre.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a point comes from its two neighbours, or from the point and its one
    // neighbour at the ends. The line needs at least two points, and those compared must differ,
    // since their distance is a divisor.
    const auto& p = centre[std::min(i + 1, n - 1)];
    const auto& q = centre[i > 0 ? i - 1 : 0];
    double dx = p.first - q.first, dy = p.second - q.second;
    const double len = std::hypot(dx, dy);
    dx /= len, dy /= len;
    const double t = static_cast<double>(i) / (n - 1);
    // This is the distance to each side, so the body is twice as wide. For a width of 56 it grows
    // from 19.6 to 56 at t = 0.43 and is back at 19.6 from t = 0.87 on.
    const double w = width * (0.35 + 0.65 * std::sin(M_PI * std::min(1.0, t * 1.15)));
    leftSide.push_back({centre[i].first - dy * w, centre[i].second + dx * w});
    rightSide.push_back({centre[i].first + dy * w, centre[i].second - dx * w});
  }
  cairo_move_to(cr, leftSide[0].first, leftSide[0].second);
  for (const auto& p : leftSide) cairo_line_to(cr, p.first, p.second);
  // Going back along the other side makes one closed loop that does not cross over between the
  // ends. The test comes before the decrement, so the unsigned index ends after 0.
  for (std::size_t i = n; i-- > 0;) cairo_line_to(cr, rightSide[i].first, rightSide[i].second);
  cairo_close_path(cr);
}

Bytes Dragon() {
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  Clouded(canvas, 0x9a1c16, 0x3a0606, 11);
  Random rng(12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 26; ++i) {
    CloudScroll(cr, rng.Range(0, kW), rng.Range(0, kH), rng.Range(16, 34), rng.Range(-0.4, 0.4));
    SetRgb(cr, 0xe8b050, 0.22);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  // The dragon's body winds across the whole screen.
  std::vector<std::pair<double, double>> spine;
  // The 241 points run from x -80 to 1100, so both ends of the body lie off the screen.
  for (int i = 0; i <= 240; ++i) {
    const double t = i / 240.0;
    spine.push_back({-80 + 1180 * t, 400 + 250 * std::sin(2 * M_PI * 1.25 * t + 0.9) * (0.7 + 0.3 * t)});
  }
  BodyPath(cr, spine, 56);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, 150, 0, 650);
  cairo_pattern_add_color_stop_rgb(gold, 0, 0.95, 0.72, 0.25);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.62, 0.36, 0.08);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  // The clip holds the scales to the body; the restore lifts it for the spines, which stand
  // outside the body.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Scales(cr, 22, 0x6a3008, 0.7, 2);
  cairo_restore(cr);
  SetRgb(cr, 0x2a0804);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Spines along the back.
  for (int i = 8; i < 236; i += 6) {
    const auto& p = spine[i];
    const auto& q = spine[i + 1];
    double dx = q.first - p.first, dy = q.second - p.second;
    const double len = std::hypot(dx, dy);
    dx /= len, dy /= len;
    const double t = i / 240.0;
    // Must match the width in BodyPath, with the same 56, or the spines would leave the edge of
    // the body. Here i / 240 equals its i / (n - 1), as the spine has 241 points.
    const double w = 56 * (0.35 + 0.65 * std::sin(M_PI * std::min(1.0, t * 1.15)));
    const double bx = p.first + dy * w, by = p.second - dx * w;
    // A triangle with a base of 16 along the edge and its tip 20 outwards, leaning 14 back against
    // the direction of the body. All of them collect in one path that is filled and stroked after
    // the loop.
    cairo_move_to(cr, bx - dx * 8, by - dy * 8);
    cairo_line_to(cr, bx + dy * 20 - dx * 14, by - dx * 20 - dy * 14);
    cairo_line_to(cr, bx + dx * 8, by + dy * 8);
    cairo_close_path(cr);
  }
  SetRgb(cr, 0xb8321a);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x2a0804);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The flaming pearl the dragon chases.
  cairo_pattern_t* pearl = cairo_pattern_create_radial(952, 700, 4, 960, 706, 46);
  cairo_pattern_add_color_stop_rgba(pearl, 0, 1, 1, 0.9, 1);
  cairo_pattern_add_color_stop_rgba(pearl, 0.45, 1, 0.8, 0.4, 0.9);
  // Fully transparent at the rim, so the glow ends without an edge.
  cairo_pattern_add_color_stop_rgba(pearl, 1, 1, 0.5, 0.1, 0);
  cairo_arc(cr, 960, 706, 46, 0, 2 * M_PI);
  cairo_set_source(cr, pearl);
  cairo_fill(cr);
  cairo_pattern_destroy(pearl);
  return canvas.Jpeg();
}

Bytes Snake() {
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  Clouded(canvas, 0x2e7a4a, 0x06241a, 21);
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_save(cr);
  cairo_clip(cr);
  Scales(cr, 34, 0x9ae8b0, 0.16, 2);
  cairo_restore(cr);
  // Two coils of a jade snake lying behind the board.
  for (int coil = 0; coil < 2; ++coil) {
    const double cx = coil == 0 ? 120 : 930, cy = coil == 0 ? 640 : 560;
    cairo_new_path(cr);
    for (double t = 0; t < 5.2 * M_PI; t += 0.05) {
      const double r = 30 + t * 14;
      cairo_line_to(cr, cx + std::cos(t + coil * 2) * r, cy + std::sin(t + coil * 2) * r * 0.8);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // One path is stroked three times, each line narrower than the last: the dark one shows as a
    // rim of 3 on each side of the jade, and the pale one runs down the middle. The path must be
    // preserved until the last stroke.
    cairo_set_line_width(cr, 40);
    SetRgb(cr, 0x062014, 0.9);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 34);
    SetRgb(cr, 0x58b86a);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 12);
    SetRgb(cr, 0xc8f0a0, 0.55);
    cairo_stroke(cr);
  }
  return canvas.Jpeg();
}

Bytes Tiger() {
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  Clouded(canvas, 0xe89a3a, 0x7a3a0a, 31, 200);
  // Tapered brush stripes, as on a tiger's coat.
  Random rng(32);
  for (int i = 0; i < 34; ++i) {
    // Steps of 33 over 34 stripes take x from -40 to 1049, so the stripes cover the full width
    // even with the random shift of 10.
    const double x = -40 + i * 33 + rng.Range(-10, 10);
    const double top = rng.Range(-60, 200), len = rng.Range(220, 520);
    const double lean = rng.Range(-60, 60), w = rng.Range(9, 20);
    const double wave = rng.Range(-45, 45);
    cairo_move_to(cr, x - w, top);
    // Down one side to the tip, then back up the other. Both sides use the same wave with its sign
    // turned halfway, so they bend together in an S while the stripe narrows to a point.
    cairo_curve_to(cr, x - w + wave, top + len * 0.35, x - w * 0.5 - wave, top + len * 0.7, x + lean, top + len);
    cairo_curve_to(cr, x + w * 0.5 - wave, top + len * 0.7, x + w + wave, top + len * 0.35, x + w, top);
    cairo_close_path(cr);
    SetRgb(cr, 0x1e0e04, 0.78);
    cairo_fill(cr);
    // About six stripes in ten get a partner that rises from below and narrows upwards.
    if (rng.Chance(0.6)) {
      const double y = rng.Range(420, 820), len2 = rng.Range(160, 320);
      cairo_move_to(cr, x + 10 - w * 0.8, y);
      cairo_curve_to(cr, x + 10, y - len2 * 0.5, x + 30 + lean, y - len2 * 0.8, x + 20 + lean, y - len2);
      cairo_curve_to(cr, x + 26 + lean, y - len2 * 0.7, x + 16 + w, y - len2 * 0.4, x + 10 + w * 0.8, y);
      cairo_close_path(cr);
      SetRgb(cr, 0x1e0e04, 0.7);
      cairo_fill(cr);
    }
  }
  // A warm light from the upper left.
  cairo_pattern_t* light = cairo_pattern_create_radial(200, 120, 20, 200, 120, 700);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.9, 0.6, 0.35);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.9, 0.6, 0);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
  return canvas.Jpeg();
}

Bytes Solitaire() {
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  Clouded(canvas, 0x2a4a7a, 0x0a1430, 41, 320);
  // A calm pond under the moon: rings spreading from a few drops.
  cairo_pattern_t* moon = cairo_pattern_create_radial(880, 110, 10, 880, 110, 160);
  cairo_pattern_add_color_stop_rgba(moon, 0, 1, 0.98, 0.88, 0.95);
  // This stop lies at radius 55, just outside the solid disc of 46 drawn over the glow.
  cairo_pattern_add_color_stop_rgba(moon, 0.3, 1, 0.95, 0.8, 0.6);
  cairo_pattern_add_color_stop_rgba(moon, 1, 0.8, 0.85, 1, 0);
  cairo_arc(cr, 880, 110, 160, 0, 2 * M_PI);
  cairo_set_source(cr, moon);
  cairo_fill(cr);
  cairo_pattern_destroy(moon);
  cairo_arc(cr, 880, 110, 46, 0, 2 * M_PI);
  SetRgb(cr, 0xfff8e4);
  cairo_fill(cr);
  const double drops[3][2] = {{260, 520}, {700, 640}, {140, 200}};
  for (const auto& d : drops) {
    for (int r = 1; r <= 9; ++r) {
      cairo_save(cr);
      cairo_translate(cr, d[0], d[1]);
      // The flattening applies to the arc only. It is undone before the stroke, which would
      // otherwise thin the line from 2 to 0.84 at the top and bottom of the ring.
      cairo_scale(cr, 1, 0.42);
      cairo_arc(cr, 0, 0, r * 38, 0, 2 * M_PI);
      cairo_restore(cr);
      // Fades from 0.275 on the first ring to 0.075 on the ninth; from twelve rings on the alpha
      // would no longer be above 0.
      SetRgb(cr, 0xc8dcff, 0.3 - r * 0.025);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
  }
  // Lotus leaves floating at the edges.
  Random rng(42);
  for (int i = 0; i < 9; ++i) {
    const double x = i % 2 ? rng.Range(0, 90) : rng.Range(930, 1024), y = rng.Range(200, 760);
    const double r = rng.Range(26, 44);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.55);
    cairo_move_to(cr, 0, 0);
    // The arc stops 0.4 radians short of a full circle, and the lines to the centre turn that gap
    // into the leaf's notch, about 23 degrees wide.
    cairo_arc(cr, 0, 0, r, 0.3, 2 * M_PI - 0.1);
    cairo_close_path(cr);
    cairo_restore(cr);
    SetRgb(cr, 0x2a6a4a, 0.85);
    cairo_fill_preserve(cr);
    SetRgb(cr, 0x0a2a1a);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  return canvas.Jpeg();
}

// Layered ink-wash mountains from a ridge height per column.
void Mountains(Canvas& canvas, int layers, double base, std::uint32_t seed, unsigned nearColour, unsigned farColour) {
  cairo_t* cr = canvas.cr();
  for (int layer = 0; layer < layers; ++layer) {
    // Runs from 0 for the farthest layer to 1 for the nearest; the max avoids a division by zero
    // with a single layer.
    const double t = static_cast<double>(layer) / std::max(1, layers - 1);
    cairo_move_to(cr, 0, kH);
    for (int x = 0; x <= kW; x += 4) {
      const double ridge = Fbm(x / (220.0 - layer * 30), layer * 7.3, 5, seed + layer);
      // Nearer layers start lower and rise less: with a base of 560 the four stand at 560, 622,
      // 684 and 746, less at most 200, 170, 140 and 110 for noise up to 1. More than seven layers
      // would make the height factor negative.
      cairo_line_to(cr, x, base + layer * 62 - ridge * (200 - layer * 30));
    }
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    const Colour c = Mix(FromRgb(farColour), FromRgb(nearColour), t);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 1);
    cairo_fill(cr);
  }
}

}  // namespace

Bytes StyleBackground(int style) {
  switch (style) {
    case 1: return Dragon();
    case 2: return Snake();
    case 3: return Tiger();
    // Style 4 and any number outside 1 to 3 end up here.
    default: return Solitaire();
  }
}

Bytes MenuBackground() {
  // Dusk over ink-wash mountains; the title stands on the left, the menu
  // rests on the calm sky on the right.
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  const Colour top = FromRgb(0x1a2450), middle = FromRgb(0x8a6a8a), low = FromRgb(0xe8b890);
  PaintField(canvas, [&](double x, double y) {
    // The sky's colours end at 560, the base given to Mountains below. The middle colour falls at
    // y 308, where both halves of the blend give the same value and so meet without a seam.
    const double t = y / 560;
    Colour c = t < 0.55 ? Mix(top, middle, t / 0.55) : Mix(middle, low, std::min(1.0, (t - 0.55) / 0.45));
    // Noise is stretched sideways, 300 against 90, so the mist lies in flat bands. Values below
    // 0.5 turn negative and are clamped to no mist.
    const double mist = Fbm(x / 300, y / 90, 4, 51) - 0.5;
    return Mix(c, FromRgb(0xf0d8c8), std::clamp(mist * 0.35, 0.0, 1.0));
  });
  Mountains(canvas, 4, 560, 52, 0x141a2a, 0x6a6a8a);
  // The plate under the main menu, its welcome and the options menu; the
  // set-up and settings screens lay their own taller panel over it.
  MidTonePlate(cr, 500, 228, 350, 304, 18);
  // The game's emblem and name.
  const double ex = 250, ey = 250;
  cairo_arc(cr, ex, ey, 132, 0, 2 * M_PI);
  cairo_pattern_t* glow = cairo_pattern_create_radial(ex, ey, 60, ex, ey, 150);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.6, 0.35);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  DrawEmblem(cr, ex, ey, 104, 24, 62, 0x4a3418);
  SetFont(cr, 78);
  double gold[3] = {0.98, 0.8, 0.36}, ink[3] = {0.16, 0.08, 0.02};
  OutlinedText(cr, "KELVARA", ex, 480, 0.5, gold, ink, 6);
  SetFont(cr, 22);
  double pale[3] = {1, 0.95, 0.86};
  OutlinedText(cr, "The game of the five elements", ex, 516, 0.5, pale, ink, 3);
  return canvas.Jpeg();
}

Bytes CircleBackground() {
  // A great ring of the five elements round a calm centre for tables and
  // text. The centre is a mid blue, lit evenly, on which black and white
  // labels both read; the dark sets in only past the ring.
  Canvas canvas(kW, kH);
  cairo_t* cr = canvas.cr();
  const double cx = 512, cy = 420;
  const Colour inner = FromRgb(0x5c78a7), outer = FromRgb(0x0c1226);
  PaintField(canvas, [&](double x, double y) {
    const double r = std::hypot(x - cx, y - cy);
    const double n = Fbm(x / 240, y / 240, 4, 61) - 0.5;
    const Colour calm = Mix(inner, FromRgb(0x5874a3), 0.5 + n * 0.6);
    // Without noise the dark starts at radius 336, is half mixed at 371 and full at 406, so the
    // rings at 350 to 378 lie within the change. Noise shifts this border in and out a little.
    return Mix(calm, outer, std::clamp((r - 336) / 70 + n * 0.3, 0.0, 1.0));
  });
  for (int ring = 0; ring < 3; ++ring) {
    cairo_arc(cr, cx, cy, 350 + ring * 14, 0, 2 * M_PI);
    SetRgb(cr, 0xd8b060, 0.5 - ring * 0.14);
    cairo_set_line_width(cr, ring == 0 ? 3 : 1.5);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 60; ++i) {
    const double a = i * 2 * M_PI / 60;
    cairo_move_to(cr, cx + std::cos(a) * 356, cy + std::sin(a) * 356);
    cairo_line_to(cr, cx + std::cos(a) * 374, cy + std::sin(a) * 374);
  }
  SetRgb(cr, 0xd8b060, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The elements sit where the ring leaves the screen's text alone.
  const double angles[5] = {-M_PI / 2, -M_PI / 2 + 1.2566, -M_PI / 2 + 2.5133, -M_PI / 2 + 3.7699,
                            -M_PI / 2 + 5.0265};
  for (int i = 0; i < 5; ++i) {
    // The angles start at the top and step by 72 degrees. The first element stands at (512, 48)
    // and the lower two at about y 721, still on the picture although the ring itself runs off its
    // bottom edge.
    const double x = cx + std::cos(angles[i]) * 372, y = cy + std::sin(angles[i]) * 372;
    DrawMedallion(cr, i, x, y, 30, 0x4a3418);
  }
  return canvas.Jpeg();
}

}  // namespace assetgen
