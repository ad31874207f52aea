// The size of the display's window as the window system really made it. SDL
// reports the size it asked for: full screen on an X server without a window
// manager, that is the desktop's size while the window keeps its first one.
#pragma once
#include <cstdint>

#include "platform/detail/RenderBackend.h"

struct SDL_Window;

namespace platform::detail {

struct WindowSize {
  int w = 0, h = 0;
};

// Asks the window system itself where it can (X11), else SDL.
WindowSize ActualWindowSize(SDL_Window* window);

// The scene's window: the scene's size, or full screen over the whole desktop
// also where nothing but the game would make it so. `flags` are added to SDL's.
SDL_Window* CreateSceneWindow(const WindowSpec& spec, uint32_t flags);

// The open display's window size, read once the window exists and again at
// every size change; and the scene's letterbox in it. Both back ends present
// into that letterbox and the pointer is mapped back through it.
WindowSize DisplayWindowSize();
SceneViewport DisplayViewport();

// Headless runs: the size the script says the window system gave, if it said one.
bool ScriptedWindowSize(WindowSize& size);
// Headless runs: whether the script has the window system refuse full screen.
bool ScriptedFullScreenRefused();

}  // namespace platform::detail
