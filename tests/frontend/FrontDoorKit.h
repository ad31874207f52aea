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
#include "shell/Constants.h"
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

// A step is known in a stall report by its label, or else by the line that added it.
class Script {
 public:
  // The line that added a step. Not std::source_location: the clang of the
  // sanitizer build cannot build libstdc++'s, and both compilers know these.
  struct Where {
    const char* file;
    unsigned line;
    static Where current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
      return {file, line};
    }
  };

  Script& When(std::function<bool()> ready, std::function<void()> act, Where at = Where::current()) {
    return Add({}, std::move(ready), std::move(act), at);
  }
  Script& When(std::string label, std::function<bool()> ready, std::function<void()> act,
               Where at = Where::current()) {
    return Add(std::move(label), std::move(ready), std::move(act), at);
  }
  Script& Then(std::function<void()> act, Where at = Where::current()) {
    return Add({}, Always, std::move(act), at);
  }
  Script& Then(std::string label, std::function<void()> act, Where at = Where::current()) {
    return Add(std::move(label), Always, std::move(act), at);
  }
  Script& OnScreen(int screen, std::function<void()> act, Where at = Where::current()) {
    return Add({}, [screen] { return Settled(screen); }, std::move(act), at);
  }
  Script& OnScreen(std::string label, int screen, std::function<void()> act, Where at = Where::current()) {
    return Add(std::move(label), [screen] { return Settled(screen); }, std::move(act), at);
  }
  // Runs at every frame before the steps, waiting or not: another copy of the
  // game stepping along, say.
  Script& EveryFrame(std::function<void()> act) {
    everyFrame_ = std::move(act);
    return *this;
  }

  // Runs the program until the last step has acted. A run that stalls says
  // which step it waited at and for how many frames, so a failure on another
  // machine can be read from its log alone.
  testing::AssertionResult Run(int maxFrames = 3000) {
    harness::RunProgram([this](int frame) { Step(frame); }, 15, maxFrames);
    if (next_ == steps_.size()) return testing::AssertionSuccess();
    testing::AssertionResult stalled = testing::AssertionFailure();
    stalled << "stalled at step " << next_ + 1 << " of " << steps_.size();
    const Entry& waiting = steps_[next_];
    if (!waiting.label.empty()) stalled << " \"" << waiting.label << "\"";
    stalled << " (" << waiting.file << ":" << waiting.line << ")";
    stalled << " at frame " << lastFrame_ << " of " << maxFrames << ", on screen " << lastScreen_;
    if (next_ > 0) stalled << "; the step before acted at frame " << actedAt_;
    return stalled;
  }

 private:
  struct Entry {
    std::string label;
    std::function<bool()> ready;
    std::function<void()> act;
    std::string file;
    unsigned line = 0;
  };
  static bool Always() { return true; }

  Script& Add(std::string label, std::function<bool()> ready, std::function<void()> act, Where at) {
    const std::string file = at.file;
    steps_.push_back({std::move(label), std::move(ready), std::move(act),
                      file.substr(file.find_last_of('/') + 1), at.line});
    return *this;
  }

  void Step(int frame) {
    lastFrame_ = frame;
    lastScreen_ = gSystem->screen;
    // A step whose assertion failed ends the run: the steps after it would
    // build on what it could not set up.
    if (testing::Test::HasFatalFailure()) {
      gSystem->quit = 1;
      return;
    }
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
    actedAt_ = frame;
  }

  std::vector<Entry> steps_;
  std::function<void()> everyFrame_;
  size_t next_ = 0;
  int wait_ = 0;
  int actedAt_ = 0;
  int lastFrame_ = 0;
  int lastScreen_ = ScreenNone;
};

// The options of a player who has been here before, in a window.
inline void MarkPlayedBefore(const harness::GameFolder& folder) {
  folder.Write("options.dat", "gfxDepth:\t0\r\nplayed:\t1\r\n");
}

}  // namespace frontkit
