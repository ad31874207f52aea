// What the input side needs to know about the open display.
#pragma once

struct SDL_Window;

namespace platform::detail {

// Maps a position in window coordinates (as SDL's mouse events give them) to
// scene pixels, undoing the full-screen scaling and letterbox. Unchanged when
// no display is open or the window is the scene's size.
void WindowToScene(int& x, int& y);
// The open display's window, or none.
SDL_Window* DisplayWindow();

}  // namespace platform::detail
