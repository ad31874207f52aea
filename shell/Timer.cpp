#include "shell/Timer.h"

#include <cmath>
#include <limits>

#include "platform/Clock.h"

namespace {

// Millisecond readings are 32-bit and wrap; nearby readings still differ correctly.
int Elapsed(int later, int earlier) {
  return static_cast<int>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}

}  // namespace

TTimer::TTimer() {
  lastTickTime = platform::Millisecs();
  lastFrameTime = lastTickTime;
}

TTimer TTimer::Create(float fps) {
  TTimer timer;
  timer.targetFps = fps;
  return timer;
}

void TTimer::ResetFrameClock() {
  lastFrameTime = platform::Millisecs();
  frameClockReset = true;
}

void TTimer::Update() {
  frameTime = platform::Millisecs();
  frameFactor = static_cast<float>(static_cast<double>(Elapsed(frameTime, lastFrameTime)) /
                                   (static_cast<double>(msPerSecond) / targetFps));
  // The frame after a reset counts at least as one whole frame: one that came
  // at once would otherwise get the floor below, and a screen fade, which
  // keeps the last factor, would then never end.
  if (frameClockReset && frameFactor < 1.0f) frameFactor = 1.0f;
  frameClockReset = false;
  if (!(frameFactor > 0.0f)) frameFactor = 1e-11f;
  lastFrameTime = frameTime;
  if (Elapsed(platform::Millisecs(), lastTickTime) >= 1000) {
    lastTickTime = platform::Millisecs();
    // Other code sets the clock too; it must never wrap to a negative duration.
    if (seconds < std::numeric_limits<int>::max()) seconds += 1;
    // A tick in a frame at the 1e-11 floor would overflow an int: show the largest one.
    const double rate = static_cast<double>(targetFps) / frameFactor;
    fps = rate >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                  : static_cast<int>(rate);
  }
}

String TTimer::FormatDuration(int n, int shortUnits) const {
  if (n == -1) n = seconds;
  if (n == 0) return String();
  const int m = n / 60;
  const int s = n - 60 * m;
  const String minuteWord = shortUnits ? u"min" : u"minute";
  const String secondWord = shortUnits ? u"sec" : u"second";
  String result;
  if (m > 1) {
    result = platform::IntToString(m) + u" " + minuteWord + u"s, ";
  } else if (m == 1) {
    result = u"1 " + minuteWord + u", ";
  }
  result += platform::IntToString(s) + u" " + secondWord;
  if (s != 1) result += u"s";
  return result;
}
