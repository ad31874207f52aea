/*
 * Scatters coloured particles over a tile and animates them until they have faded to black. A
 * burst lays out a disc of grid points and adds one particle for each to the shared list; the
 * per-frame update then moves, dims, draws and finally drops them. A nonzero orbit radius makes a
 * particle circle its own starting point, while zero lets it fly along its angle. Bursts and live
 * particles both raise the flag that holds back the turn.
 */
#include "game/Spark.h"

#include <cmath>
#include <numbers>

#include "game/ShellLinks.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"

std::vector<TSpark> gSparks;

namespace {

// Each axis runs -50, -47 .. 49. The disc keeps (-50, -5), at 2525, and drops (-50, -8), at 2564.
constexpr int kGridHalf = 50, kGridStep = 3, kDiscRadiusSquared = 2550;
constexpr float kOrbitRadius = 70.0f, kOrbitShrink = 0.6f;

float SinDeg(float degrees) { return static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0)); }
float CosDeg(float degrees) { return static_cast<float>(std::cos(degrees * std::numbers::pi / 180.0)); }

// 0 points down the screen, 90 to the right.
int GridAngle(int dx, int dy) {
  // Passing dx first makes 0 point down, matching the sine for x and cosine for y in Move.
  // Straight left comes out as -90 and becomes 270.
  int angle = static_cast<int>(std::atan2(static_cast<double>(dx), static_cast<double>(dy)) * 180.0 /
                               std::numbers::pi);
  if (angle < 0) angle += 360;
  return angle;
}

void Move(TSpark& s, float f) {
  if (s.orbitRadius != 0.0f) {
    s.angle += f;
    s.orbitRadius -= kOrbitShrink * f;
    // Computed afresh from the origin, so the starting position is replaced on the first move.
    // Past zero the radius turns negative and the circling goes on.
    s.x = s.originX + SinDeg(s.angle) * s.orbitRadius;
    s.y = s.originY + CosDeg(s.angle) * s.orbitRadius;
  } else {
    s.x += SinDeg(s.angle) * s.speedX * f;
    s.y += CosDeg(s.angle) * s.speedY * f;
  }
}

// The clamp keeps negative values out of SetColor; the sign of the rate does not matter.
void Fade(float& channel, float rate, float f) {
  channel -= std::fabs(rate * f);
  if (channel < 0.0f) channel = 0.0f;
}

bool Spent(const TSpark& s) { return s.red <= 0.0f && s.green <= 0.0f && s.blue <= 0.0f; }

}  // namespace

void TSpark::Burst(int x, int y, int kind, int action) {
  for (int dx = -kGridHalf; dx < kGridHalf; dx += kGridStep) {
    for (int dy = -kGridHalf; dy < kGridHalf; dy += kGridStep) {
      if (dx * dx + dy * dy > kDiscRadiusSquared) continue;
      const int angle = GridAngle(dx, dy);
      int px, py;
      float speedX = 0.0f, speedY = 0.0f;
      if (action == ActionCreated) {
        const int r1 = platform::RandomInt(0, 100);
        const int r2 = platform::RandomInt(0, 100);
        // The offset is read as degrees: dx = -50 has a sine of about -0.77, so the particle
        // starts up to 76 pixels to the left.
        px = static_cast<int>(x + r1 * SinDeg(static_cast<float>(dx)));
        py = static_cast<int>(y + r2 * SinDeg(static_cast<float>(dy)));
      } else {
        px = x + dx;
        py = y + dy;
        // Points farther out tend to be faster: dx = -50 adds 0.5, dx = 1 only 0.01.
        speedX = 0.5f + std::fabs(dx / 100.0f) - platform::RandomFloat();
        speedY = 0.5f + std::fabs(dy / 100.0f) - platform::RandomFloat();
      }
      const float scale = platform::RandomFloat() / 2.0f + 0.35f;
      Spawn(px, py, speedX, speedY, scale, angle, kind, action);
    }
  }
  // Set here already, so the turn waits even before the first update. The sound plays once for the
  // whole burst.
  gamelink::SetEffectsAnimating();
  gamelink::PlayEffect(action == ActionCreated ? SoundSeng : SoundKo);
}

