/*
 * Small helpers for ranges, geometry, outlines and labels that the screens and sound classes
 * share. They keep no state between calls.
 */
#include "shell/Utils.h"

#include <cmath>
#include <cstdint>

#include "platform/Graphics.h"

int IsInRange(int value, int low, int high) { return (low <= value && value <= high) ? 1 : 0; }

// The far edge is tested first: pos 790, size 50, margin 2 and limit 800 give 748. Something too
// large for the space is therefore aligned to the far edge and starts before the near margin.
int KeepInside(int pos, int size, int margin, int limit) {
  if (pos + size + margin > limit) return limit - margin - size;
  if (pos < margin) return margin;
  return pos;
}

// Without wrap the value is clamped; with wrap it jumps to the opposite end; with modular as well
// it keeps its overshoot. For 12 in 1 to 10 the results are 10, 1 and 2.
int WrapValue(int value, int low, int high, int wrap, int modular) {
  if (!wrap) {
    if (value < low) value = low;
    if (value > high) value = high;
    return value;
  }
  if (!modular) {
    if (value < low) return high;
    if (value > high) return low;
    return value;
  }
  // Stepping by the range's size until inside lands where the remainder does;
  // the remainder is taken directly so a far-off value costs no loop.
  if (high < low) return value;
  // Worked in 64 bits because the size of a wide int range does not fit an int.
  const int64_t span = int64_t{high} - low + 1;
  int64_t offset = (int64_t{value} - low) % span;
  // The remainder of a negative number is negative in C++: -3 in 1 to 10 gives offset -4, raised
  // to 6, and so 7.
  if (offset < 0) offset += span;
  return static_cast<int>(low + offset);
}

// The result is cut, not rounded: a step of 2 by 2 is 2.83 long and gives 2.
int DistanceInt(int x1, int y1, int x2, int y2) {
  const int64_t dx = int64_t{x2} - x1;
  const int64_t dy = int64_t{y2} - y1;
  return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

// Mind the parameter order: the end point p3 comes before the second control point p2. At t 0 the
// result is p0 and at t 1 it is p3; halfway the weights are 1/8, 3/8, 3/8 and 1/8.
float BezierX(int p0, int p1, int p3, int p2, float t) {
  const double tt = t;
  const double u = 1.0 - tt;
  const double sum = p0 * std::pow(u, 3) + (3 * p1) * tt * std::pow(u, 2) +
                     (3 * p2) * std::pow(tt, 2) * u + p3 * std::pow(tt, 3);
  return static_cast<float>(sum);
}

float BezierY(int p0, int p1, int p3, int p2, float t) { return BezierX(p0, p1, p3, p2, t); }

int ImageTouchesRect(const platform::Image& image, int x, int y, int frame, int rx, int ry,
                     int rw, int rh) {
  return platform::ImageTouchesRectPixels(image, frame, static_cast<float>(x),
                                          static_cast<float>(y), static_cast<float>(rx),
                                          static_cast<float>(ry), static_cast<float>(rw),
                                          static_cast<float>(rh))
             ? 1
             : 0;
}

void DrawRectOutline(int x, int y, int w, int h) {
  const float l = static_cast<float>(x), t = static_cast<float>(y);
  const float r = static_cast<float>(x + w), b = static_cast<float>(y + h);
  platform::DrawLine(l, t, r, t, false);
  platform::DrawLine(r, t, r, b, false);
  platform::DrawLine(r, b, l, b, false);
  platform::DrawLine(l, b, l, t, false);
}

// A count of zero or less gives an empty string.
String RepeatText(const String& text, int n) {
  String out;
  for (int i = 0; i < n; ++i) out += text;
  return out;
}

String YesNoLabel(int flag) { return flag ? u"Yes" : u"No"; }

String VolumeLabel(float volume) {
  // Written as a negation so that a NaN also reads as off. Each upper bound below belongs to its
  // own band, so 0.5 is still Medium, and a volume above 1 gets an empty label.
  if (!(volume > 0.0f)) return u"Off";
  if (volume <= 0.25f) return u"Low";
  if (volume <= 0.5f) return u"Medium";
  if (volume <= 0.75f) return u"High";
  if (volume <= 1.0f) return u"Max";
  return u"";
}
