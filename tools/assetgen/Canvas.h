// Drawing surface for the generated images: a Cairo ARGB surface with the
// game's own font, written out as RGBA PNG or as JPEG free of the two mask
// colours.
#pragma once
#include <cairo.h>

#include <string>

#include "assetgen/Asset.h"

namespace assetgen {

// The font every image text is set in; the same bytes the program embeds.
void UseFont(const Bytes& ttf);

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  Bytes Png();
  // Quality high enough that flat colours stay flat; no pixel decodes to
  // exact black or exact magenta, which the program would mask away.
  Bytes Jpeg(int quality = 92);

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Text in the game font. (x, y) is the anchor: align 0 left, 0.5 centre,
// 1 right; y is the baseline.
void SetFont(cairo_t* cr, double size);
double TextWidth(cairo_t* cr, const std::string& text);
void TextPath(cairo_t* cr, const std::string& text, double x, double y, double align = 0);
void FillText(cairo_t* cr, const std::string& text, double x, double y, double align,
              double r, double g, double b, double a = 1);
// Outlined text, as the game draws its labels.
void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, double align,
                  double fill[3], double line[3], double lineWidth);

// Word-wrapped paragraphs ("\n" starts a new one); returns the baseline
// below the last line.
double WrapText(cairo_t* cr, const std::string& text, double x, double y, double width, double lineHeight,
                unsigned colour);

// Small shape helpers used across the images.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void HexagonPath(cairo_t* cr, double cx, double cy, double halfWidth, double halfHeight);
void SetRgb(cairo_t* cr, unsigned rgb, double alpha = 1);

}  // namespace assetgen
