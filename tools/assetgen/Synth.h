// Sound synthesis for the music, effects and clicks: a few instruments that
// add their notes into a sample buffer, plus reverb and level handling.
#pragma once
#include <cstdint>
#include <vector>

#include "assetgen/Asset.h"

namespace assetgen {

constexpr int kRate = 44100;

struct Stereo {
  std::vector<float> left, right;
  explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
  std::size_t size() const { return left.size(); }
};

using Mono = std::vector<float>;

// Placement of a note: start in samples, stereo pan -1..1, level.
struct Voice {
  long start = 0;
  double pan = 0;
  double level = 1;
};

// Instruments. Each writes its note into the buffer; a note running past the
// end wraps around to the start when wrap is set (for seamless loops).
void Pluck(Stereo& out, const Voice& v, double freq, double seconds, double brightness, std::uint64_t seed,
           bool wrap = false);
void Bell(Stereo& out, const Voice& v, double freq, double seconds, bool wrap = false);
void Gong(Stereo& out, const Voice& v, double freq, double seconds, bool wrap = false);
void Pad(Stereo& out, const Voice& v, double freq, double seconds, double attack, bool wrap = false);
void Flute(Stereo& out, const Voice& v, double freq, double seconds, std::uint64_t seed, bool wrap = false);

// Mono helpers for effects and clicks.
void AddSine(Mono& out, long start, double freq, double endFreq, double seconds, double level, double attack,
             double decay);
void AddNoise(Mono& out, long start, double seconds, double level, double attack, double decay, double lowpass,
              double highpass, std::uint64_t seed);

// A calm hall; when loop is set the tail of the end runs into the start.
void Reverb(Stereo& buffer, double mix, double room, bool loop);
void Lowpass(Mono& buffer, double cutoff);
void FadeEdges(Mono& buffer, double fadeIn, double fadeOut);
void FadeEdges(Stereo& buffer, double fadeIn, double fadeOut);
// Scales so the loudest sample sits at peak.
void Normalise(Mono& buffer, double peak);
void Normalise(Stereo& buffer, double peak);

double NoteFrequency(int midi);

// Encoders.
Bytes EncodeOgg(const Stereo& sound, float quality, int serial);
Bytes EncodeOgg(const Mono& sound, float quality, int serial, int rate = kRate);
Bytes EncodeWav(const Mono& sound);  // PCM, mono, 44,100 Hz, 16-bit

}  // namespace assetgen
