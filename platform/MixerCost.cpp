#include "platform/detail/MixerCost.h"

#include <algorithm>
#include <cstring>

#include "platform/detail/WaveChunks.h"

namespace platform::detail {
namespace {

constexpr int kMinBitsPerSample = 4;  // ADPCM's; every other format has more
constexpr int kMaxBitsPerSample = 64;
// Far beyond any device, and small enough that the cost cannot overflow.
constexpr int kMaxOutputRate = 1 << 22;
constexpr int kMaxOutputBytes = 8;

bool Is(const WaveChunk& chunk, const char* tag) { return std::memcmp(chunk.tag, tag, 4) == 0; }

bool PlausibleOutput(const MixerFormat& out) {
  return out.rate >= 1 && out.rate <= kMaxOutputRate && out.channels >= 1 && out.channels <= kMaxSoundChannels &&
         out.bytesPerSample >= 1 && out.bytesPerSample <= kMaxOutputBytes;
}

}  // namespace

std::optional<uint64_t> MixerConversionCost(std::span<const uint8_t> wav, const MixerFormat& out) {
  const auto chunks = ReadWaveChunks(wav);
  if (!chunks || !PlausibleOutput(out)) return std::nullopt;
  const WaveChunk* fmt = nullptr;
  uint64_t dataBytes = 0;
  bool hasData = false;
  for (const WaveChunk& chunk : *chunks) {
    if (!fmt && Is(chunk, "fmt ")) fmt = &chunk;
    // Whichever data chunk the mixer takes, none is longer than the longest.
    if (Is(chunk, "data")) {
      hasData = true;
      dataBytes = std::max<uint64_t>(dataBytes, chunk.body.size());
    }
  }
  if (!fmt || !hasData || fmt->body.size() < 16) return std::nullopt;
  const int channels = Le16(fmt->body, 2);
  const uint32_t rate = Le32(fmt->body, 4);
  const int bits = Le16(fmt->body, 14);
  if (!IsRealSoundFormat(rate, channels) || bits < kMinBitsPerSample || bits > kMaxBitsPerSample) {
    return std::nullopt;
  }
  // Compressed formats hold at least their stated bits per sample, so this
  // bounds their frames as well. Each factor is small enough for 64 bits:
  // frames < 2^33, the output rate <= 2^22, channels x bytes <= 2^6.
  const uint64_t frames = dataBytes * 8 / (static_cast<uint64_t>(channels) * bits);
  const uint64_t outFrames = (frames * static_cast<uint64_t>(out.rate) + rate - 1) / rate;
  return outFrames * static_cast<uint64_t>(out.channels) * static_cast<uint64_t>(out.bytesPerSample);
}

bool MixerMayLoad(std::span<const uint8_t> wav, const MixerFormat& out) {
  const std::optional<uint64_t> cost = MixerConversionCost(wav, out);
  return cost && *cost <= kMaxConvertedSoundBytes;
}

}  // namespace platform::detail
