// The display and the drawing state. The shapes, images and text themselves
// are in Drawing.cpp; the two back ends in RendererBackend.cpp and OpenGLBackend.cpp.
#include "platform/Graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/Input.h"
#include "platform/detail/Display.h"
#include "platform/detail/PresentHooks.h"
#include "platform/detail/RenderBackend.h"
#include "platform/detail/WindowSize.h"

namespace platform {
namespace {

// A default-made DrawState is what ResetDrawState assigns, so an initialiser changed here changes
// what every new display starts with. A null font means none is selected, and CurrentImageFont
// then falls back to the default font.
struct DrawState {
  int clear[3] = {0, 0, 0};
  int color[3] = {255, 255, 255};
  float alpha = 1;
  Blend blend = Blend::Mask;
  float rotation = 0;
  detail::Transform transform;
  ImageFont* font = nullptr;
};

// A null backend is what "no display open" means throughout. Closing a display leaves the driver,
// title, generation and default font in place for the next one.
struct Display {
  bool started = false;
  Driver driver = Driver::Renderer2D;
  std::string title = "Kelvara";
  std::unique_ptr<detail::RenderBackend> backend;
  int generation = 0;
  detail::WindowSize windowSize;
  DrawState state;
  ImageFont* defaultFont = nullptr;
};

Display& D() {
  static Display display;
  return display;
}

int Clamp255(int v) { return std::clamp(v, 0, 255); }

// Where a window manager carries out full screen late, or the window is resized
// at all, the new size comes in a size-change event; it is read from the window
// system again rather than taken from the event, which holds SDL's own belief.
int FollowWindowSize(void*, SDL_Event* e) {
  // SDL calls an event watch as the event is added to the queue, so the size is already right
  // before the program polls. The result of a watch is ignored by SDL, hence the plain 0 below.
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      D().backend) {
    D().windowSize = detail::ActualWindowSize(D().backend->Window());
  }
  return 0;
}

}  // namespace

namespace detail {

RenderBackend* ActiveBackend() { return D().backend.get(); }
const Transform& CurrentTransform() { return D().state.transform; }
SDL_Window* DisplayWindow() { return D().backend ? D().backend->Window() : nullptr; }

// Cross-multiplying in 64 bits compares the two aspect ratios without rounding. For a 1920x1080
// window, 1920 * 768 exceeds 1080 * 1024, so the height decides: w is 1080 * 1024 / 768 = 1440 and
// x is (1920 - 1440) / 2 = 240, leaving a bar of 240 pixels on each side.
SceneViewport FitScene(int windowW, int windowH) {
  // Without a usable window size the scene is placed unscaled at the origin.
  if (windowW <= 0 || windowH <= 0) return {0, 0, kSceneWidth, kSceneHeight};
  // Whole scene visible, aspect kept: the narrower side decides the scale.
  if (static_cast<long long>(windowW) * kSceneHeight <= static_cast<long long>(windowH) * kSceneWidth) {
    const int h = static_cast<int>(static_cast<long long>(windowW) * kSceneHeight / kSceneWidth);
    return {0, (windowH - h) / 2, windowW, h};
  }
  const int w = static_cast<int>(static_cast<long long>(windowH) * kSceneWidth / kSceneHeight);
  return {(windowW - w) / 2, 0, w, windowH};
}

WindowSize DisplayWindowSize() { return D().windowSize; }
SceneViewport DisplayViewport() { return FitScene(D().windowSize.w, D().windowSize.h); }

// Undoes FitScene in place. In a 1920x1080 window, x = 960 gives (960 - 240) * 1024 / 1440 = 512.
// Flooring matters in the bars: x = 239 gives -0.71, which becomes -1 and stays outside the scene,
// where a plain cast would make it 0. With no display open the coordinates are left as they are.
void WindowToScene(int& x, int& y) {
  if (!D().backend) return;
  const WindowSize size = D().windowSize;
  if (size.w == kSceneWidth && size.h == kSceneHeight) return;
  const SceneViewport view = DisplayViewport();
  x = static_cast<int>(std::floor((x - view.x) * static_cast<double>(kSceneWidth) / view.w));
  y = static_cast<int>(std::floor((y - view.y) * static_cast<double>(kSceneHeight) / view.h));
}

}  // namespace detail

