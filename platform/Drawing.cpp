// Shapes, images and text as quads. Every vertex is worked out here, once for
// both back ends, and consecutive quads of one texture and blend mode go to the
// back end as one batch.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Font.h"
#include "platform/Graphics.h"
#include "platform/detail/PresentHooks.h"
#include "platform/detail/QuadRecorder.h"
#include "platform/detail/RenderBackend.h"

namespace platform {

namespace detail {
namespace {

struct Batch {
  TextureId texture = 0;
  RasterBlend blend = RasterBlend::Blend;
  std::vector<Vertex> vertices;
};

Batch& PendingBatch() {
  static Batch batch;
  return batch;
}

uint64_t batchesDrawn = 0;
std::vector<RecordedQuad>* recording = nullptr;

// How the current blend mode and alpha turn into a raster blend and vertex alpha.
// Mask blending is an alpha test: texels below half alpha are dropped (the
// texture's mask variant), the rest drawn opaque; the whole draw is dropped when
// the drawing alpha itself is below one half.
struct Style {
  bool visible;
  RasterBlend blend;
  bool maskTexels;
  uint8_t r, g, b, a;
};

Style CurrentStyle() {
  int r, g, b;
  GetColor(r, g, b);
  const float alpha = GetAlpha();
  Style style{true, RasterBlend::Blend, false, static_cast<uint8_t>(r), static_cast<uint8_t>(g),
              static_cast<uint8_t>(b), 255};
  switch (GetBlend()) {
    case Blend::Mask:
      style.visible = alpha >= 0.5f;
      style.maskTexels = true;
      break;
    case Blend::Solid:
      style.blend = RasterBlend::Opaque;
      break;
    case Blend::Alpha:
    case Blend::Light:
      style.blend = GetBlend() == Blend::Alpha ? RasterBlend::Blend : RasterBlend::Add;
      style.a = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
      style.visible = style.a > 0;
      break;
  }
  return style;
}

// Appends one quad; corner positions are scene pixels.
void EmitQuad(TextureId texture, const Style& style, const float (&xy)[8], float u0, float v0,
              float u1, float v1) {
  Batch& batch = PendingBatch();
  if (!batch.vertices.empty() &&
      (batch.texture != texture || batch.blend != style.blend ||
       batch.vertices.size() >= kMaxBatchQuads * 4)) {
    FlushBatch();
  }
  batch.texture = texture;
  batch.blend = style.blend;
  const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
  for (int i = 0; i < 4; ++i) {
    batch.vertices.push_back(
        Vertex{xy[2 * i], xy[2 * i + 1], style.r, style.g, style.b, style.a, uv[2 * i], uv[2 * i + 1]});
  }
  if (recording) {
    RecordedQuad quad{texture, style.blend, {}};
    std::copy(batch.vertices.end() - 4, batch.vertices.end(), quad.corners);
    recording->push_back(quad);
  }
}

// The rectangle (lx0, ly0)-(lx1, ly1) of local space, transformed, placed at (x, y).
void TransformedCorners(float x, float y, float lx0, float ly0, float lx1, float ly1,
                        float (&xy)[8]) {
  const Transform& t = CurrentTransform();
  const float local[8] = {lx0, ly0, lx1, ly0, lx1, ly1, lx0, ly1};
  for (int i = 0; i < 4; ++i) {
    float ox, oy;
    t.Apply(local[2 * i], local[2 * i + 1], ox, oy);
    xy[2 * i] = x + ox;
    xy[2 * i + 1] = y + oy;
  }
}

void EmitFlat(const float (&xy)[8]) {
  const Style style = CurrentStyle();
  if (style.visible) EmitQuad(0, style, xy, 0, 0, 0, 0);
}

}  // namespace

void FlushBatch() {
  Batch& batch = PendingBatch();
  if (batch.vertices.empty()) return;
  if (RenderBackend* backend = ActiveBackend()) {
    backend->DrawQuads(batch.texture, batch.blend, batch.vertices.data(), batch.vertices.size() / 4);
    ++batchesDrawn;
  }
  batch.vertices.clear();
}

uint64_t BatchesDrawn() { return batchesDrawn; }

void RecordQuads(std::vector<RecordedQuad>* into) { recording = into; }

const int* QuadIndices(size_t quadCount) {
  static std::vector<int> indices;
  if (indices.size() < quadCount * 6) {
    const size_t quads = std::max(quadCount, kMaxBatchQuads);
    indices.resize(quads * 6);
    for (size_t q = 0; q < quads; ++q) {
      const int base = static_cast<int>(q * 4);
      const int pattern[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
      std::copy_n(pattern, 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
  }
  return indices.data();
}

void DrawTexturedQuad(TextureSource& source, float x, float y, float lx0, float ly0, float lx1, float ly1,
                      float u0, float v0, float u1, float v1) {
  if (!ActiveBackend()) return;
  const Style style = CurrentStyle();
  if (!style.visible) return;
  const TextureId id = source.TextureFor(style.maskTexels);
  if (!id) return;
  float xy[8];
  TransformedCorners(x, y, lx0, ly0, lx1, ly1, xy);
  EmitQuad(id, style, xy, u0, v0, u1, v1);
}

}  // namespace detail

void DrawRect(float x, float y, float w, float h) {
  if (!detail::ActiveBackend()) return;
  float xy[8];
  detail::TransformedCorners(x, y, 0, 0, w, h, xy);
  detail::EmitFlat(xy);
}

// A line is a one-pixel-wide quad through the pixel centres of its ends, so that
// both back ends rasterise it the same way as every other shape.
void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel) {
  if (!detail::ActiveBackend()) return;
  float dx, dy;
  detail::CurrentTransform().Apply(x2 - x1, y2 - y1, dx, dy);
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length < 1e-6f) {
    if (drawLastPixel) Plot(x1, y1);
    return;
  }
  const float ux = dx / length, uy = dy / length;  // along the line
  const float nx = -uy * 0.5f, ny = ux * 0.5f;     // half a pixel across
  const float sx = x1 + 0.5f - ux * 0.5f, sy = y1 + 0.5f - uy * 0.5f;
  const float endExtra = drawLastPixel ? 0.5f : -0.5f;
  const float ex = x1 + 0.5f + dx + ux * endExtra, ey = y1 + 0.5f + dy + uy * endExtra;
  const float xy[8] = {sx - nx, sy - ny, ex - nx, ey - ny, ex + nx, ey + ny, sx + nx, sy + ny};
  detail::EmitFlat(xy);
}

void Plot(float x, float y) {
  if (!detail::ActiveBackend()) return;
  const float xy[8] = {x, y, x + 1, y, x + 1, y + 1, x, y + 1};
  detail::EmitFlat(xy);
}

void DrawImage(const Image& image, float x, float y, int frame) {
  if (frame < 0 || frame >= image.Frames()) return;
  TextureSlot* slot = image.Texture(frame);
  if (!slot) return;
  const float hx = image.HandleX(), hy = image.HandleY();
  detail::DrawTexturedQuad(*slot->source, x, y, -hx, -hy, image.Width() - hx, image.Height() - hy, slot->u0,
                           slot->v0, slot->u1, slot->v1);
}

// Without any font the layer measures a plain 8 x 16 cell per character and draws nothing.
void DrawText(const String& text, float x, float y) {
  detail::RunTextHook(text, x, y);
  if (ImageFont* font = CurrentImageFont()) font->Draw(text, x, y);
}

float TextWidth(const String& text) {
  ImageFont* font = CurrentImageFont();
  return font ? font->TextWidth(text) : 8.0f * static_cast<float>(text.size());
}

float TextHeight(const String& text) {
  ImageFont* font = CurrentImageFont();
  return font ? font->TextHeight() : 16.0f;
}

}  // namespace platform
