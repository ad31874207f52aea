// The chunks of a RIFF WAVE file, for the two readers of WAV files: the
// sample reader of the first-run conversion and the mixer's loader.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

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

}  // namespace platform::detail
