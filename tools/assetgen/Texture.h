// Procedural textures: smooth noise, paper and painted fields.
#pragma once
#include <cstdint>
#include <functional>

#include "assetgen/Canvas.h"

namespace assetgen {

double ValueNoise(double x, double y, std::uint32_t seed);  // 0..1, smooth
double Fbm(double x, double y, int octaves, std::uint32_t seed);

struct Colour {
  double r, g, b;  // 0..1
};
Colour FromRgb(unsigned rgb);
Colour Mix(Colour a, Colour b, double t);

// Fills every pixel, opaque, with colour(x, y).
void PaintField(Canvas& canvas, const std::function<Colour(double x, double y)>& colour);
void PaintPaper(Canvas& canvas, unsigned light, unsigned dark, std::uint32_t seed);

}  // namespace assetgen