void TSpark::Spawn(int x, int y, float speedX, float speedY, float scale, int angle, int kind,
                   int action) {
  TSpark s;
  // Drawn anew for each particle, which is what mixes the colours of a wild tile's burst.
  s.element = kind >= TileWood ? kind - TileWood : platform::RandomInt(0, 4);
  s.x = static_cast<float>(x);
  s.y = static_cast<float>(y);
  s.originX = x;
  s.originY = y;
  const int e = s.element;
  if (action == ActionCreated) {
    // One offset for all three channels varies the brightness. A channel of 200 starting at 190
    // loses about 0.78 a frame and lasts some 242 frames.
    const int d = platform::RandomInt(1, 25);
    s.red = static_cast<float>(gElementRed[e] - d);
    s.green = static_cast<float>(gElementGreen[e] - d);
    s.blue = static_cast<float>(gElementBlue[e] - d);
    s.fadeRed = FadeRate(static_cast<float>(gElementRed[e]));
    s.fadeGreen = FadeRate(static_cast<float>(gElementGreen[e]));
    s.fadeBlue = FadeRate(static_cast<float>(gElementBlue[e]));
    s.orbitRadius = kOrbitRadius;
  } else {
    const int d = platform::RandomInt(25, 50);
    // A rate of 3 with d = 30 starts at 255 - 60 = 195 and is gone after 65 frames.
    s.red = 255.0f - (gSparkFadeRed[e] - 1.0f) * d;
    s.green = 255.0f - (gSparkFadeGreen[e] - 1.0f) * d;
    s.blue = 255.0f - (gSparkFadeBlue[e] - 1.0f) * d;
    s.fadeRed = gSparkFadeRed[e];
    s.fadeGreen = gSparkFadeGreen[e];
    s.fadeBlue = gSparkFadeBlue[e];
    s.speedX = speedX;
    s.speedY = speedY;
  }
  s.scale = scale;
  s.angle = static_cast<float>(angle);
  gSparks.push_back(s);
}

void TSpark::UpdateAndDrawAll() {
  const float f = gamelink::FrameFactor();
  // Without graphics the particles still move and fade, so a burst ends and the flag is not raised
  // for ever.
  const bool draw = gGfx && gGfx->spark;
  if (draw) {
    platform::SetAlpha(1.0f - gamelink::FadeLevel());
    platform::SetBlend(platform::Blend::Light);
  }
  // Spent particles are dropped in the same pass, keeping the others in order.
  size_t kept = 0;
  for (size_t i = 0; i < gSparks.size(); ++i) {
    TSpark& s = gSparks[i];
    if (Spent(s)) continue;
    gamelink::SetEffectsAnimating();
    Move(s, f);
    Fade(s.red, s.fadeRed, f);
    Fade(s.green, s.fadeGreen, f);
    Fade(s.blue, s.fadeBlue, f);
    if (draw) {
      platform::SetColor(static_cast<int>(s.red), static_cast<int>(s.green), static_cast<int>(s.blue));
      platform::SetScale(s.scale, s.scale);
      platform::DrawImage(*gGfx->spark, s.x, s.y, 0);
    }
    // kept never exceeds i, so no particle still to be visited is overwritten.
    if (kept != i) gSparks[kept] = s;
    ++kept;
  }
  gSparks.resize(kept);
  if (draw) {
    // Blend, colour and scale go back to their defaults for later drawing; the opacity set above
    // stays.
    platform::SetBlend(platform::Blend::Alpha);
    platform::SetColor(255, 255, 255);
    platform::SetScale(1.0f, 1.0f);
  }
}

void TSpark::ClearAll() { gSparks.clear(); }
