// The notice box of a fatal error. Where no one could see a box (no display
// server, or the offscreen and dummy drivers of the headless runs) the text
// goes to stderr only, so a test or a remote run never waits on a click.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Graphics.h"
#include "platform/detail/Display.h"

namespace platform {
namespace {

bool CanShowBox() {
  const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
  if (!driver) driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

void ShowNotice(std::string_view title, std::string_view text) {
  const std::string caption(title), body(text);
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), body.c_str());
  std::fflush(stderr);
  if (!CanShowBox()) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), body.c_str(), detail::DisplayWindow());
}

}  // namespace platform
