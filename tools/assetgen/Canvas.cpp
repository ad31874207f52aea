/*
 * Turns Cairo drawings into PNG or JPEG bytes and supplies the text and shape helpers the drawings
 * are made with. UseFont has to run before the first SetFont, because each thread opens its own
 * face from those shared bytes when it first needs one. The text helpers measure and draw with
 * whatever font is set on the context, so SetFont comes before them. Png hands the surface to
 * Cairo's own writer, while Jpeg copies the pixels to plain RGB, then encodes, decodes and nudges
 * them until no pixel comes back as a mask colour.
 */
#include "assetgen/Canvas.h"

#include <cairo-ft.h>
#include <jpeglib.h>

#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace assetgen {
namespace {

// Borrowed, not copied: FreeType also reads from this memory for as long as a face is open, so the
// buffer must neither move nor be freed while text may still be drawn.
const Bytes* gFontBytes = nullptr;

// One FreeType face per thread: a face must not be used by two threads at
// once, and the makers run in parallel.
struct ThreadFont {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cairoFace = nullptr;
  ThreadFont() {
    if (!gFontBytes) throw std::runtime_error("no font set");
    if (FT_Init_FreeType(&library) ||
        FT_New_Memory_Face(library, gFontBytes->data(), static_cast<FT_Long>(gFontBytes->size()), 0, &face))
      throw std::runtime_error("font cannot be opened");
    cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  }
  ~ThreadFont() {
    cairo_font_face_destroy(cairoFace);
    // Cairo may still hold the face through cached scaled fonts; the
    // process ends soon after, so the face and library are left to it.
  }
};

// The face is built on a thread's first call and reused after that. If building throws, the next
// call on that thread tries again.
cairo_font_face_t* FontFace() {
  thread_local ThreadFont font;
  return font.cairoFace;
}

// Cairo calls this repeatedly with successive pieces of the PNG, so it has to append.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<Bytes*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

struct Rgb {
  std::vector<std::uint8_t> px;
  int w, h;
};

// Matches exact values only: (0, 0, 0) is caught, (1, 0, 0) is not.
bool Forbidden(const std::uint8_t* p) {
  return (p[0] == 0 && p[1] == 0 && p[2] == 0) || (p[0] == 255 && p[1] == 0 && p[2] == 255);
}

Bytes EncodeJpeg(const Rgb& img, int quality) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  // The standard handler ends the process on a fatal error, which is why no libjpeg call here has
  // its result checked.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = img.w;
  c.image_height = img.h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  // Full-resolution colour keeps the thin coloured lines of the art clean.
  for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(&img.px[static_cast<std::size_t>(c.next_scanline) * img.w * 3]);
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  // The library may replace the buffer as it grows, so pointer and size are final only after
  // jpeg_finish_compress. The buffer comes from malloc and is the caller's to free.
  Bytes out(mem, mem + size);
  jpeg_destroy_compress(&c);
  free(mem);
  return out;
}

Rgb DecodeJpeg(const Bytes& data) {
  jpeg_decompress_struct d{};
  jpeg_error_mgr err{};
  d.err = jpeg_std_error(&err);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, data.data(), data.size());
  jpeg_read_header(&d, TRUE);
  // Has to stand between these two calls: reading the header sets a default colour space, and
  // starting the decoder fixes the choice.
  d.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d);
  Rgb img{std::vector<std::uint8_t>(static_cast<std::size_t>(d.output_width) * d.output_height * 3),
          static_cast<int>(d.output_width), static_cast<int>(d.output_height)};
  while (d.output_scanline < d.output_height) {
    JSAMPROW row = &img.px[static_cast<std::size_t>(d.output_scanline) * img.w * 3];
    jpeg_read_scanlines(&d, &row, 1);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return img;
}

}  // namespace

// Keeps the address of the argument, so a temporary must not be passed.
void UseFont(const Bytes& ttf) { gFontBytes = &ttf; }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

