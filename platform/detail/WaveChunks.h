// RIFF WAVE files, for the two readers of them: the sample reader of the
// first-run conversion and the sound loader.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/detail/MixerCost.h"

namespace platform::detail {

struct WaveChunk {
  char tag[4];
  std::span<const uint8_t> body;
};

uint16_t Le16(std::span<const uint8_t> b, size_t at);
uint32_t Le32(std::span<const uint8_t> b, size_t at);

// "RIFF" at the start and "WAVE" at byte 8.
bool IsWave(std::span<const uint8_t> bytes);
// The chunks after the "WAVE" tag, in file order. None when a chunk claims
// more bytes than the file holds after it (only a last pad byte may be
// missing): such a file is damaged, and its sizes must not be trusted.
std::optional<std::vector<WaveChunk>> ReadWaveChunks(std::span<const uint8_t> bytes);

// The samples of a WAVE file of PCM in 8 or 16 bits, in place: the first
// format and data chunks. None for any other format, a damaged file, or a rate
// or channel count no sound has.
struct WavePcm {
  PcmLayout layout;
  std::span<const uint8_t> samples;  // whole frames only
};
std::optional<WavePcm> ReadWavePcm(std::span<const uint8_t> wav);

}  // namespace platform::detail
