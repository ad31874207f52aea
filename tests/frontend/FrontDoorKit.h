// Drives the real program headless through a list of steps: each waits for its
// condition, acts (clicks, keys, checks), and the next waits a few frames so the
// pointer update and the screen's handler have seen the input.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/support/Harness.h"

namespace frontkit {

// A scripted click reaches the pointer in the next frame and a button in the
// frame after; one more frame lets the screen act on it.
constexpr int kSettleFrames = 3;

// The screen is shown and no fade runs, so its buttons take clicks.
inline bool Settled(int screen) {
  return gSystem && gSystem->screen == screen && gSystem->fadeLevel == 0.0f &&
         gSystem->fadeSpeed == 0.0f;
}

// Is a screen change under way towards `screen`?
inline bool Heading(int screen) {
  return gSystem->targetScreen == screen && gSystem->fadeSpeed > 0.0f;
}

// With KELVARA_SHOT_DIR set, the frame just finished is written there as a JPEG.
inline void Shot(const std::string& name) {
  const char* dir = std::getenv("KELVARA_SHOT_DIR");
  if (!dir) return;
  const auto pixels = platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight);
  platform::SaveJpeg(std::string(dir) + "/" + name + ".jpg", pixels, platform::kSceneWidth,
                     platform::kSceneHeight, 90);
}

class Script {
 public:
  Script& When(std::function<bool()> ready, std::function<void()> act) {
    steps_.push_back({std::move(ready), std::move(act)});
    return *this;
  }
  Script& Then(std::function<void()> act) { return When([] { return true; }, std::move(act)); }
  // Runs at every frame before the steps, waiting or not: another copy of the
  // game stepping along, say.
  Script& EveryFrame(std::function<void()> act) {
    everyFrame_ = std::move(act);
    return *this;
  }
  Script& OnScreen(int screen, std::function<void()> act) {
    return When([screen] { return Settled(screen); }, std::move(act));
  }

  // Runs the program until the last step has acted; true if every step ran.
  bool Run(int maxFrames = 3000) {
    harness::RunProgram([this](int frame) { Step(); }, 15, maxFrames);
    return next_ == steps_.size();
  }

 private:
  struct Entry {
    std::function<bool()> ready;
    std::function<void()> act;
  };
  void Step() {
    if (everyFrame_) everyFrame_();
    if (wait_ > 0) {
      --wait_;
      return;
    }
    if (next_ >= steps_.size()) {
      gSystem->quit = 1;
      return;
    }
    if (!steps_[next_].ready()) return;
    steps_[next_++].act();
    wait_ = kSettleFrames;
  }

  std::vector<Entry> steps_;
  std::function<void()> everyFrame_;
  size_t next_ = 0;
  int wait_ = 0;
};

// The options of a player who has been here before, in a window.
inline void MarkPlayedBefore(const harness::GameFolder& folder) {
  folder.Write("options.dat", "gfxDepth:\t0\r\nplayed:\t1\r\n");
}

}  // namespace frontkit
