// Particle bursts over created tiles (particles circling a shrinking orbit) and
// destroyed tiles (particles flying outward). Every live particle keeps the
// game waiting through the effects-animating flag.
#pragma once
#include <vector>

class TSpark {
 public:
  // 892 particles on a 3-pixel grid disc of radius about 50 around (x, y).
  // Kinds Wood..Water colour them; any other kind mixes the elements. Action
  // ActionCreated orbits, anything else flies.
  static void Burst(int x, int y, int kind, int action);
  static void Spawn(int x, int y, float speedX, float speedY, float scale, int angle, int kind,
                    int action);
  static float FadeRate(float v) { return v / 255.0f; }
  // Once per frame: retires spent particles, moves, fades and draws the rest.
  static void UpdateAndDrawAll();
  static void ClearAll();

  float x = 0, y = 0;
  float red = 0, green = 0, blue = 0;
  float speedX = 0, speedY = 0;
  float scale = 0;
  int originX = 0, originY = 0;
  float angle = 0;
  float orbitRadius = 0;
  int element = 0;
  float fadeRed = 0, fadeGreen = 0, fadeBlue = 0;
};

// The live particles in creation order.
extern std::vector<TSpark> gSparks;
