#include "platform/detail/WindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/Graphics.h"

namespace platform::detail {
namespace {

struct X11Handle {
#if defined(SDL_VIDEO_DRIVER_X11)
  ::Display* display = nullptr;
  ::Window window = 0;
#endif
};

bool OnX11(SDL_Window* window, X11Handle& handle) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  handle.display = info.info.x11.display;
  handle.window = info.info.x11.window;
  return handle.display != nullptr;
#else
  return false;
#endif
}

bool X11Size(SDL_Window* window, WindowSize& size) {
#if defined(SDL_VIDEO_DRIVER_X11)
  X11Handle x;
  if (!OnX11(window, x)) return false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(x.display, x.window, &attributes)) return false;
  size = {attributes.width, attributes.height};
  return true;
#else
  return false;
#endif
}

// Full screen is a request to the window manager; with none running nobody
// carries it out, but the X server itself moves and sizes a window as asked.
// With a window manager that has already done it, nothing happens here.
void CoverDisplay(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
  WindowSize size;
  if (!X11Size(window, size) || (size.w == bounds.w && size.h == bounds.h)) return;
  X11Handle x;
  if (!OnX11(window, x)) return;
  XMoveResizeWindow(x.display, x.window, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                    static_cast<unsigned>(bounds.h));
  XSync(x.display, False);
#endif
}

}  // namespace

WindowSize ActualWindowSize(SDL_Window* window) {
  WindowSize size;
  if (ScriptedWindowSize(size)) return size;
  if (!window) return size;
  if (X11Size(window, size)) return size;
  SDL_GetWindowSize(window, &size.w, &size.h);
  return size;
}

SDL_Window* CreateSceneWindow(const WindowSpec& spec, uint32_t flags) {
  if (spec.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, kSceneWidth, kSceneHeight, flags);
  if (window && spec.fullscreen) CoverDisplay(window);
  return window;
}

}  // namespace platform::detail
