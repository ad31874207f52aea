/*
 * Synthesises notes by summing samples into a caller's buffer, then shapes the finished buffer in
 * place. The stereo instruments send each sample through Writer, which applies pan, level and
 * placement, while the mono helpers add swept sines and filtered noise directly. Reverb,
 * filtering, fades and normalising work on whatever the buffer already holds, so they belong after
 * the last note. Normalising comes last where the peak matters, because the other passes can
 * change it.
 */
#include "assetgen/Synth.h"

#include <algorithm>
#include <cmath>

#include "assetgen/Random.h"

namespace assetgen {
namespace {

constexpr double kTau = 6.283185307179586;

// Adds one sample of a note, honouring pan and the loop wrap.
struct Writer {
  // Both references must outlive the Writer, which copies neither the buffer nor the voice.
  Stereo& out;
  const Voice& v;
  bool wrap;
  double gl, gr;
  Writer(Stereo& o, const Voice& voice, bool w) : out(o), v(voice), wrap(w) {
    // Pan -1 gives angle 0 and sound on the left only; pan 0 gives 45 degrees, where cosine and
    // sine are both 0.707 and the factor sqrt(2) brings each side back to exactly level.
    const double angle = (v.pan + 1) * kTau / 8;  // constant-power pan
    gl = std::cos(angle) * v.level * std::sqrt(2.0);
    gr = std::sin(angle) * v.level * std::sqrt(2.0);
  }
  void Add(long k, double s) {
    long i = v.start + k;
    const long n = static_cast<long>(out.size());
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, so n is added and the remainder taken
    // again: i = -3 with n = 10 becomes 7.
    if (wrap) i = ((i % n) + n) % n;
    else if (i < 0 || i >= n) return;
    out.left[i] += static_cast<float>(s * gl);
    out.right[i] += static_cast<float>(s * gr);
  }
};

// Raised-cosine ramp from 0 to 1. The clamping lets callers pass a plain time ratio: (seconds - t)
// / 0.05 stays at 1 until the last 50 ms, then falls smoothly.
double Smooth(double t) { return t <= 0 ? 0 : t >= 1 ? 1 : 0.5 - 0.5 * std::cos(M_PI * t); }

// A struck body of partials: ratio, level, decay (fraction of the note).
struct Partial {
  double ratio, level, decay, detune;
};

void Partials(Stereo& out, const Voice& v, double freq, double seconds, const std::vector<Partial>& parts,
              double attack, double drift, bool wrap) {
  Writer w(out, v, wrap);
  const long len = static_cast<long>(seconds * kRate);
  for (const Partial& p : parts) {
    const double f = freq * p.ratio;
    // Partials this high are dropped, which keeps them well below half the sample rate (22050 Hz),
    // where they would fold back as false tones.
    if (f > 16000) continue;
    double phase = 0, phase2 = 0.25;
    const double tau = p.decay * seconds;
    for (long k = 0; k < len; ++k) {
      const double t = static_cast<double>(k) / kRate;
      const double glide = 1 - drift * std::min(1.0, t / seconds);
      // Phase is accumulated instead of computed from t, so the falling pitch causes no jumps in
      // the wave. A drift of 0.012 ends the note 1.2 % lower than it began.
      phase += kTau * f * glide / kRate;
      phase2 += kTau * f * (1 + p.detune) * glide / kRate;
      const double env = std::min(1.0, t / attack) * std::exp(-t / tau) * Smooth((seconds - t) / 0.05);
      // A detuned partial is the mean of two close sines, which beat slowly: 440 Hz with detune
      // 0.0015 gives 0.66 beats a second.
      const double s = p.detune != 0 ? 0.5 * (std::sin(phase) + std::sin(phase2)) : std::sin(phase);
      w.Add(k, s * env * p.level);
    }
  }
}

}  // namespace

// Note 69 is 440 Hz and twelve steps double the frequency, so 81 gives 880 Hz and 57 gives 220 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Plucked string by the Karplus-Strong method: a burst of noise about one period long is fed back
// through a delay, and averaging neighbouring samples on each trip wears away the high frequencies
// first.
void Pluck(Stereo& out, const Voice& v, double freq, double seconds, double brightness, std::uint64_t seed,
           bool wrap) {
  Writer w(out, v, wrap);
  Random rng(seed);
  const long len = static_cast<long>(seconds * kRate);
  const double period = static_cast<double>(kRate) / freq;
  // The two-point average in the loop adds half a sample of delay.
  const double delay = period - 0.5;
  // The burst must cover the oldest sample the loop reads. At 441 Hz the period is 100, delay 99.5
  // and excite 102, so the first reads are at 2.5 and 1.5, both inside the burst.
  const long excite = static_cast<long>(std::ceil(period)) + 2;
  std::vector<double> h(static_cast<std::size_t>(len + excite + 2), 0.0);
  double lp = 0;
  // Brightness 0 to 1 maps to a filter coefficient of 0.15 to 0.95; a low value smooths the noise
  // and dulls the attack.
  const double a = 0.15 + 0.8 * brightness;
  for (long i = 0; i < excite; ++i) {
    lp += a * (rng.Range(-1, 1) - lp);
    h[i] = lp;
  }
  // Ring time: lower strings ring longer, as on a zither.
  const double t60 = seconds * 0.55;
  // Loss for one trip, chosen so that t60 * freq trips multiply to 0.001, or -60 dB. With t60 =
  // 1.1 s at 200 Hz that is 220 trips of about 0.969 each.
  const double gain = std::pow(10.0, -3.0 / (t60 * freq));
  auto at = [&](double pos) {
    if (pos < 0) return 0.0;
    const long i = static_cast<long>(pos);
    const double f = pos - i;
    return h[i] * (1 - f) + h[i + 1] * f;
  };
  for (long n = excite; n < len + excite; ++n) {
    const double x = n - delay;
    h[n] = gain * 0.5 * (at(x) + at(x - 1));
  }
  double dc = 0;
  for (long k = 0; k < len; ++k) {
    const double t = static_cast<double>(k) / kRate;
    double s = h[k];
    // The noise burst can have a non-zero mean, which the averaging does not remove; this slow
    // tracker follows that offset so it can be subtracted.
    dc += 0.0005 * (s - dc);
    s -= dc;
    w.Add(k, s * Smooth((seconds - t) / 0.08));
  }
}

// The table rows are ratio, level, decay and detune. The partial at half the frequency has the
// longest decay, so a low hum outlasts the strike.
void Bell(Stereo& out, const Voice& v, double freq, double seconds, bool wrap) {
  Partials(out, v, freq, seconds,
           {{1.0, 1.0, 0.45, 0.0015}, {2.0, 0.45, 0.3, 0.001}, {2.76, 0.35, 0.2, 0.002},
            {4.07, 0.2, 0.12, 0.0}, {5.43, 0.12, 0.08, 0.0}, {0.5, 0.25, 0.6, 0.0}},
           0.002, 0.0, wrap);
}

// Compared with Bell, the attack is slower (12 ms against 2 ms) and the pitch sags; higher
// partials die sooner.
void Gong(Stereo& out, const Voice& v, double freq, double seconds, bool wrap) {
  Partials(out, v, freq, seconds,
           {{1.0, 1.0, 0.5, 0.004}, {1.47, 0.5, 0.4, 0.006}, {1.98, 0.45, 0.35, 0.003},
            {2.53, 0.3, 0.25, 0.005}, {3.06, 0.22, 0.2, 0.004}, {3.62, 0.15, 0.14, 0.0},
            {4.3, 0.1, 0.1, 0.0}},
           0.012, 0.012, wrap);
}

void Pad(Stereo& out, const Voice& v, double freq, double seconds, double attack, bool wrap) {
  Writer w(out, v, wrap);
  const long len = static_cast<long>(seconds * kRate);
  const double detune[3] = {-0.0035, 0.0, 0.0041};
  double phase[3] = {0, 0.33, 0.71};
  for (long k = 0; k < len; ++k) {
    const double t = static_cast<double>(k) / kRate;
    // The same time shapes both ends. If attack exceeds half of seconds, the ramps overlap and the
    // note never reaches full level.
    const double env = Smooth(t / attack) * Smooth((seconds - t) / attack);
    // One wobble drives all three oscillators, so their detuning relative to each other stays
    // constant.
    const double wobble = 1 + 0.0018 * std::sin(kTau * 0.23 * t);
    double s = 0;
    for (int i = 0; i < 3; ++i) {
      phase[i] += kTau * freq * (1 + detune[i]) * wobble / kRate;
      s += std::sin(phase[i]) + 0.22 * std::sin(2 * phase[i]) + 0.08 * std::sin(3 * phase[i]);
    }
    w.Add(k, s / 3 * env * (0.85 + 0.15 * std::sin(kTau * 0.11 * t + 1.3)));
  }
}

void Flute(Stereo& out, const Voice& v, double freq, double seconds, std::uint64_t seed, bool wrap) {
  Writer w(out, v, wrap);
  Random rng(seed);
  const long len = static_cast<long>(seconds * kRate);
  double phase = 0, breath = 0;
  for (long k = 0; k < len; ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double env = Smooth(t / 0.09) * Smooth((seconds - t) / 0.18);
    // Vibrato is held back for 0.25 s and reaches its full depth of 0.4 % at 0.65 s.
    const double vib = 1 + 0.004 * Smooth((t - 0.25) / 0.4) * std::sin(kTau * 5.1 * t);
    phase += kTau * freq * vib / kRate;
    breath += 0.08 * (rng.Range(-1, 1) - breath);
    const double s = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase) + 0.5 * breath;
    w.Add(k, s * env);
  }
}

