// Paces the whole program: the frame factor every motion is multiplied by, the
// whole-seconds clock and the measured frame rate.
#pragma once
#include "platform/Strings.h"

class TTimer {
 public:
  static TTimer Create(float targetFps);

  void ResetFrameClock();
  void Update();
  // A duration in words; -1 means this timer's own seconds.
  String FormatDuration(int n, int shortUnits) const;

  int seconds = 0;
  int lastTickTime = 0;
  float targetFps = 0.0f;
  float frameFactor = 0.0f;
  int fps = 0;
  int msPerSecond = 1000;
  int frameTime = 0;
  int lastFrameTime = 0;

 private:
  TTimer();
  bool frameClockReset = false;
};
