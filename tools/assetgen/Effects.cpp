// The game's sound effects: creation, destruction, transformation and the
// jingle at the end of a game.
#include <cmath>

#include "assetgen/Random.h"
#include "assetgen/Sounds.h"

namespace assetgen {
namespace {

Stereo Blank(double seconds) { return Stereo(static_cast<std::size_t>(seconds * kRate)); }

void MixMono(Stereo& out, const Mono& in, double level) {
  for (std::size_t i = 0; i < in.size() && i < out.size(); ++i) {
    out.left[i] += static_cast<float>(in[i] * level);
    out.right[i] += static_cast<float>(in[i] * level);
  }
}

Bytes Finish(Stereo& s, int serial, double reverb) {
  if (reverb > 0) Reverb(s, reverb, 0.5, false);
  FadeEdges(s, 0.001, 0.08);
  Normalise(s, 0.8);
  return EncodeOgg(s, 0.4f, serial);
}

// A minor pentatonic from A4.
int Pentatonic(int degree) {
  static const int kSteps[5] = {0, 3, 5, 7, 10};
  return 69 + 12 * (degree / 5) + kSteps[degree % 5];
}

}  // namespace

Bytes SengEffect() {
  // Bright and rising: a quick run of bells up the scale.
  Stereo s = Blank(1.4);
  for (int i = 0; i < 6; ++i) {
    const long at = static_cast<long>(i * 0.065 * kRate);
    Bell(s, {at, -0.6 + 0.24 * i, 0.5 - 0.03 * i}, NoteFrequency(Pentatonic(2 + i)), 1.4 - i * 0.065);
  }
  Pluck(s, {0, 0, 0.3}, NoteFrequency(Pentatonic(2)), 1.2, 0.8, 501);
  return Finish(s, 2001, 0.25);
}

Bytes KoEffect() {
  // A struck hit: a drum thump, a crack of noise and a short metal clang.
  Stereo s = Blank(1.0);
  Mono hit(s.size(), 0.0f);
  AddSine(hit, 0, 150, 55, 0.5, 1.0, 0.002, 0.12);
  AddNoise(hit, 0, 0.25, 0.7, 0.0005, 0.04, 5000, 200, 502);
  MixMono(s, hit, 1.0);
  Gong(s, {0, 0.15, 0.35}, 233, 0.8);
  return Finish(s, 2002, 0.2);
}

Bytes TransformEffect() {
  // A turning shimmer: voices sweep up and back down around a bell.
  Stereo s = Blank(1.6);
  Random rng(503);
  Mono shimmer(s.size(), 0.0f);
  for (int i = 0; i < 10; ++i) {
    const double f = 700 + 120 * i + rng.Range(-20, 20);
    const long at = static_cast<long>(i * 0.035 * kRate);
    AddSine(shimmer, at, f, f * 1.5, 0.6, 0.12, 0.08, 0.3);
    AddSine(shimmer, at + static_cast<long>(0.55 * kRate), f * 1.5, f, 0.7, 0.09, 0.05, 0.35);
  }
  MixMono(s, shimmer, 1.0);
  Bell(s, {0, -0.3, 0.35}, NoteFrequency(Pentatonic(5)), 1.5);
  Bell(s, {static_cast<long>(0.5 * kRate), 0.3, 0.3}, NoteFrequency(Pentatonic(3)), 1.1);
  return Finish(s, 2003, 0.35);
}

Bytes EndJingle() {
  // A short cadence on the zither that settles on a bell chord and a gong.
  Stereo s = Blank(4.5);
  const int run[] = {0, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) {
    Pluck(s, {static_cast<long>(i * 0.18 * kRate), -0.3 + 0.15 * i, 0.5}, NoteFrequency(Pentatonic(run[i])), 2.5,
          0.7, 510 + i);
  }
  const long chord = static_cast<long>(0.95 * kRate);
  Bell(s, {chord, -0.3, 0.35}, NoteFrequency(Pentatonic(5)), 3.4);
  Bell(s, {chord, 0.3, 0.28}, NoteFrequency(Pentatonic(8)), 3.2);
  Pluck(s, {chord, 0, 0.45}, NoteFrequency(Pentatonic(0) - 12), 3.4, 0.5, 520);
  Gong(s, {chord, 0, 0.3}, NoteFrequency(45), 3.5);
  return Finish(s, 2004, 0.35);
}

}  // namespace assetgen
