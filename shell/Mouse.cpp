/*
 * Keeps the pointer's position and button states for the program and draws the pointer image.
 * Update samples them as the last step of a frame, so hit tests and clicks made while drawing a
 * frame use the values from the end of the frame before.
 */
#include "shell/Mouse.h"

#include "platform/Graphics.h"
#include "platform/Input.h"

std::unique_ptr<TMouse> TMouse::Create(const String& path, int cellW, int cellH, int frames,
                                       int hotX, int hotY) {
  platform::HideSystemPointer();
  auto mouse = std::make_unique<TMouse>();
  mouse->image = platform::Image::LoadStrip(platform::ToUtf8(path), cellW, cellH, 0, frames);
  // If the sheet fails to load, the object is still returned; Update then draws no pointer but
  // goes on sampling.
  if (mouse->image) mouse->image->SetHandle(static_cast<float>(hotX), static_cast<float>(hotY));
  return mouse;
}

void TMouse::SetFrame(int newFrame) { frame = newFrame; }

void TMouse::Update() {
  switch (platform::PollWindowEvent()) {
    case platform::WindowEvent::PointerLeft: visible = 0; break;
    case platform::WindowEvent::PointerEntered: visible = 1; break;
    case platform::WindowEvent::None: break;
  }
  // Outside the window the buttons are not sampled either, so a press made
  // out there is still counted when the pointer comes back.
  if (!visible) return;

  x = platform::MouseX();
  y = platform::MouseY();
  if (image && frame >= 0 && frame < image->Frames()) {
    platform::DrawImage(*image, static_cast<float>(x), static_cast<float>(y), frame);
  }
  for (int b = 1; b <= 2; ++b) {
    pressed[b] = platform::MouseHit(b);
    const bool down = platform::MouseDown(b);
    // A release is found by comparing with held from the previous update, so held must be
    // overwritten last. Held 1 with the button now up gives released 1, and the next update gives
    // 0 again.
    released[b] = (!down && held[b]) ? 1 : 0;
    held[b] = down ? 1 : 0;
  }
}

int TMouse::IsOverImage(const platform::Image& img, int ix, int iy, int imgFrame) const {
  return platform::ImageTouchesRectPixels(img, imgFrame, static_cast<float>(ix),
                                          static_cast<float>(iy), static_cast<float>(x),
                                          static_cast<float>(y), 1.0f, 1.0f)
             ? 1
             : 0;
}

// With rx 10 and w 5 the columns 10 to 14 are inside and 15 is not; a width or height of 0 matches
// nothing.
int TMouse::IsInRect(int rx, int ry, int w, int h) const {
  return (rx <= x && x < rx + w && ry <= y && y < ry + h) ? 1 : 0;
}
