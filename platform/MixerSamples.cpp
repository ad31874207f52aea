#include "platform/detail/MixerSamples.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace platform::detail {
namespace {

// Input frames handed to SDL at once: at most 64 KB of eight-channel sound,
// which SDL's working buffers grow to some megabytes at the highest ratio.
constexpr size_t kPieceFrames = 4096;
// SDL's resampler holds the last input frames of a stream back, and its flush
// hands out only some of them; a few pieces of silence after the sound push
// them through.
constexpr int kSilencePieces = 4;
constexpr size_t kFrameBytes = kMixerFormat.channels * kMixerFormat.bytesPerSample;

struct StreamDeleter {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
using Stream = std::unique_ptr<SDL_AudioStream, StreamDeleter>;

// Fills a buffer of the sound's exact length from a stream, and no further.
class Filler {
 public:
  Filler(SDL_AudioStream* stream, std::vector<uint8_t>& out) : stream_(stream), out_(out) {}
  bool Full() const { return filled_ == out_.size(); }
  // False when SDL fails.
  bool Put(const uint8_t* bytes, size_t size) {
    return SDL_AudioStreamPut(stream_, bytes, static_cast<int>(size)) == 0 && Drain();
  }
  bool Flush() { return SDL_AudioStreamFlush(stream_) == 0 && Drain(); }

 private:
  bool Drain() {
    for (int available; !Full() && (available = SDL_AudioStreamAvailable(stream_)) > 0;) {
      const size_t want = std::min(out_.size() - filled_, static_cast<size_t>(available)) / kFrameBytes * kFrameBytes;
      if (want == 0) return true;
      const int got = SDL_AudioStreamGet(stream_, out_.data() + filled_, static_cast<int>(want));
      if (got < 0) return false;
      if (got == 0) return true;
      filled_ += static_cast<size_t>(got);
    }
    return true;
  }

  SDL_AudioStream* stream_;
  std::vector<uint8_t>& out_;
  size_t filled_ = 0;
};

bool IsMixerFormat(const PcmLayout& layout) {
  return layout.bits == 8 * kMixerFormat.bytesPerSample && layout.channels == kMixerFormat.channels &&
         layout.rate == static_cast<uint64_t>(kMixerFormat.rate) && SDL_BYTEORDER == SDL_LIL_ENDIAN;
}

}  // namespace

// The buffer starts silent (zero is silence in 16 bits), so whatever SDL
// never hands out of the sound's last moment stays silent.
std::optional<std::vector<uint8_t>> ToMixerFormat(const WavePcm& pcm) {
  if (!FitsMixer(pcm.layout)) return std::nullopt;
  if (IsMixerFormat(pcm.layout)) return std::vector<uint8_t>(pcm.samples.begin(), pcm.samples.end());
  std::vector<uint8_t> out(*MixedSoundBytes(pcm.layout));
  if (out.empty()) return out;
  const SDL_AudioFormat from = pcm.layout.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  Stream stream(SDL_NewAudioStream(from, static_cast<Uint8>(pcm.layout.channels), static_cast<int>(pcm.layout.rate),
                                   AUDIO_S16SYS, kMixerFormat.channels, kMixerFormat.rate));
  if (!stream) return std::nullopt;
  Filler filler(stream.get(), out);
  const size_t frameBytes = static_cast<size_t>(pcm.layout.channels) * (pcm.layout.bits / 8);
  const size_t pieceBytes = kPieceFrames * frameBytes;
  for (size_t at = 0; !filler.Full() && at < pcm.samples.size(); at += pieceBytes) {
    if (!filler.Put(pcm.samples.data() + at, std::min(pieceBytes, pcm.samples.size() - at))) return std::nullopt;
  }
  const std::vector<uint8_t> silence(pieceBytes, pcm.layout.bits == 8 ? 0x80 : 0);
  for (int i = 0; i < kSilencePieces && !filler.Full(); ++i) {
    if (!filler.Put(silence.data(), silence.size())) return std::nullopt;
  }
  if (!filler.Full() && !filler.Flush()) return std::nullopt;
  return out;
}

}  // namespace platform::detail
