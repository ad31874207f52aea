// Pixel-exact hit tests, done on the decoded pixels. A scene pixel hits when
// its centre, taken back through the current transform into the frame, lands
// on a texel of alpha 128 or more: the same pixels that drawing would cover.
#include <algorithm>
#include <cmath>

#include "platform/Image.h"
#include "platform/detail/RenderBackend.h"

namespace platform {
namespace {

// Scene offset from the drawing position to frame coordinates.
struct InverseTransform {
  float a, b, c, d;  // lx = a*dx + b*dy, ly = c*dx + d*dy
  bool valid;
};

InverseTransform CurrentInverse() {
  const detail::Transform& t = detail::CurrentTransform();
  if (t.sx == 0 || t.sy == 0) return {0, 0, 0, 0, false};
  return {t.cosA / t.sx, t.sinA / t.sx, -t.sinA / t.sy, t.cosA / t.sy, true};
}

bool Solid(const Image& image, int frame, float lx, float ly) {
  if (lx < 0 || ly < 0) return false;
  return image.AlphaAt(frame, static_cast<int>(lx), static_cast<int>(ly)) >= 128;
}

// Scene pixels whose centres lie in [from, to).
int FirstPixel(float from) { return static_cast<int>(std::ceil(from - 0.5f)); }

}  // namespace

bool ImageCoversPoint(const Image& image, int frame, float x, float y, float px, float py) {
  if (frame < 0 || frame >= image.Frames()) return false;
  const InverseTransform inv = CurrentInverse();
  if (!inv.valid) return false;
  const float dx = std::floor(px) + 0.5f - x, dy = std::floor(py) + 0.5f - y;
  return Solid(image, frame, inv.a * dx + inv.b * dy + image.HandleX(), inv.c * dx + inv.d * dy + image.HandleY());
}

bool ImageTouchesRectPixels(const Image& image, int frame, float x, float y, float rx, float ry,
                            float rw, float rh) {
  if (frame < 0 || frame >= image.Frames() || rw <= 0 || rh <= 0) return false;
  const InverseTransform inv = CurrentInverse();
  if (!inv.valid) return false;
  // Bounds of the drawn frame in the scene.
  const detail::Transform& t = detail::CurrentTransform();
  const float hx = image.HandleX(), hy = image.HandleY();
  const float corners[8] = {-hx, -hy, image.Width() - hx, -hy, image.Width() - hx, image.Height() - hy,
                            -hx, image.Height() - hy};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    float ox, oy;
    t.Apply(corners[2 * i], corners[2 * i + 1], ox, oy);
    minX = std::min(minX, x + ox);
    maxX = std::max(maxX, x + ox);
    minY = std::min(minY, y + oy);
    maxY = std::max(maxY, y + oy);
  }
  const int x0 = FirstPixel(std::max(minX, rx)), x1 = FirstPixel(std::min(maxX, rx + rw));
  const int y0 = FirstPixel(std::max(minY, ry)), y1 = FirstPixel(std::min(maxY, ry + rh));
  for (int py = y0; py < y1; ++py) {
    const float dx = x0 + 0.5f - x, dy = py + 0.5f - y;
    float lx = inv.a * dx + inv.b * dy + hx, ly = inv.c * dx + inv.d * dy + hy;
    for (int px = x0; px < x1; ++px, lx += inv.a, ly += inv.c) {
      if (Solid(image, frame, lx, ly)) return true;
    }
  }
  return false;
}

}  // namespace platform
