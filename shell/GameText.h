// The one text renderer: three sizes of the game's font, outlined labels, and
// text buttons drawn and answered in the same call.
#pragma once
#include <array>
#include <memory>

#include "platform/Font.h"
#include "platform/Strings.h"

class TGameText {
 public:
  // Makes the three fonts from the embedded font file; a font that cannot be
  // made stays none and text falls back to the platform's default font.
  TGameText();

  // Makes font index 0..2 the current font; changes no other drawing state.
  void UseFont(int index);
  // Style 2: black text on a white outline; any other style: white on black.
  // With centre set, x is the horizontal centre. The drawing alpha is left at
  // alpha minus the screen fade.
  void DrawLabel(const String& text, int x, int y, int style, int centre, float alpha, int boxed);
  // -1 for a left click, +1 for a right click, 0 otherwise; no clicks while a
  // screen fade runs, and a disabled button neither clicks nor lights up.
  int Button(const String& text, int x, int y, int centre, int enabled);

  platform::ImageFont* Font(int index) const;

  // 0: 20 pixels, 1: 16 pixels (both hard-edged), 2: 12 pixels, smoothed.
  std::array<std::unique_ptr<platform::ImageFont>, 3> fonts;
};

// Measures in the current font, truncated to whole pixels.
int TextWidthPx(const String& text);
int LineHeightPx();

inline constexpr const char* kGameFontFile = "_include\\studimn.ttf";
inline constexpr std::array<int, 3> kGameFontSizes = {20, 16, 12};