bool StartGraphics() {
  Display& d = D();
  // SDL counts subsystem starts. Returning early keeps this to one start, which the single quit in
  // StopGraphics balances; asking SDL as well allows a new start if video has been shut down
  // elsewhere.
  if (d.started && SDL_WasInit(SDL_INIT_VIDEO)) return true;
  // The hints come before any window or renderer exists, because SDL consults the vsync one when
  // it creates a renderer.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SDL_Log("video start failed: %s", SDL_GetError());
    return false;
  }
  d.started = true;
  return true;
}

void StopGraphics() {
  // The window belongs to the video subsystem, so the display has to go first.
  CloseDisplay();
  if (D().started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  D().started = false;
}

// Asking starts the video subsystem if needed and leaves it running.
bool DriverAvailable(Driver driver) {
  if (!StartGraphics()) return false;
  if (driver == Driver::OpenGL) return detail::OpenGLContextAvailable();
  return true;  // SDL's software renderer is there whenever video is
}

void SetDriver(Driver driver) { D().driver = driver; }
Driver CurrentDriver() { return D().driver; }

// Looks only at the modes of display 0. A depth of 0 accepts any colour depth.
bool GraphicsModeExists(int width, int height, int depth) {
  if (!StartGraphics()) return false;
  const int modes = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < modes; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
    if (mode.w != width || mode.h != height) continue;
    // SDL names 32-bit true colour by its 24 colour bits.
    const int bits = SDL_BYTESPERPIXEL(mode.format) == 4 ? 32 : SDL_BITSPERPIXEL(mode.format);
    // A format with 4 bytes and 24 colour bits per pixel has bits = 32, so it answers to a depth
    // of 32 through the first test and of 24 through the last.
    if (depth == 0 || bits == depth || static_cast<int>(SDL_BITSPERPIXEL(mode.format)) == depth) return true;
  }
  return false;
}

// The title is kept even with no window, since OpenDisplay hands it to the next one.
void SetWindowTitle(std::string_view title) {
  D().title = std::string(title);
  if (SDL_Window* window = detail::DisplayWindow()) SDL_SetWindowTitle(window, D().title.c_str());
}

// The previous display is closed before anything can fail, so a false result leaves no display
// open at all.
bool OpenDisplay(int width, int height, int depth, int hz) {
  CloseDisplay();
  if (!StartGraphics()) return false;
  Display& d = D();
  if (depth != 0 && detail::ScriptedFullScreenRefused()) return false;
  const detail::WindowSpec spec{d.title, depth != 0};
  d.backend = d.driver == Driver::OpenGL ? detail::CreateOpenGLBackend(spec)
                                         : detail::CreateRendererBackend(spec);
  if (!d.backend) return false;
  // The watch is added only after this, so size changes during the window's creation went unseen
  // and the starting size has to be read directly.
  d.windowSize = detail::ActualWindowSize(d.backend->Window());
  SDL_AddEventWatch(FollowWindowSize, nullptr);
  ++d.generation;
  ResetDrawState();
  return true;
}

// Does nothing when no display is open. The watch is added only on a successful open, so it is
// removed under the same condition.
void CloseDisplay() {
  Display& d = D();
  // The back end frees its textures with its window; the images remake theirs
  // on the next display.
  if (d.backend) SDL_DelEventWatch(FollowWindowSize, nullptr);
  d.backend.reset();
}

bool DisplayOpen() { return D().backend != nullptr; }
int DisplayGeneration() { return D().generation; }

void ResetDrawState() { D().state = DrawState{}; }

void SetClearColor(int r, int g, int b) {
  D().state.clear[0] = Clamp255(r);
  D().state.clear[1] = Clamp255(g);
  D().state.clear[2] = Clamp255(b);
}

