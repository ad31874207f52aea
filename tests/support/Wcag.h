// WCAG's relative luminance of an sRGB colour and the contrast ratio of two
// of them, for the tests that judge how well text reads on its ground.
#pragma once
#include <algorithm>
#include <cmath>
#include <utility>

namespace contrast {

inline double Channel(int v) {
  const double c = std::clamp(v, 0, 255) / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double Luminance(int r, int g, int b) {
  return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}

// 1 for equal colours up to 21 for black against white.
inline double Ratio(double luminanceA, double luminanceB) {
  if (luminanceA < luminanceB) std::swap(luminanceA, luminanceB);
  return (luminanceA + 0.05) / (luminanceB + 0.05);
}

}  // namespace contrast
