// Delayed hover help: screens offer their help areas every frame and the tip
// shows above an area once the pointer has rested on it long enough.
#pragma once
#include "platform/Font.h"
#include "platform/Strings.h"

struct TColour {
  int r = 0, g = 0, b = 0;
};

class TToolTip {
 public:
  void SetDelay(int ms);
  void SetBackground(int r, int g, int b);
  void SetTextColour(int r, int g, int b, int newBorderWidth);
  void SetBorderColour(int r, int g, int b);
  // The font stays owned by the text renderer.
  void SetStyle(platform::ImageFont* newFont, float newBoxAlpha, int newInset);
  // pass 1: first area of the frame, 2: last, 0: any between (a single area
  // is offered with 2). Draws the box when this area's delay has passed.
  void Offer(const String& tip, int x, int y, int w, int h, int pass);

  int delay = 1000;  // 0: tool tips off
  int startTime = 0;
  String text;
  int count = 0;
  platform::ImageFont* font = nullptr;
  float boxAlpha = 0.75f;
  int inset = 2;
  TColour backgroundColour{255, 255, 255};
  TColour borderColour{0, 0, 0};
  int borderWidth = 1;
  TColour textColour{0, 0, 0};

 private:
  void DrawBox(const String& tip, int x, int y);
};
