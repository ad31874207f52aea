// A small stand-in for the frame loop: an offscreen display with the game's
// fonts, the pointer, the manual clock and scripted input, so each widget can
// be driven frame by frame and its pixels read back.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "game/Game.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "tests/support/Harness.h"

namespace widgetkit {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The back buffer as drawn so far, with pixel lookups in scene coordinates.
class Pixels {
 public:
  Pixels() : rgba_(platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight)) {}
  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * platform::kSceneWidth + x) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2]};
  }
  // Smallest rectangle (inclusive corners) of pixels unlike `background`.
  struct Bounds {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool Empty() const { return left < 0; }
  };
  Bounds Unlike(Rgb background, int x0 = 0, int y0 = 0, int x1 = platform::kSceneWidth - 1,
                int y1 = platform::kSceneHeight - 1) const {
    Bounds b;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (At(x, y) == background) continue;
        if (b.left < 0 || x < b.left) b.left = x;
        if (b.top < 0) b.top = y;
        if (x > b.right) b.right = x;
        b.bottom = y;
      }
    }
    return b;
  }
  int CountWhere(int x0, int y0, int x1, int y1, bool (*test)(Rgb)) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }

 private:
  std::vector<uint8_t> rgba_;
};

class WidgetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A program run earlier in this test binary leaves its objects behind; the
    // widgets would read its screen fade. Here no application object exists
    // yet, as during the game's own start-up.
    gGame.reset();
    gSystem.reset();
    gSfx.reset();
    harness::RegisterBuiltIns();
    ASSERT_TRUE(platform::StartGraphics());
    ASSERT_TRUE(platform::OpenDisplay(platform::kSceneWidth, platform::kSceneHeight, 0, 60));
    gGameText = std::make_unique<TGameText>();
  }
  static void TearDownTestSuite() {
    gGameText.reset();
    gMouse.reset();
    platform::CloseDisplay();
  }

  void SetUp() override {
    platform::script::Reset();
    platform::UseManualClock(true, 100000);
    platform::ResetDrawState();
    platform::SetBlend(platform::Blend::Alpha);  // as the game's display is opened
    platform::FlushKeys();
    platform::FlushMouse();
    gMouse = std::make_unique<TMouse>();
    ASSERT_NE(gGameText->Font(0), nullptr) << "the game's font is not embedded";
    gGameText->UseFont(0);
    Frame();
  }
  void TearDown() override {
    gMouse.reset();
    platform::script::Reset();
    platform::UseManualClock(false);
  }


 public:
  // The end of one frame: the window's events are taken in and the pointer
  // samples the buttons, which the widgets of the next frame then read.
  void Frame() {
    platform::PollEvents();
    gMouse->Update();
  }
  void Clear(Rgb c = {}) {
    platform::SetClearColor(c.r, c.g, c.b);
    platform::Clear();
  }
  void MoveTo(int x, int y) {
    platform::script::MouseMove(x, y);
    Frame();
  }
};

}  // namespace widgetkit
