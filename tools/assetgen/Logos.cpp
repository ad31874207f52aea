// The maker's logo for the splash, the game's logo for the first-run set-up
// screen and the optional partner logo.
#include <algorithm>
#include <cmath>

#include "assetgen/Canvas.h"
#include "assetgen/ElementArt.h"
#include "assetgen/Images.h"
#include "assetgen/Texture.h"

namespace assetgen {

Bytes MakerLogo() {
  // Shown alone on white: a hexagon seal with a leaf and the maker's name.
  // The art is laid out from x 0 and then shifted so that it stands in the
  // middle of the image: the splash centres the image on the screen.
  Canvas canvas(460, 200);
  cairo_t* cr = canvas.cr();
  // Where the ink of a line set at x ends.
  auto inkRight = [cr](const char* text, double size, double x) {
    SetFont(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    return x + e.x_bearing + e.width;
  };
  const double artLeft = 90 - 70 - 1.5;
  const double artRight = std::max(inkRight("Orvel", 82, 182), inkRight("G  A  M  E  S", 22, 186));
  cairo_translate(cr, (canvas.width() - (artRight - artLeft)) / 2 - artLeft, 0);
  HexagonPath(cr, 90, 100, 70, 81);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, 180);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.12, 0.45, 0.42);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.04, 0.22, 0.24);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetRgb(cr, 0x0a1a1c);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  HexagonPath(cr, 90, 100, 60, 69);
  SetRgb(cr, 0xe8f4e8, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // An open "O" ring with a leaf in it.
  cairo_arc(cr, 90, 100, 36, 0, 2 * M_PI);
  SetRgb(cr, 0xf4f0e0);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  DrawElementSymbol(cr, kWood, 90, 100, 46);
  SetFont(cr, 82);
  FillText(cr, "Orvel", 182, 118, 0, 0.06, 0.26, 0.27);
  SetFont(cr, 22);
  FillText(cr, "G  A  M  E  S", 186, 154, 0, 0.35, 0.45, 0.44);
  return canvas.Png();
}

Bytes GameLogo() {
  // On black: the yin-yang inside the ring of the five elements, and the
  // name in gold beneath. 600 x 440 keeps it clear of the set-up labels.
  Canvas canvas(600, 440);
  cairo_t* cr = canvas.cr();
  // The glow fades to the near-black of the set-up screen before the
  // edges, so the picture has no visible border there.
  const Colour inner = FromRgb(0x2a2440), outer = FromRgb(0x070707);
  PaintField(canvas, [&](double x, double y) {
    const double d = std::hypot((x - 300) / 300, (y - 190) / 220);
    return Mix(inner, outer, std::clamp(d * 1.15, 0.0, 1.0));
  });
  const double cx = 300, cy = 170;
  cairo_arc(cr, cx, cy, 130, 0, 2 * M_PI);
  SetRgb(cr, 0xd8b060, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  DrawEmblem(cr, cx, cy, 130, 29, 72, 0xa07830);
  SetFont(cr, 84);
  double gold[3] = {0.98, 0.8, 0.36}, ink[3] = {0.3, 0.16, 0.04};
  OutlinedText(cr, "KELVARA", cx, 400, 0.5, gold, ink, 5);
  return canvas.Jpeg();
}

Bytes PartnerLogo() {
  Canvas canvas(220, 90);
  cairo_t* cr = canvas.cr();
  PaintField(canvas, [](double x, double y) {
    return Mix(FromRgb(0x1a3a6a), FromRgb(0x0a1a3a), y / 90);
  });
  RoundedRect(cr, 4, 4, 212, 82, 8);
  SetRgb(cr, 0xd0e0ff);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  SetFont(cr, 40);
  FillText(cr, "ZARVIK", 110, 52, 0.5, 0.95, 0.97, 1);
  SetFont(cr, 14);
  FillText(cr, "interactive", 110, 74, 0.5, 0.7, 0.8, 0.95);
  return canvas.Jpeg();
}

}  // namespace assetgen
