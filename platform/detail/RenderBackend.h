// Inside the drawing layer: what a display back end has to do. The common code
// works out every vertex (handle, scale, rotation, tint and alpha) and batches
// quads of one texture and blend mode; a back end only rasterises them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>


struct SDL_Window;

namespace platform::detail {

// How a batch meets the back buffer; the game's four blend modes map onto these.
enum class RasterBlend { Opaque, Blend, Add };

// Laid out like SDL_Vertex so that the 2D renderer takes batches as they are.
struct Vertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

using TextureId = uint32_t;  // 0: no texture (flat colour)

struct WindowSpec {
  std::string title;
  bool fullscreen = false;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual SDL_Window* Window() const = 0;

  virtual TextureId CreateTexture(int w, int h, const uint8_t* rgba, bool linear, bool mipmap) = 0;
  // Replaces the whole content of a texture of the same size.
  virtual void UpdateTexture(TextureId id, int w, int h, const uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureId id) = 0;

  virtual void Clear(uint8_t r, uint8_t g, uint8_t b) = 0;
  // Quads of four vertices each (corners in order), cut along the 0-2 diagonal.
  virtual void DrawQuads(TextureId texture, RasterBlend blend, const Vertex* vertices,
                         size_t quadCount) = 0;
  // The scene as drawn so far, RGBA rows top to bottom; waits for the pixels.
  virtual void ReadPixels(int x, int y, int w, int h, uint8_t* rgba) = 0;
  // Shows the scene, letterboxed when the window is not the scene's size.
  virtual void Present() = 0;
};

std::unique_ptr<RenderBackend> CreateRendererBackend(const WindowSpec& spec);
std::unique_ptr<RenderBackend> CreateOpenGLBackend(const WindowSpec& spec);
// Whether an OpenGL 2.1 context can be made on this machine (asked once).
bool OpenGLContextAvailable();

// Quad index list shared by the back ends: 0 1 2, 0 2 3 for every quad.
const int* QuadIndices(size_t quadCount);
constexpr size_t kMaxBatchQuads = 16384;

// The letterbox of the scene in a window of the given size.
struct SceneViewport {
  int x, y, w, h;
};
SceneViewport FitScene(int windowW, int windowH);

// The open display's back end, or none.
RenderBackend* ActiveBackend();
// Ends the pending batch: before read-back, present and texture changes.
void FlushBatch();
// Batches handed to the back ends so far (each is one draw call).
uint64_t BatchesDrawn();

// The current rotation and scale, shared by drawing and the hit tests.
struct Transform {
  float cosA = 1, sinA = 0, sx = 1, sy = 1;
  // A point of the image's own space (handle already taken off) to the scene offset.
  void Apply(float lx, float ly, float& ox, float& oy) const {
    const float px = lx * sx, py = ly * sy;
    ox = px * cosA - py * sinA;
    oy = px * sinA + py * cosA;
  }
};
const Transform& CurrentTransform();

// A texture that follows the display: made from the owner's pixels on its first
// use on each display, remade after Invalidate, and freed with its owner. The
// mask variant holds the same pixels with alpha cut to 0 or 255, for mask blending.
class DisplayTexture {
 public:
  DisplayTexture(int w, int h, bool linear, bool mipmap)
      : w_(w), h_(h), linear_(linear), mipmap_(mipmap) {}
  ~DisplayTexture();
  DisplayTexture(const DisplayTexture&) = delete;
  DisplayTexture& operator=(const DisplayTexture&) = delete;

  TextureId Get(const uint8_t* rgba, bool maskVariant) {
    TextureId id;
    return Ready(maskVariant, id) ? id : Upload(rgba, maskVariant);
  }
  // The same, for owners that put their pixels together only when asked.
  template <typename MakePixels>
  TextureId GetWith(bool maskVariant, MakePixels makePixels) {
    TextureId id;
    if (Ready(maskVariant, id)) return id;
    const std::vector<uint8_t> pixels = makePixels();
    return Upload(pixels.data(), maskVariant);
  }
  void Invalidate();

 private:
  // True when `id` is the answer: the texture in place, or 0 without a display.
  bool Ready(bool& maskVariant, TextureId& id);
  TextureId Upload(const uint8_t* rgba, bool maskVariant);
  int w_, h_;
  bool linear_, mipmap_;
  int generation_ = -1;
  TextureId ids_[2] = {0, 0};
  bool stale_[2] = {false, false};
  bool maskShared_ = false;  // alpha already 0 or 255: the mask variant is the plain one
};

// Whatever can hand the drawing code a texture: an image frame, a strip's
// atlas, a page of glyphs.
class TextureSource {
 public:
  virtual ~TextureSource() = default;
  virtual TextureId TextureFor(bool maskVariant) = 0;
};

// Draws a textured quad in the current colour, alpha, blend and transform:
// (lx0, ly0)-(lx1, ly1) are offsets from the origin (x, y) before the transform.
void DrawTexturedQuad(TextureSource& source, float x, float y, float lx0, float ly0, float lx1, float ly1,
                      float u0, float v0, float u1, float v1);

}  // namespace platform::detail

namespace platform {

// Where an image frame lies on the display: its own texture, or a cell of
// the texture that holds the whole strip (owned by the first frame's slot).
struct TextureSlot {
  std::unique_ptr<detail::TextureSource> owned;
  detail::TextureSource* source = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

}  // namespace platform
