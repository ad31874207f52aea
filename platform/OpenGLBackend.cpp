// Back end 1: the game's own renderer on an OpenGL 2.1 compatibility context.
// Each batch is one glDrawElements over client-side arrays; texture and blend
// state are only touched when they change.
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/detail/RenderBackend.h"
#include "platform/detail/WindowSize.h"

namespace platform::detail {
namespace {

// Framebuffer objects are not part of the 2.1 entry points libGL exports.
struct FramebufferApi {
  // These stay null until Load succeeds, and Load runs only when the scene needs its own
  // framebuffer. A nonzero framebuffer_ therefore implies that the pointers are set, which is what
  // the destructor and Present rely on.
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;

  bool Load() {
    genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(Find("glGenFramebuffers"));
    deleteFramebuffers = reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(Find("glDeleteFramebuffers"));
    bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(Find("glBindFramebuffer"));
    framebufferTexture2D =
        reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(Find("glFramebufferTexture2D"));
    checkFramebufferStatus =
        reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(Find("glCheckFramebufferStatus"));
    return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
           checkFramebufferStatus;
  }

  // Tries the plain name first and then the extension's, so glGenFramebuffers may come back as
  // glGenFramebuffersEXT. A context has to be current by then.
  static void* Find(const char* name) {
    if (void* f = SDL_GL_GetProcAddress(name)) return f;
    return SDL_GL_GetProcAddress((std::string(name) + "EXT").c_str());
  }
};

// SDL keeps these attributes globally and reads them when a window and its context are made, so
// this must run before either exists. The reset drops whatever an earlier window asked for. No
// depth buffer is requested, because quads simply cover each other in drawing order.
void SetContextAttributes() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Needs a current context, since without one glGetString gives null and the answer is false. Only
// the leading numbers count: "2.1 Mesa" passes, "1.4" fails, and "3.0" passes on its major number
// alone.
bool VersionAtLeast21() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
  return major > 2 || (major == 2 && minor >= 1);
}

class OpenGLBackend final : public RenderBackend {
 public:
  // Also cleans up after an Open that stopped halfway, hence the test of each handle. The context
  // is made current first because GL deletes act on the current one, and it goes before the window
  // it belongs to.
  ~OpenGLBackend() override {
    if (context_) {
      SDL_GL_MakeCurrent(window_, context_);
      if (framebuffer_) fbo_.deleteFramebuffers(1, &framebuffer_);
      if (sceneTexture_) glDeleteTextures(1, &sceneTexture_);
      SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
  }

  // On false the object may hold a window or context already; the destructor releases them.
  bool Open(const WindowSpec& spec) {
    SetContextAttributes();
    window_ = CreateSceneWindow(spec, SDL_WINDOW_OPENGL);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    // The order matters: the version can only be read once the context is current.
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0 || !VersionAtLeast21()) return false;
    // Swaps do not wait for the vertical retrace, so Present does not pace the frames.
    SDL_GL_SetSwapInterval(0);
    const WindowSize size = ActualWindowSize(window_);
    // Full screen, the window reaches the desktop's size only later: the scene
    // goes to its own framebuffer, scaled into the window at each present.
    const bool scaled = spec.fullscreen || size.w != kSceneWidth || size.h != kSceneHeight;
    if (scaled && !MakeSceneFramebuffer()) return false;
    // Must follow MakeSceneFramebuffer, which binds a texture behind the cache's back; this resets
    // the cache.
    SetSceneState();
    return true;
  }

  SDL_Window* Window() const override { return window_; }

  TextureId CreateTexture(int w, int h, const uint8_t* rgba, bool linear, bool mipmap) override {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    GLint minFilter = linear ? GL_LINEAR : GL_NEAREST;
    if (mipmap) {
      // Has to be set before the upload, because it is the upload of level 0 that makes GL build
      // the smaller levels. Later calls of UpdateTexture rebuild them the same way.
      glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
      minFilter = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The bind above bypassed BindTexture, so the cached id no longer tells what is bound.
    // texturing_ stays right, as the enable was not touched.
    boundTexture_ = kUnknown;
    return texture;
  }

  // Overwrites the top-left w by h texels and keeps the texture's storage, so the area must fit
  // the size given to CreateTexture.
  void UpdateTexture(TextureId id, int w, int h, const uint8_t* rgba) override {
    BindTexture(id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }

  void DestroyTexture(TextureId id) override {
    const GLuint texture = id;
    glDeleteTextures(1, &texture);
    // GL drops the binding of a deleted texture and may hand its id out again. A stale cache entry
    // would make BindTexture skip a bind that is needed.
    if (boundTexture_ == id) boundTexture_ = kUnknown;
  }

  void Clear(uint8_t r, uint8_t g, uint8_t b) override {
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // Id 0 draws in plain vertex colours. A quad is four vertices and six indices, so 10 quads read
  // 40 vertices through 60 indices. The pointers aim into the caller's array, which GL reads
  // during glDrawElements, so it need not outlive the call.
  void DrawQuads(TextureId id, RasterBlend blend, const Vertex* vertices, size_t quadCount) override {
    BindTexture(id);
    SetBlend(blend);
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &vertices->x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &vertices->r);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices->u);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT,
                   QuadIndices(quadCount));
  }

  void ReadPixels(int x, int y, int w, int h, uint8_t* rgba) override {
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
    // y counts from the top, while GL wants the lowest row of the area: with y = 0 that is
    // kSceneHeight - h. The rows then arrive bottom first, so for h = 3 the loop fills output row
    // 0 from row 2.
    glReadPixels(x, kSceneHeight - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL counts rows from the bottom.
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int row = 0; row < h; ++row) {
      std::copy_n(rows.data() + (h - 1 - row) * stride, stride, rgba + row * stride);
    }
  }

