// The pointer the game draws itself, and the one place where the mouse buttons
// are sampled once per frame for the whole program.
#pragma once
#include <array>
#include <memory>

#include "platform/Image.h"
#include "platform/Strings.h"

class TMouse {
 public:
  // Hides the system pointer and loads `frames` cells of the sheet, with the
  // hot spot as the image's handle so it lands on the pointer position.
  static std::unique_ptr<TMouse> Create(const String& path, int cellW, int cellH, int frames,
                                        int hotX, int hotY);

  // The frame drawn from the next update on (1 while a hand tile is held).
  void SetFrame(int newFrame);
  // Once per frame, as the frame's last drawing: one window event, then the
  // position, the pointer itself and the button states.
  void Update();
  // Pixel-exact: is the pointer on an opaque pixel of the frame drawn at (x, y)?
  int IsOverImage(const platform::Image& img, int x, int y, int imgFrame) const;
  // Half-open: x <= pointer x < x + w and y <= pointer y < y + h.
  int IsInRect(int rx, int ry, int w, int h) const;

  platform::ImagePtr image;
  int frame = 0;
  int visible = 1;
  int x = 0;
  int y = 0;
  // Indexed by button: 1 left, 2 right; element 0 is unused.
  std::array<int, 3> pressed{};
  std::array<int, 3> held{};
  std::array<int, 3> released{};
};
