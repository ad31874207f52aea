// A sound's samples converted to the mixer's format by the platform layer
// itself, so that the mixer is handed them finished.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/detail/WaveChunks.h"

namespace platform::detail {

// The samples in kMixerFormat, in a buffer of MixedSoundBytes that is
// allocated before anything else; none for samples that do not FitsMixer, or
// that SDL cannot convert. SDL converts them a piece at a time, so its own
// working buffers stay a few megabytes whatever the sound's length.
std::optional<std::vector<uint8_t>> ToMixerFormat(const WavePcm& pcm);

}  // namespace platform::detail
