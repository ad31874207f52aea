// Back end 0: SDL's 2D renderer. It takes whatever SDL offers first (usually
// its OpenGL renderer) and falls back to the software renderer, which is what
// runs where no GPU context exists.
#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/Graphics.h"
#include "platform/detail/RenderBackend.h"
#include "platform/detail/WindowSize.h"

namespace platform::detail {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode SdlBlend(RasterBlend blend) {
  switch (blend) {
    case RasterBlend::Opaque: return SDL_BLENDMODE_NONE;
    case RasterBlend::Blend: return SDL_BLENDMODE_BLEND;
    case RasterBlend::Add: return SDL_BLENDMODE_ADD;
  }
  return SDL_BLENDMODE_BLEND;
}

constexpr size_t kQuadsPerDraw = 128;

class RendererBackend final : public RenderBackend {
 public:
  ~RendererBackend() override {
    for (SDL_Texture* texture : textures_) {
      if (texture) SDL_DestroyTexture(texture);
    }
    if (scene_) SDL_DestroyTexture(scene_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }

  bool Open(const WindowSpec& spec) {
    // SDL's OpenGL renderers need an OpenGL window and otherwise make the
    // window again, which on X11 means mapping it and waiting for full screen
    // a second time. Made that way at once, the display opens in half the time.
    window_ = CreateSceneWindow(spec, SDL_WINDOW_OPENGL);
    if (!window_) window_ = CreateSceneWindow(spec, 0);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    const WindowSize size = ActualWindowSize(window_);
    // Full screen, the window takes the desktop's size once the window system
    // gets round to it: the scene is drawn at its own size and scaled into
    // whatever the window is at each present.
    if (spec.fullscreen || size.w != kSceneWidth || size.h != kSceneHeight) {
      scene_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 kSceneWidth, kSceneHeight);
      if (!scene_) return false;
      SDL_SetTextureScaleMode(scene_, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(scene_, SDL_BLENDMODE_NONE);
      SDL_SetRenderTarget(renderer_, scene_);
    }
    return true;
  }

  SDL_Window* Window() const override { return window_; }

  TextureId CreateTexture(int w, int h, const uint8_t* rgba, bool linear, bool mipmap) override {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return 0;
    SDL_UpdateTexture(texture, nullptr, rgba, w * 4);
    // The 2D renderer has no mip-maps; linear sampling stands in for them.
    SDL_SetTextureScaleMode(texture, linear || mipmap ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    for (size_t i = 0; i < textures_.size(); ++i) {
      if (!textures_[i]) {
        textures_[i] = texture;
        return static_cast<TextureId>(i + 1);
      }
    }
    textures_.push_back(texture);
    return static_cast<TextureId>(textures_.size());
  }

  void UpdateTexture(TextureId id, int w, int h, const uint8_t* rgba) override {
    if (SDL_Texture* texture = Lookup(id)) SDL_UpdateTexture(texture, nullptr, rgba, w * 4);
  }

  void DestroyTexture(TextureId id) override {
    if (SDL_Texture* texture = Lookup(id)) {
      SDL_DestroyTexture(texture);
      textures_[id - 1] = nullptr;
    }
  }

  void Clear(uint8_t r, uint8_t g, uint8_t b) override {
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
  }

  void DrawQuads(TextureId id, RasterBlend blend, const Vertex* vertices, size_t quadCount) override {
    SDL_Texture* texture = Lookup(id);
    if (texture) {
      SDL_SetTextureBlendMode(texture, SdlBlend(blend));
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SdlBlend(blend));
    }
    // SDL joins queued geometry of one texture and blend into a single draw,
    // and Mesa's software rasteriser sends a whole draw down its slow
    // per-triangle path once any of it leaves the screen (sparks near an edge),
    // at a cost that grows faster than the draw. Short draws, each sent at once,
    // keep that to the few quads that need it: the heavy frame takes about
    // half the CPU time.
    for (size_t first = 0; first < quadCount; first += kQuadsPerDraw) {
      const size_t count = std::min(kQuadsPerDraw, quadCount - first);
      SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(vertices + first * 4),
                         static_cast<int>(count * 4), QuadIndices(count), static_cast<int>(count * 6));
      SDL_RenderFlush(renderer_);
    }
  }

  void ReadPixels(int x, int y, int w, int h, uint8_t* rgba) override {
    const SDL_Rect rect{x, y, w, h};
    SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32, rgba, w * 4);
  }

  void Present() override {
    if (scene_) {
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
      const SceneViewport view = DisplayViewport();
      const SDL_Rect dst{view.x, view.y, view.w, view.h};
      SDL_RenderCopy(renderer_, scene_, nullptr, &dst);
      SDL_RenderPresent(renderer_);
      SDL_SetRenderTarget(renderer_, scene_);
      return;
    }
    SDL_RenderPresent(renderer_);
  }

 private:
  SDL_Texture* Lookup(TextureId id) const {
    return id >= 1 && id <= textures_.size() ? textures_[id - 1] : nullptr;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* scene_ = nullptr;
  std::vector<SDL_Texture*> textures_;
};

}  // namespace

std::unique_ptr<RenderBackend> CreateRendererBackend(const WindowSpec& spec) {
  auto backend = std::make_unique<RendererBackend>();
  if (!backend->Open(spec)) {
    SDL_Log("2D renderer display failed: %s", SDL_GetError());
    return nullptr;
  }
  return backend;
}

}  // namespace platform::detail
