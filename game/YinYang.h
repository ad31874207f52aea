// A rotating yin-yang marker that fades in and out over a tile that changed
// sides. One per position; every live marker keeps the game waiting.
#pragma once
#include <vector>

class TYinYang {
 public:
  // Nothing when a marker already stands at exactly (x, y).
  static void Spawn(int x, int y);
  static void UpdateAndDrawAll();
  static void ClearAll();

  int x = 0, y = 0;
  float rotation = 0.0f;
  float alpha = 0.4f;
  float alphaSpeed = 0.005f;
};

// The live markers in creation order.
extern std::vector<TYinYang> gYinYangs;
