// The event ticker: lines about what the rules did, shown one at a time at the
// bottom left of the game screen. Each fades in, holds for 2.5 seconds of real
// time, fades out, and the next one follows.
#pragma once
#include <deque>
#include <optional>

#include "platform/Strings.h"

class TMessage {
 public:
  String text;
  int colour = 0;  // label style: 1 yang, 2 yin
};

class TMessageQueue {
 public:
  void Add(const String& text, int colour);
  // Once per frame: draws the shown line first, then moves its fade along.
  void Update();

  std::deque<TMessage> queue;
  std::optional<TMessage> current;
  float alpha = 0.0f;
  float fadeRate = 0.025f;
  int holdStartMs = 0;
};
