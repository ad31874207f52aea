#include "platform/detail/MixerCost.h"

namespace platform::detail {
// The frames are bounded before they are multiplied: 2^40 frames at the
// mixer's rate stay far inside 64 bits, and far beyond any sound.
std::optional<uint64_t> MixedSoundBytes(const PcmLayout& layout) {
  if (!IsRealSoundFormat(layout.rate, layout.channels) || (layout.bits != 8 && layout.bits != 16)) {
    return std::nullopt;
  }
  constexpr uint64_t kMaxFrames = uint64_t{1} << 40;
  if (layout.frames > kMaxFrames) return std::nullopt;
  const uint64_t outRate = static_cast<uint64_t>(kMixerFormat.rate);
  const uint64_t outFrames = (layout.frames * outRate + layout.rate - 1) / layout.rate;
  return outFrames * static_cast<uint64_t>(kMixerFormat.channels) * static_cast<uint64_t>(kMixerFormat.bytesPerSample);
}

bool FitsMixer(const PcmLayout& layout) {
  const std::optional<uint64_t> mixed = MixedSoundBytes(layout);
  if (!mixed || *mixed > kMaxMixedSoundBytes) return false;
  const uint64_t sampleBytes = layout.frames * static_cast<uint64_t>(layout.channels) * (layout.bits / 8);
  return sampleBytes <= kMaxSoundFileBytes - kWaveHeaderBytes;
}

}  // namespace platform::detail
