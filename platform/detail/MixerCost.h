// What a sound costs, from the file it is read from to the samples the mixer
// plays. The mixer is handed finished samples in its own format and allocates
// nothing of a sound itself; every byte of one is allocated by the platform
// layer, against these bounds, and only after the header has been costed. A
// sound over a bound is missing, as a damaged one is.
#pragma once
#include <cstdint>
#include <optional>

namespace platform::detail {

// The format the mixer plays in. It is opened in exactly this format whatever
// the device: SDL converts for the device itself, a buffer at a time.
struct MixerFormat {
  int rate;
  int channels;
  int bytesPerSample;
};
inline constexpr MixerFormat kMixerFormat{44100, 2, 2};

// A sound file is read whole before it is costed, so its size is bounded
// first. The longest sound of the game, a music track, is a 16.8 MB WAV; this
// is twice that.
constexpr uint64_t kMaxSoundFileBytes = uint64_t{32} << 20;
// The finished samples of one sound in the mixer's format: over three minutes
// of stereo. Four effects and a music track are held at once, so a start whose
// every sound sits at the bounds stays within a few hundred megabytes (about
// 300 MB measured, against 150 MB with the shipped sounds).
constexpr uint64_t kMaxMixedSoundBytes = uint64_t{32} << 20;
// The header a converted WAV file has before its samples.
constexpr uint64_t kWaveHeaderBytes = 44;

// Rates and channel counts beyond any real sound file.
constexpr uint32_t kMinSoundRate = 4000, kMaxSoundRate = 384000;
constexpr int kMaxSoundChannels = 8;
constexpr bool IsRealSoundFormat(uint64_t rate, int64_t channels) {
  return channels >= 1 && channels <= kMaxSoundChannels && rate >= kMinSoundRate && rate <= kMaxSoundRate;
}

// PCM samples as the sound files hold them: 8-bit unsigned or 16-bit signed
// little-endian, channels interleaved.
struct PcmLayout {
  int channels = 0;
  uint64_t rate = 0;
  int bits = 0;
  uint64_t frames = 0;
};

// The bytes of the finished samples in kMixerFormat: the sound's length in
// frames at the mixer's rate, rounded up. None for a layout no sound has (a
// rate or channel count beyond the bounds above, bits other than 8 or 16).
std::optional<uint64_t> MixedSoundBytes(const PcmLayout& layout);
// Samples the loader takes: within the file bound as a converted WAV would
// hold them, and within the mixer's bound once finished. A sound of no frames
// is taken too, and plays nothing, as the mixer always had it.
bool FitsMixer(const PcmLayout& layout);

}  // namespace platform::detail