void GetClearColor(int& r, int& g, int& b) {
  r = D().state.clear[0];
  g = D().state.clear[1];
  b = D().state.clear[2];
}

void SetColor(int r, int g, int b) {
  D().state.color[0] = Clamp255(r);
  D().state.color[1] = Clamp255(g);
  D().state.color[2] = Clamp255(b);
}

void GetColor(int& r, int& g, int& b) {
  r = D().state.color[0];
  g = D().state.color[1];
  b = D().state.color[2];
}

void SetAlpha(float alpha) {
  // NaN fails every comparison and would pass through std::clamp unchanged, so it is turned into 0
  // first.
  D().state.alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}
float GetAlpha() { return D().state.alpha; }
void SetBlend(Blend blend) { D().state.blend = blend; }
Blend GetBlend() { return D().state.blend; }

// The angle is kept as given for GetRotation, without wrapping to 0..360; drawing and hit tests
// use the sine and cosine worked out here once per change.
void SetRotation(float degrees) {
  DrawState& s = D().state;
  s.rotation = degrees;
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  s.transform.cosA = static_cast<float>(std::cos(radians));
  s.transform.sinA = static_cast<float>(std::sin(radians));
}
float GetRotation() { return D().state.rotation; }

void SetScale(float sx, float sy) {
  D().state.transform.sx = sx;
  D().state.transform.sy = sy;
}

void GetScale(float& sx, float& sy) {
  sx = D().state.transform.sx;
  sy = D().state.transform.sy;
}

void SetImageFont(ImageFont* font) { D().state.font = font; }
// Null when neither a selected nor a default font has been set.
ImageFont* CurrentImageFont() { return D().state.font ? D().state.font : D().defaultFont; }
void SetDefaultFont(ImageFont* font) { D().defaultFont = font; }

void Clear() {
  detail::RenderBackend* backend = detail::ActiveBackend();
  if (!backend) return;
  // Drawing still held in the batch was asked for before the clear, so it must go out first to
  // keep the order of calls.
  detail::FlushBatch();
  const DrawState& s = D().state;
  backend->Clear(static_cast<uint8_t>(s.clear[0]), static_cast<uint8_t>(s.clear[1]),
                 static_cast<uint8_t>(s.clear[2]));
}

void Present() {
  // The hooks and events run even with no display open. The back end is looked up only after them,
  // because a hook may close or reopen the display and an earlier pointer would then dangle.
  detail::RunPresentHooks();
  PollEvents();
  detail::RenderBackend* backend = detail::ActiveBackend();
  if (!backend) return;
  detail::FlushBatch();
  backend->Present();
}

// The result holds w * h * 4 bytes whatever part of the rectangle lies in the scene. Pixels
// outside it stay 0 in all four channels, while those read from it get alpha 255. Negative sizes
// count as 0.
std::vector<uint8_t> ReadPixels(int x, int y, int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4, 0);
  detail::RenderBackend* backend = detail::ActiveBackend();
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, kSceneWidth), y1 = std::min(y + h, kSceneHeight);
  if (!backend || x1 <= x0 || y1 <= y0) return out;
  detail::FlushBatch();
  std::vector<uint8_t> part(static_cast<size_t>(x1 - x0) * (y1 - y0) * 4);
  backend->ReadPixels(x0, y0, x1 - x0, y1 - y0, part.data());
  // The scene is opaque; what a back buffer keeps in its alpha is its own affair.
  const size_t partRow = static_cast<size_t>(x1 - x0) * 4;
  for (int row = y0; row < y1; ++row) {
    // Shifts the clipped part back to its place in the requested rectangle. With x = -2 and w = 4,
    // x0 is 0 and x1 is 2, so each row is copied 2 pixels, or 8 bytes, in from its left edge.
    uint8_t* dst = out.data() + (static_cast<size_t>(row - y) * w + (x0 - x)) * 4;
    std::copy_n(part.data() + (row - y0) * partRow, partRow, dst);
    for (size_t i = 3; i < partRow; i += 4) dst[i] = 255;
  }
  return out;
}

}  // namespace platform
