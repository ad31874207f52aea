// TrueType image fonts through FreeType. Each glyph is rendered the first time
// it is drawn or measured and packed into the font's atlas pages (white, with
// the coverage in alpha), so a line of text is a run of quads on one texture.
//
// The font's height is its ascender minus its descender at the pixel size, the
// distance from the highest to the lowest ink the design allows; the pen's top
// is the ascender line.
#include "platform/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/detail/RenderBackend.h"

namespace platform {
namespace {

constexpr int kPageSize = 512;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

struct Glyph {
  int page = -1;  // -1: nothing to draw (a space)
  int x = 0, y = 0, w = 0, h = 0;
  int left = 0, top = 0;  // bitmap offset from the pen on the ascender line
  float advance = 0;
};

struct Page final : detail::TextureSource {
  explicit Page(bool linear)
      : pixels(static_cast<size_t>(kPageSize) * kPageSize * 4, 0), texture(kPageSize, kPageSize, linear, false) {
    // White everywhere; coverage goes into alpha.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
  }
  detail::TextureId TextureFor(bool maskVariant) override { return texture.Get(pixels.data(), maskVariant); }
  std::vector<uint8_t> pixels;
  detail::DisplayTexture texture;
  int shelfX = 1, shelfY = 1, shelfH = 0;
};

// The glyph pages of every font of one kind (smooth or hard-edged), so that
// labels in different fonts still go out as one batch.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(bool smooth) : smooth_(smooth) {}

  static std::shared_ptr<GlyphAtlas> Shared(bool smooth) {
    static std::weak_ptr<GlyphAtlas> atlases[2];
    std::shared_ptr<GlyphAtlas> atlas = atlases[smooth].lock();
    if (!atlas) {
      atlas = std::make_shared<GlyphAtlas>(smooth);
      atlases[smooth] = atlas;
    }
    return atlas;
  }

  Page& PageAt(int index) { return *pages_[static_cast<size_t>(index)]; }

  // Shelf packing with a clear texel around each glyph, so linear sampling
  // never bleeds from a neighbour.
  Page& Place(Glyph& glyph) {
    if (pages_.empty()) NewPage();
    Page* page = pages_.back().get();
    if (page->shelfX + glyph.w + 1 > kPageSize) {
      page->shelfY += page->shelfH + 1;
      page->shelfX = 1;
      page->shelfH = 0;
    }
    if (page->shelfY + glyph.h + 1 > kPageSize) page = &NewPage();
    glyph.page = static_cast<int>(pages_.size()) - 1;
    glyph.x = page->shelfX;
    glyph.y = page->shelfY;
    page->shelfX += glyph.w + 1;
    page->shelfH = std::max(page->shelfH, glyph.h);
    return *page;
  }

 private:
  Page& NewPage() {
    // Smooth glyphs are sampled linearly, hard-edged ones texel for texel.
    pages_.push_back(std::make_unique<Page>(smooth_));
    return *pages_.back();
  }

  bool smooth_;
  std::vector<std::unique_ptr<Page>> pages_;
};

class FreeTypeFont final : public ImageFont {
 public:
  FreeTypeFont(Bytes bytes, bool smooth)
      : bytes_(std::move(bytes)), smooth_(smooth), atlas_(GlyphAtlas::Shared(smooth)) {}
  ~FreeTypeFont() override {
    if (face_) FT_Done_Face(face_);
  }

  bool Open(int pixelSize) {
    if (!Library() || FT_New_Memory_Face(Library(), bytes_.data(), static_cast<FT_Long>(bytes_.size()), 0, &face_) != 0) {
      face_ = nullptr;
      return false;
    }
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    ascender_ = static_cast<int>(std::lround(face_->size->metrics.ascender / 64.0));
    height_ = static_cast<float>(std::lround((face_->size->metrics.ascender - face_->size->metrics.descender) / 64.0));
    return true;
  }

  float TextWidth(const String& text) override {
    float width = 0;
    for (char16_t c : text) width += Find(c).advance;
    return width;
  }

  float TextHeight() const override { return height_; }

  void Draw(const String& text, float x, float y) override {
    // Render every new glyph before the first quad, so each page is sent to the
    // display at most once for this line.
    for (char16_t c : text) Find(c);
    float pen = 0;
    for (char16_t c : text) {
      const Glyph& g = Find(c);
      if (g.page >= 0) {
        Page& page = atlas_->PageAt(g.page);
        const float lx = pen + static_cast<float>(g.left);
        const float ly = static_cast<float>(ascender_ - g.top);
        constexpr float kTexel = 1.0f / kPageSize;
        detail::DrawTexturedQuad(page, x, y, lx, ly, lx + static_cast<float>(g.w),
                                 ly + static_cast<float>(g.h), g.x * kTexel, g.y * kTexel,
                                 (g.x + g.w) * kTexel, (g.y + g.h) * kTexel);
      }
      pen += g.advance;
    }
  }

 private:
  const Glyph& Find(char16_t c) {
    if (c < 256) {
      if (!latin1Known_[c]) {
        latin1_[c] = Render(c);
        latin1Known_[c] = true;
      }
      return latin1_[c];
    }
    auto it = others_.find(c);
    if (it == others_.end()) it = others_.emplace(c, Render(c)).first;
    return it->second;
  }

  Glyph Render(char16_t c) {
    Glyph glyph;
    const FT_Int32 flags = FT_LOAD_RENDER | (smooth_ ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    if (FT_Load_Char(face_, c, flags) != 0) return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.w = static_cast<int>(bitmap.width);
    glyph.h = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    if (glyph.w == 0 || glyph.h == 0 || glyph.w > kPageSize - 2 || glyph.h > kPageSize - 2) return glyph;
    Page& page = atlas_->Place(glyph);
    for (int row = 0; row < glyph.h; ++row) {
      const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
      uint8_t* dst = page.pixels.data() + (static_cast<size_t>(glyph.y + row) * kPageSize + glyph.x) * 4;
      for (int col = 0; col < glyph.w; ++col) {
        const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        const uint8_t coverage = mono ? ((src[col >> 3] >> (7 - (col & 7))) & 1 ? 255 : 0) : src[col];
        dst[col * 4 + 3] = coverage;
      }
    }
    page.texture.Invalidate();
    return glyph;
  }

  Bytes bytes_;  // FreeType reads the face from here for as long as it lives
  bool smooth_;
  FT_Face face_ = nullptr;
  int ascender_ = 0;
  float height_ = 0;
  Glyph latin1_[256];
  bool latin1Known_[256] = {};
  std::unordered_map<char16_t, Glyph> others_;
  std::shared_ptr<GlyphAtlas> atlas_;
};

}  // namespace

std::unique_ptr<ImageFont> ImageFont::Load(std::string_view gamePath, int pixelSize, bool smooth) {
  if (pixelSize <= 0) return nullptr;
  std::optional<Bytes> bytes = ReadFileBytes(gamePath);
  if (!bytes || bytes->empty()) return nullptr;
  auto font = std::make_unique<FreeTypeFont>(std::move(*bytes), smooth);
  if (!font->Open(pixelSize)) return nullptr;
  return font;
}

}  // namespace platform
