// The five interface clicks compiled into the program: short, dry and soft,
// like wooden and stone game pieces.
#include "assetgen/Sounds.h"

namespace assetgen {
namespace {

Mono Blank(double seconds) { return Mono(static_cast<std::size_t>(seconds * kRate), 0.0f); }

// Changes the buffer in place. Fading comes before levelling, so the level is set on the sound
// with its edges already shaped.
Bytes Finish(Mono& s) {
  FadeEdges(s, 0.0005, 0.006);
  Normalise(s, 0.6);
  return EncodeWav(s);
}

}  // namespace

Bytes MenuClick() {
  Mono s = Blank(0.060);
  AddSine(s, 0, 1500, 1100, 0.060, 0.8, 0.0008, 0.011);
  AddNoise(s, 0, 0.020, 0.5, 0.0003, 0.004, 9000, 1800, 11);
  return Finish(s);
}

Bytes ButtonClick() {
  Mono s = Blank(0.045);
  AddSine(s, 0, 2300, 1900, 0.045, 0.7, 0.0005, 0.008);
  AddSine(s, 0, 4700, 4200, 0.030, 0.2, 0.0005, 0.004);
  AddNoise(s, 0, 0.015, 0.5, 0.0002, 0.003, 11000, 2500, 12);
  return Finish(s);
}

Bytes TilePickClick() {
  Mono s = Blank(0.075);
  AddSine(s, 0, 950, 1100, 0.040, 0.6, 0.001, 0.010);
  AddNoise(s, 0, 0.030, 0.4, 0.0005, 0.006, 5000, 600, 13);
  // The start is counted in samples while lengths are in seconds. This second tap begins 28 ms in
  // and lasts 45 ms, so it ends at 73 ms, inside the 75 ms buffer.
  AddSine(s, kRate * 28 / 1000, 1250, 1350, 0.045, 0.45, 0.001, 0.009);
  return Finish(s);
}

Bytes TileSwapClick() {
  Mono s = Blank(0.110);
  // The noise spans the whole buffer, so a change to its length belongs in both places.
  AddNoise(s, 0, 0.110, 0.7, 0.020, 0.035, 6000, 900, 14);
  AddSine(s, 0, 600, 1300, 0.100, 0.35, 0.015, 0.05);
  return Finish(s);
}

Bytes TilePlaceClick() {
  Mono s = Blank(0.120);
  AddSine(s, 0, 330, 210, 0.120, 0.9, 0.0008, 0.030);
  AddSine(s, 0, 1850, 1700, 0.050, 0.35, 0.0005, 0.010);
  AddNoise(s, 0, 0.040, 0.6, 0.0002, 0.007, 3500, 300, 15);
  return Finish(s);
}

}  // namespace assetgen
