// The three music tracks: a zither over a soft drone on a pentatonic scale,
// with bells, a bamboo flute and a low gong marking the sections.
#include <algorithm>
#include <cmath>

#include "assetgen/Random.h"
#include "assetgen/Sounds.h"

namespace assetgen {
namespace {

struct Piece {
  int tonic;                // midi note of the scale's first degree
  std::vector<int> scale;   // semitones within the octave
  long beat;                // samples per beat (a whole number keeps bars exact)
  int bars;
  bool loop;
  std::uint64_t seed;
  std::vector<int> chords;  // scale degree of the drone, one per two bars
  double flute;             // share of phrases with the flute
};

// Midi note of a scale degree counted from the tonic (may be negative).
int Degree(const Piece& p, int degree) {
  const int n = static_cast<int>(p.scale.size());
  const int octave = static_cast<int>(std::floor(static_cast<double>(degree) / n));
  return p.tonic + 12 * octave + p.scale[degree - octave * n];
}

struct Note {
  int step;    // eighth within the phrase
  int degree;  // relative to the phrase's chord
  int length;  // in eighths
};

// A two-bar motif: a walk through the scale that comes to rest on a chord
// tone. Phrases reuse it with variations, which gives the piece a tune.
std::vector<Note> Motif(Random& rng) {
  std::vector<Note> notes;
  int degree = rng.Int(2, 5);
  for (int step = 0; step < 16;) {
    const bool strong = step % 4 == 0;
    if (!strong && rng.Chance(0.3)) {
      step += 1;
      continue;
    }
    int length = rng.Chance(0.55) ? 1 : 2;
    if (step >= 12) length = 16 - step;
    if (step >= 12) degree = rng.Chance(0.5) ? 0 : 2;
    notes.push_back({step, degree, length});
    degree += rng.Chance(0.7) ? (rng.Chance(0.5) ? 1 : -1) : (rng.Chance(0.5) ? 2 : -2);
    degree = std::clamp(degree, -1, 7);
    step += length;
  }
  return notes;
}

std::vector<Note> Vary(const std::vector<Note>& motif, Random& rng) {
  std::vector<Note> out = motif;
  for (Note& n : out) {
    if (rng.Chance(0.3)) n.degree += rng.Chance(0.5) ? 1 : -1;
  }
  return out;
}

Stereo Render(const Piece& p) {
  const long bar = 4 * p.beat, eighth = p.beat / 2;
  const long body = p.bars * bar;
  const long tail = p.loop ? 0 : 5 * kRate;
  Stereo out(static_cast<std::size_t>(body + tail));
  Random rng(p.seed);
  const bool wrap = p.loop;
  const double beatSeconds = static_cast<double>(p.beat) / kRate;

  const std::vector<Note> motifA = Motif(rng), motifB = Motif(rng);
  std::uint64_t noteSeed = p.seed * 1000;
  const int phrases = p.bars / 2;
  // Free pieces open and close on the drone alone.
  const int first = p.loop ? 0 : 1, last = p.loop ? phrases : phrases - 1;
  for (int phrase = 0; phrase < phrases; ++phrase) {
    const long at = phrase * 2 * bar;
    const int chord = p.chords[phrase % p.chords.size()];
    const int root = Degree(p, chord - 5);
    // Drone: root and fifth, overlapping into the next phrase.
    const double padSeconds = (2 * bar + p.beat) / static_cast<double>(kRate);
    Pad(out, {at - p.beat / 2, -0.3, 0.07}, NoteFrequency(root), padSeconds, 1.6, wrap);
    Pad(out, {at - p.beat / 2, 0.3, 0.05}, NoteFrequency(root + 7), padSeconds, 1.6, wrap);
    // Bass string on the first and third beats.
    for (int b = 0; b < 8; b += 2) {
      const int note = (b % 4 == 0) ? root - 12 : root - 5;
      Pluck(out, {at + b * p.beat, -0.1, b == 0 ? 0.34 : 0.2}, NoteFrequency(note), 2.6, 0.35, ++noteSeed, wrap);
    }
    if (phrase % 4 == 0) Gong(out, {at, 0.0, 0.11}, NoteFrequency(root - 12), 7.0, wrap);
    if (phrase < first || phrase >= last) continue;

    // Melody on the zither: A A' B A'' in every group of four phrases.
    const int role = phrase % 4;
    const std::vector<Note> melody = role == 2 ? Vary(motifB, rng) : role == 0 ? motifA : Vary(motifA, rng);
    for (const Note& n : melody) {
      const int midi = Degree(p, chord + n.degree + 5);
      const double seconds = std::max(1.2, n.length * 0.5 * beatSeconds + 1.0);
      const double pan = std::sin(n.step * 0.7 + phrase) * 0.35;
      Pluck(out, {at + n.step * eighth, pan, 0.42}, NoteFrequency(midi), seconds, 0.55, ++noteSeed, wrap);
      // The zither's tremolo on long notes.
      if (n.length >= 2 && rng.Chance(0.35)) {
        Pluck(out, {at + n.step * eighth + eighth, pan, 0.2}, NoteFrequency(midi), seconds * 0.7, 0.6, ++noteSeed,
              wrap);
      }
    }
    // Flute answers in held notes.
    if (rng.Chance(p.flute)) {
      for (int b = 1; b < 8; b += rng.Int(2, 3)) {
        const int midi = Degree(p, chord + rng.Int(0, 4) * (rng.Chance(0.5) ? 1 : 2) / 2 + 7);
        const double seconds = beatSeconds * rng.Int(1, 2) * 0.95;
        Flute(out, {at + b * p.beat, 0.25, 0.11}, NoteFrequency(midi), seconds, ++noteSeed, wrap);
      }
    }
    // A bell on the first beat of some phrases.
    if (rng.Chance(0.45)) Bell(out, {at, -0.45, 0.09}, NoteFrequency(Degree(p, chord + 10)), 3.5, wrap);
  }
  if (!p.loop) {
    // Closing chord.
    const int root = Degree(p, p.chords[0] - 5);
    Pluck(out, {body - 2 * bar, 0, 0.4}, NoteFrequency(root), 5.0, 0.6, ++noteSeed);
    Pluck(out, {body - 2 * bar + eighth, 0.2, 0.3}, NoteFrequency(root + 7), 5.0, 0.6, ++noteSeed);
    Bell(out, {body - 2 * bar + p.beat, -0.2, 0.12}, NoteFrequency(root + 12), 5.0);
  }
  Reverb(out, 0.35, 0.8, p.loop);
  if (!p.loop) FadeEdges(out, 0.5, 3.0);
  Normalise(out, 0.84);
  return out;
}

const std::vector<int> kMinorPentatonic{0, 3, 5, 7, 10};
const std::vector<int> kMajorPentatonic{0, 2, 4, 7, 9};

}  // namespace

Bytes ThemeLoop() {
  // 75 beats a minute gives 35,280 samples a beat; 12 bars loop in 38.4 s.
  const Piece theme{57, kMinorPentatonic, 35280, 12, true, 7, {0, 2, 3, 1, 0, 4}, 0.5};
  return EncodeOgg(Render(theme), 0.3f, 1001);
}

Bytes GameTrack(int number) {
  if (number == 1) {
    const Piece piece{55, kMajorPentatonic, 37800, 26, false, 21, {0, 3, 4, 0, 2, 3, 1}, 0.35};
    return EncodeOgg(Render(piece), 0.25f, 1002);
  }
  const Piece piece{62, kMinorPentatonic, 33075, 30, false, 33, {0, 1, 3, 2, 0, 4, 2, 3}, 0.5};
  return EncodeOgg(Render(piece), 0.25f, 1003);
}

}  // namespace assetgen