void AddSine(Mono& out, long start, double freq, double endFreq, double seconds, double level, double attack,
             double decay) {
  const long len = static_cast<long>(seconds * kRate);
  double phase = 0;
  for (long k = 0; k < len && start + k < static_cast<long>(out.size()); ++k) {
    const double t = static_cast<double>(k) / kRate;
    // The sweep is geometric, so equal times cover equal musical intervals: 800 to 200 Hz passes
    // 400 Hz halfway. Both frequencies must be positive.
    const double f = freq * std::pow(endFreq / freq, t / seconds);
    phase += kTau * f / kRate;
    // Here decay is a time constant in seconds, not a fraction of the note as in Partials.
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay) * Smooth((seconds - t) / 0.004);
    if (start + k >= 0) out[start + k] += static_cast<float>(std::sin(phase) * env * level);
  }
}

void AddNoise(Mono& out, long start, double seconds, double level, double attack, double decay, double lowpass,
              double highpass, std::uint64_t seed) {
  Random rng(seed);
  const long len = static_cast<long>(seconds * kRate);
  const double a = 1 - std::exp(-kTau * lowpass / kRate);
  const double b = 1 - std::exp(-kTau * highpass / kRate);
  double lp = 0, lp2 = 0, hp = 0;
  for (long k = 0; k < len && start + k < static_cast<long>(out.size()); ++k) {
    const double t = static_cast<double>(k) / kRate;
    lp += a * (rng.Range(-1, 1) - lp);
    lp2 += a * (lp - lp2);
    // hp follows the slow part of the twice-smoothed noise; subtracting it below leaves a band
    // between highpass and lowpass.
    hp += b * (lp2 - hp);
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay) * Smooth((seconds - t) / 0.004);
    // Samples before the buffer are skipped but still computed, so a negative start enters
    // mid-sound with the filters already settled.
    if (start + k >= 0) out[start + k] += static_cast<float>((lp2 - hp) * env * level * 3);
  }
}