  void Present() override {
    if (framebuffer_) {
      ShowSceneFramebuffer();
    } else {
      SDL_GL_SwapWindow(window_);
    }
  }

 private:
  // Matches no real id, so the next BindTexture always acts. 0 could not serve, since it means
  // drawing without a texture.
  static constexpr TextureId kUnknown = ~0u;

  // Leaves the new framebuffer bound, so that all later drawing lands in the scene texture.
  bool MakeSceneFramebuffer() {
    if (!fbo_.Load()) return false;
    glGenTextures(1, &sceneTexture_);
    glBindTexture(GL_TEXTURE_2D, sceneTexture_);
    // GL's default minifying filter expects mip-maps, and this texture has none; without this line
    // it would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSceneWidth, kSceneHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    fbo_.genFramebuffers(1, &framebuffer_);
    fbo_.bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    fbo_.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneTexture_, 0);
    return fbo_.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  // Scene pixels with the origin at the top left, as the common code places them.
  void SetSceneState() {
    glViewport(0, 0, kSceneWidth, kSceneHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are swapped against GL's habit, which puts y = 0 at the upper edge and makes
    // one unit one scene pixel.
    glOrtho(0, kSceneWidth, kSceneHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The texel is multiplied by the vertex colour, so white vertices show a texture unchanged.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    // The cache restarts in step with GL: texturing is known to be off, while texture and blend
    // are unknown and get set by the next draw.
    texturing_ = false;
    boundTexture_ = kUnknown;
    blendKnown_ = false;
  }

  // Draws the scene texture into the window, swaps, and puts back everything it changed, so the
  // next frame's drawing finds the scene state again.
  void ShowSceneFramebuffer() {
    // The window's real size, not SDL's drawable size: that is the size SDL
    // asked for, which the window need not have.
    const WindowSize size = DisplayWindowSize();
    const SceneViewport view = DisplayViewport();
    const int dh = size.h;
    // The scene texture must stop being the render target before it is sampled; reading and
    // writing it at once is undefined.
    fbo_.bindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.w, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The viewport's y counts from the top and GL's from the bottom. In a window 1080 high, a view
    // with y = 0 and h = 900 starts at 180.
    glViewport(view.x, dh - view.y - view.h, view.w, view.h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    // With the colour array off, the constant white below applies to every corner and the scene
    // keeps its colours. SetSceneState turns the array on again.
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4ub(255, 255, 255, 255);
    SetBlend(RasterBlend::Opaque);
    BindTexture(sceneTexture_);
    // The scene texture holds its top row at the top, like the window.
    const float quad[16] = {0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0};
    // Both pointers read the first two floats of each four, giving the corners (0,0), (1,0), (1,1)
    // and (0,1), with texture coordinates equal to positions.
    glVertexPointer(2, GL_FLOAT, 4 * sizeof(float), quad);
    glTexCoordPointer(2, GL_FLOAT, 4 * sizeof(float), quad);
    glDrawArrays(GL_QUADS, 0, 4);
    SDL_GL_SwapWindow(window_);
    fbo_.bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    SetSceneState();
  }

  // Id 0 switches texturing off instead of binding. For the ids 5, 5, 0, 5 this binds, does
  // nothing, disables, then enables and binds again. Code that binds directly must reset
  // boundTexture_.
  void BindTexture(TextureId id) {
    if (id == boundTexture_) return;
    if (id) {
      if (!texturing_) glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, id);
    } else if (texturing_) {
      glDisable(GL_TEXTURE_2D);
    }
    texturing_ = id != 0;
    boundTexture_ = id;
  }

  // Skips the GL calls only if the cached mode is known to be in force. A source of 200 at half
  // alpha over 100 gives 200 with Opaque, 150 with Blend and 200 with Add, which never darkens
  // what is there.
  void SetBlend(RasterBlend blend) {
    if (blendKnown_ && blend == blend_) return;
    blendKnown_ = true;
    blend_ = blend;
    switch (blend) {
      case RasterBlend::Opaque:
        glDisable(GL_BLEND);
        break;
      case RasterBlend::Blend:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case RasterBlend::Add:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  FramebufferApi fbo_;
  // 0 means the scene is drawn straight into the window; Present chooses its path by this.
  GLuint framebuffer_ = 0;
  GLuint sceneTexture_ = 0;
  TextureId boundTexture_ = kUnknown;
  bool texturing_ = false;
  RasterBlend blend_ = RasterBlend::Blend;
  bool blendKnown_ = false;
};

}  // namespace

// Returns null on failure, with the half-opened backend destroyed on the way out. The error is
// logged before that, while it is still the one from Open.
std::unique_ptr<RenderBackend> CreateOpenGLBackend(const WindowSpec& spec) {
  auto backend = std::make_unique<OpenGLBackend>();
  if (!backend->Open(spec)) {
    SDL_Log("OpenGL display failed: %s", SDL_GetError());
    return nullptr;
  }
  return backend;
}

// Tries a real context on a small hidden window. The first answer, false included, is kept for the
// rest of the process.
bool OpenGLContextAvailable() {
  static const bool available = [] {
    // Making the trial context current displaces the caller's, so that one is remembered here and
    // restored at the end.
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    SetContextAttributes();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return false;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    const bool ok = context && SDL_GL_MakeCurrent(window, context) == 0 && VersionAtLeast21();
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    if (previousContext) SDL_GL_MakeCurrent(previousWindow, previousContext);
    return ok;
  }();
  return available;
}

}  // namespace platform::detail
