/*
 * Builds textures from a hash of grid points, without stored state, so equal coordinates and seeds
 * give equal results. ValueNoise blends the hashed corners of a cell, Fbm layers that noise at
 * finer scales, and PaintPaper turns both into a colour function that PaintField evaluates for
 * each pixel.
 */
#include "assetgen/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace assetgen {
namespace {

double Hash(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so large or negative coordinates are fine here.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777215.0;
}

// The slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
double Fade(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double ValueNoise(double x, double y, std::uint32_t seed) {
  // Floor, unlike a plain cast, rounds down below zero: -0.3 falls in cell -1 with fraction 0.7.
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const double fx = Fade(x - xi), fy = Fade(y - yi);
  const double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
  const double c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double Fbm(double x, double y, int octaves, std::uint32_t seed) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * ValueNoise(x, y, seed + o * 101);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  // Dividing by the summed weights (0.9375 for four octaves) keeps the result in 0..1. At least
  // one octave is needed, or this is 0 / 0.
  return sum / norm;
}

Colour FromRgb(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void PaintField(Canvas& canvas, const std::function<Colour(double x, double y)>& colour) {
  // Cairo requires a flush before direct pixel access and the mark_dirty call afterwards.
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  const int w = canvas.width(), h = canvas.height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Colour c = colour(x + 0.5, y + 0.5);
      auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      // With alpha at 255, premultiplied and plain colour are the same.
      const std::uint32_t px = 0xff000000u | (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
      std::memcpy(data + y * stride + x * 4, &px, 4);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

void PaintPaper(Canvas& canvas, unsigned light, unsigned dark, std::uint32_t seed) {
  const Colour a = FromRgb(light), b = FromRgb(dark);
  const double w = canvas.width(), h = canvas.height();
  PaintField(canvas, [&](double x, double y) {
    const double cloud = Fbm(x / 90, y / 90, 4, seed);
    const double fibre = ValueNoise(x / 2.5, y / 30, seed + 7) * 0.25;
    // The sixth power confines darkening to the border: 0.5 at the edge, but only about 0.008
    // halfway out.
    const double edge = std::pow(std::max(std::abs(x / w - 0.5), std::abs(y / h - 0.5)) * 2, 6) * 0.5;
    return Mix(a, b, std::clamp(cloud * 0.7 + fibre + edge - 0.25, 0.0, 1.0));
  });
}

}  // namespace assetgen