namespace {

struct Comb {
  std::vector<float> line;
  std::size_t pos = 0;
  float store = 0;
  float Run(float x, float feedback, float damp) {
    const float y = line[pos];
    // The fed-back signal is smoothed on each trip, so high frequencies fade faster than low ones.
    store = y * (1 - damp) + store * damp;
    line[pos] = x + store * feedback;
    pos = (pos + 1) % line.size();
    return y;
  }
};

struct Allpass {
  std::vector<float> line;
  std::size_t pos = 0;
  float Run(float x) {
    const float b = line[pos];
    line[pos] = x + b * 0.5f;
    pos = (pos + 1) % line.size();
    return b - x;
  }
};

struct Hall {
  std::vector<Comb> combs;
  std::vector<Allpass> passes;
  // The combs run in parallel and the allpasses in series. Spread lengthens every delay line, so
  // two halls with different values give unlike echoes and a wide sound.
  Hall(int spread) {
    for (int n : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs.push_back({std::vector<float>(n + spread)});
    for (int n : {556, 441, 341, 225}) passes.push_back({std::vector<float>(n + spread)});
  }
  float Run(float x, float feedback) {
    float y = 0;
    for (auto& c : combs) y += c.Run(x, feedback, 0.35f);
    for (auto& p : passes) y = p.Run(y);
    return y;
  }
};

}  // namespace

void Reverb(Stereo& buffer, double mix, double room, bool loop) {
  Hall left(0), right(23);
  // Room 0 to 1 maps to feedback of 0.7 to 0.98. It must stay below 1, or the combs would build up
  // instead of dying away.
  const float feedback = static_cast<float>(0.7 + 0.28 * room);
  const std::size_t n = buffer.size();
  // The wet signal has its own buffer because a loop's second pass must read the dry input again;
  // that pass overwrites the first one's output.
  Stereo wet(n);
  // A loop is run through twice so the second pass starts with the hall
  // already ringing from the end of the piece.
  for (int pass = loop ? 0 : 1; pass < 2; ++pass) {
    for (std::size_t i = 0; i < n; ++i) {
      const float in = 0.015f * (buffer.left[i] + buffer.right[i]);
      wet.left[i] = left.Run(in, feedback);
      wet.right[i] = right.Run(in, feedback);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    buffer.left[i] = static_cast<float>(buffer.left[i] * (1 - mix * 0.5) + wet.left[i] * mix);
    buffer.right[i] = static_cast<float>(buffer.right[i] * (1 - mix * 0.5) + wet.right[i] * mix);
  }
}

void Lowpass(Mono& buffer, double cutoff) {
  const double a = 1 - std::exp(-kTau * cutoff / kRate);
  double y = 0;
  for (float& s : buffer) {
    y += a * (s - y);
    s = static_cast<float>(y);
  }
}

void FadeEdges(Mono& buffer, double fadeIn, double fadeOut) {
  const std::size_t n = buffer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The rest is measured to the last sample, so a fade-out ends at exactly zero.
    const double t = static_cast<double>(i) / kRate, rest = static_cast<double>(n - 1 - i) / kRate;
    double g = 1;
    if (fadeIn > 0 && t < fadeIn) g *= Smooth(t / fadeIn);
    if (fadeOut > 0 && rest < fadeOut) g *= Smooth(rest / fadeOut);
    buffer[i] = static_cast<float>(buffer[i] * g);
  }
}

void FadeEdges(Stereo& buffer, double fadeIn, double fadeOut) {
  FadeEdges(buffer.left, fadeIn, fadeOut);
  FadeEdges(buffer.right, fadeIn, fadeOut);
}

void Normalise(Mono& buffer, double peak) {
  // The tiny floor prevents division by zero, so a silent buffer stays silent.
  float top = 1e-9f;
  for (float s : buffer) top = std::max(top, std::abs(s));
  for (float& s : buffer) s = static_cast<float>(s * peak / top);
}

void Normalise(Stereo& buffer, double peak) {
  // Both channels share one peak, which preserves the stereo balance: peaks of 0.5 and 0.25 scaled
  // to 0.9 become 0.9 and 0.45.
  float top = 1e-9f;
  for (std::size_t i = 0; i < buffer.size(); ++i)
    top = std::max({top, std::abs(buffer.left[i]), std::abs(buffer.right[i])});
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    buffer.left[i] = static_cast<float>(buffer.left[i] * peak / top);
    buffer.right[i] = static_cast<float>(buffer.right[i] * peak / top);
  }
}

}  // namespace assetgen