Bytes Canvas::Png() {
  cairo_surface_flush(surface_);
  Bytes out;
  if (cairo_surface_write_to_png_stream(surface_, AppendBytes, &out) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("PNG encoding failed");
  return out;
}

Bytes Canvas::Jpeg(int quality) {
  // Finishes pending drawing before the pixels are read straight from memory.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  Rgb img{std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 3), width_, height_};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      std::uint32_t argb;
      // Cairo stores each pixel as one 32-bit word in the machine's byte order, so the shifts
      // below hold on any platform. Rows are stepped by stride, which may be larger than width
      // times 4.
      std::memcpy(&argb, data + y * stride + x * 4, 4);
      std::uint8_t* p = &img.px[(static_cast<std::size_t>(y) * width_ + x) * 3];
      // JPEG has no alpha: the art is drawn opaque, anything left is black.
      p[0] = (argb >> 16) & 0xff;
      p[1] = (argb >> 8) & 0xff;
      p[2] = argb & 0xff;
      // Lift the darkest shades and the magenta corner before encoding so
      // that ringing rarely lands on a mask colour.
      const int floor = 6;
      // Black becomes (6, 6, 6). Pure magenta becomes (255, 6, 255) here and (255, 16, 255) on the
      // next line.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::max<int>(p[c], floor));
      if (p[0] > 240 && p[2] > 240 && p[1] < 16) p[1] = 16;
    }
  }
  for (int attempt = 0; attempt < 12; ++attempt) {
    Bytes jpeg = EncodeJpeg(img, quality);
    const Rgb back = DecodeJpeg(jpeg);
    bool clean = true;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!Forbidden(&back.px[(static_cast<std::size_t>(y) * width_ + x) * 3])) continue;
        // The scan goes on after a hit, so one pass treats every offending pixel before the next
        // encoding.
        clean = false;
        // Nudge the neighbourhood of the offending pixel away from the mask
        // colour and try again.
        for (int yy = std::max(0, y - 4); yy <= std::min(height_ - 1, y + 4); ++yy) {
          for (int xx = std::max(0, x - 4); xx <= std::min(width_ - 1, x + 4); ++xx) {
            std::uint8_t* p = &img.px[(static_cast<std::size_t>(yy) * width_ + xx) * 3];
            // The lift grows with each attempt and stays in img: attempt 1 raises channels to at
            // least 8, attempt 2 to 12. For pixels strong in red and blue, green rises to at least
            // 18, then 24.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::max<int>(p[c], 4 + 4 * attempt));
            if (p[0] > 200 && p[2] > 200) p[1] = static_cast<std::uint8_t>(std::max<int>(p[1], 12 + 6 * attempt));
          }
        }
      }
    }
    // Returns the very bytes that were checked, since encoding changed pixels could bring a mask
    // colour back.
    if (clean) return jpeg;
  }
  throw std::runtime_error("JPEG keeps decoding to a mask colour");
}

void SetFont(cairo_t* cr, double size) {
  cairo_set_font_face(cr, FontFace());
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Without hinting, glyph shapes and advances are not snapped to whole pixels, so measured widths
  // scale evenly with the font size.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // The advance, not the inked width: it counts side bearings and trailing spaces, so aligned text
  // may look slightly off its anchor.
  return ext.x_advance;
}

void TextPath(cairo_t* cr, const std::string& text, double x, double y, double align) {
  // Text 80 wide at x 100 starts at 60 with align 0.5 and at 20 with align 1.
  cairo_move_to(cr, x - align * TextWidth(cr, text), y);
  cairo_text_path(cr, text.c_str());
}

void FillText(cairo_t* cr, const std::string& text, double x, double y, double align, double r, double g,
              double b, double a) {
  // Drops any path left on the context, which would otherwise be filled along with the text.
  cairo_new_path(cr);
  TextPath(cr, text, x, y, align);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_fill(cr);
}

void OutlinedText(cairo_t* cr, const std::string& text, double x, double y, double align, double fill[3],
                  double line[3], double lineWidth) {
  cairo_new_path(cr);
  TextPath(cr, text, x, y, align);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_source_rgb(cr, line[0], line[1], line[2]);
  // The fill goes on top and hides the inner half of the line, so a width of 4 shows as 2 around
  // the letters.
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, fill[0], fill[1], fill[2]);
  cairo_fill(cr);
}

// Fills each line greedily. A word wider than the limit gets a line of its own and sticks out, and
// runs of spaces shrink to one. Two lines from y 100 with a line height of 20 sit at 100 and 120,
// and the result is 147, paragraph gap included.
double WrapText(cairo_t* cr, const std::string& text, double x, double y, double width, double lineHeight,
                unsigned colour) {
  std::size_t start = 0;
  // An empty paragraph draws nothing and adds only the gap; empty text passes through once in the
  // same way.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string paragraph = text.substr(start, end - start);
    std::string line, word;
    auto flush = [&] {
      cairo_new_path(cr);
      TextPath(cr, line, x, y);
      SetRgb(cr, colour);
      cairo_fill(cr);
      y += lineHeight;
      line.clear();
    };
    // The extra step at i == size acts as a closing space, so the last word is placed too.
    for (std::size_t i = 0; i <= paragraph.size(); ++i) {
      if (i < paragraph.size() && paragraph[i] != ' ') {
        word += paragraph[i];
        continue;
      }
      if (word.empty()) continue;
      const std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && TextWidth(cr, candidate) > width) {
        flush();
        line = word;
      } else {
        line = candidate;
      }
      word.clear();
    }
    if (!line.empty()) flush();
    y += lineHeight * 0.35;  // space between paragraphs
    start = end + 1;
  }
  return y;
}

// Cairo joins the four arcs with straight edges. The radius must not exceed half of either side,
// or the corners overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// Points up and down. Centre (51, 59) with halves 51 and 59 gives (51, 0), (102, 29.5), (102,
// 88.5), (51, 118), (0, 88.5) and (0, 29.5).
void HexagonPath(cairo_t* cr, double cx, double cy, double halfWidth, double halfHeight) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - halfHeight);
  cairo_line_to(cr, cx + halfWidth, cy - halfHeight / 2);
  cairo_line_to(cr, cx + halfWidth, cy + halfHeight / 2);
  cairo_line_to(cr, cx, cy + halfHeight);
  cairo_line_to(cr, cx - halfWidth, cy + halfHeight / 2);
  cairo_line_to(cr, cx - halfWidth, cy - halfHeight / 2);
  cairo_close_path(cr);
}

// Takes red from the top byte: 0xFF8000 gives 1.0, about 0.5 and 0.
void SetRgb(cairo_t* cr, unsigned rgb, double alpha) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                        alpha);
}

}  // namespace assetgen
