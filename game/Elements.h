// The two cycles of the five elements (Wood 5 .. Water 9). Any integer kind is
// brought into 5..9 by steps of five, so kind 0 works too (next(0) is Fire).
#pragma once

constexpr int WrapElement(int k) {
  int r = (k - 5) % 5;
  if (r < 0) r += 5;
  return r + 5;
}
// The element k creates (Seng): Wood creates Fire.
constexpr int NextElement(int k) { return WrapElement(k + 1); }
// The element k destroys (Ko): Wood destroys Earth.
constexpr int KillsElement(int k) { return WrapElement(k + 2); }
// The element that creates k: Water creates Wood.
constexpr int PrevElement(int k) { return WrapElement(k - 1); }
