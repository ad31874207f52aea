/*
 * Walks a RIFF file chunk by chunk, then reads the sample layout and the samples out of the first
 * format and data chunks. Nothing is copied: the spans in the results point into the caller's
 * bytes, which must outlive them.
 */
#include "platform/detail/WaveChunks.h"

#include <algorithm>
#include <cstring>

namespace platform::detail {

// Does no range check; the caller makes sure that at + 1 lies inside the span.
uint16_t Le16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  // The cast keeps the shift unsigned; a uint16_t would promote to int and could shift into the
  // sign bit.
  return Le16(b, at) | (static_cast<uint32_t>(Le16(b, at + 2)) << 16);
}

bool IsWave(std::span<const uint8_t> b) {
  return b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0;
}

std::optional<std::vector<WaveChunk>> ReadWaveChunks(std::span<const uint8_t> b) {
  if (!IsWave(b)) return std::nullopt;
  std::vector<WaveChunk> chunks;
  constexpr size_t kChunkHeader = 8;
  // IsWave has ensured 12 bytes, and `at` never passes the end, so the unsigned subtractions below
  // cannot wrap.
  size_t at = 12;
  // Fewer than a chunk header's bytes at the end are padding, not a chunk.
  while (b.size() - at >= kChunkHeader) {
    const size_t size = Le32(b, at + 4);
    if (size > b.size() - at - kChunkHeader) return std::nullopt;
    WaveChunk chunk;
    std::memcpy(chunk.tag, b.data() + at, 4);
    chunk.body = b.subspan(at + kChunkHeader, size);
    chunks.push_back(chunk);
    // An odd chunk is followed by a pad byte.
    at = std::min(b.size(), at + kChunkHeader + size + (size & 1));
  }
  return chunks;
}

}  // namespace platform::detail

namespace platform::detail {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

bool Is(const WaveChunk& chunk, const char* tag) { return std::memcmp(chunk.tag, tag, 4) == 0; }

}  // namespace

std::optional<WavePcm> ReadWavePcm(std::span<const uint8_t> wav) {
  const auto chunks = ReadWaveChunks(wav);
  if (!chunks) return std::nullopt;
  const WaveChunk* fmt = nullptr;
  const WaveChunk* data = nullptr;
  for (const WaveChunk& chunk : *chunks) {
    if (!fmt && Is(chunk, "fmt ")) fmt = &chunk;
    if (!data && Is(chunk, "data")) data = &chunk;
  }
  if (!fmt || !data || fmt->body.size() < 16) return std::nullopt;
  const std::span<const uint8_t> f = fmt->body;
  uint16_t format = Le16(f, 0);
  // Shorter extensible headers keep 0xFFFE and are refused below.
  if (format == kFormatExtensible && f.size() >= 26) format = Le16(f, 24);  // the sub-format
  WavePcm pcm;
  pcm.layout.channels = Le16(f, 2);
  pcm.layout.rate = Le32(f, 4);
  pcm.layout.bits = Le16(f, 14);
  // Must precede the division: it rules out zero channels and zero bytes per sample.
  if (format != kFormatPcm || !IsRealSoundFormat(pcm.layout.rate, pcm.layout.channels) ||
      (pcm.layout.bits != 8 && pcm.layout.bits != 16)) {
    return std::nullopt;
  }
  const size_t frameBytes = static_cast<size_t>(pcm.layout.channels) * (pcm.layout.bits / 8);
  // 10 bytes of 16-bit stereo (4 per frame) give 2 frames and 8 bytes of samples; an empty data
  // chunk gives 0 frames, not a failure.
  pcm.layout.frames = data->body.size() / frameBytes;
  pcm.samples = data->body.first(pcm.layout.frames * frameBytes);
  return pcm;
}

}  // namespace platform::detail
