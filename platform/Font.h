// Image fonts made with FreeType from a TrueType file at a pixel size. Glyphs
// are rendered on first use into a texture atlas per font.
#pragma once
#include <memory>
#include <string_view>

#include "platform/Strings.h"

namespace platform {

class ImageFont {
 public:
  virtual ~ImageFont() = default;
  // From a file or a registered embedded file; none when it cannot be read.
  static std::unique_ptr<ImageFont> Load(std::string_view gamePath, int pixelSize, bool smooth);
  // Sum of the glyph advances.
  virtual float TextWidth(const String& text) = 0;
  // The font's height.
  virtual float TextHeight() const = 0;
  // Draws from the top left in the current colour, alpha, blend and transform.
  virtual void Draw(const String& text, float x, float y) = 0;
};

}  // namespace platform
