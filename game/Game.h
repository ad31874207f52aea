// Placeholder: the game object arrives with the game core. The shell needs only
// these calls of it.
#pragma once

class TGame {
 public:
  bool ConfirmLeave(int target) { return true; }
  void SaveQuick() {}
  void Update() {}
  void DrawGameOver() {}
};
