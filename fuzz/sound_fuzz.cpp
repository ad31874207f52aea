// Sound files: any bytes either decode whole or are refused; a decoded sound
// converts to a WAV exactly when the loader takes it, and that WAV decodes to
// the same samples. The loader gets the bytes too, and takes them exactly when
// their header says it may, at any size up to past its bound: a WAV whose last
// chunk claims more than the input holds has the rest filled in with its body
// over and over, so that a short input reaches every rate, channel count, bit
// depth and format at the sizes near the bound.
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/FuzzKit.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/detail/MixerCost.h"
#include "platform/detail/WaveChunks.h"
#include "shell/Sfx.h"

namespace {

using platform::detail::kMaxSoundFileBytes;

// Far enough past the bound to see it refuse, near enough to stay quick.
constexpr uint64_t kLongestFill = kMaxSoundFileBytes + (64 << 10);

void StartSilentAudio() {
  static bool started = false;
  if (started) return;
  started = true;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::StartAudio();
}

// The input with its last chunk filled up to what it claims, when that is
// within reach; otherwise as it came.
std::vector<uint8_t> FilledUp(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> out(bytes.begin(), bytes.end());
  if (!platform::detail::IsWave(bytes)) return out;
  size_t at = 12;
  while (bytes.size() - at >= 8) {
    const uint64_t claimed = platform::detail::Le32(bytes, at + 4);
    const size_t body = at + 8;
    if (claimed > bytes.size() - body) {
      if (body + claimed > kLongestFill) return out;
      const std::vector<uint8_t> pattern = body < bytes.size() ? std::vector<uint8_t>(bytes.begin() + body, bytes.end())
                                                               : std::vector<uint8_t>{0x80};
      out.reserve(body + claimed);
      for (size_t i = 0; out.size() < body + claimed; ++i) out.push_back(pattern[i % pattern.size()]);
      return out;
    }
    at = body + claimed + (claimed & 1);
  }
  return out;
}

bool LoaderMayTake(std::span<const uint8_t> bytes) {
  if (bytes.size() > kMaxSoundFileBytes) return false;
  const auto pcm = platform::detail::ReadWavePcm(bytes);
  return pcm && platform::detail::FitsMixer(pcm->layout);
}

void CheckTheLoader(std::span<const uint8_t> bytes) {
  const platform::SoundPtr sound = platform::Sound::FromMemory(bytes, false);
  FUZZ_REQUIRE(static_cast<bool>(sound) == LoaderMayTake(bytes));
  if (!sound) return;
  const auto* chunk = static_cast<const Mix_Chunk*>(sound->Chunk());
  const auto layout = platform::detail::ReadWavePcm(bytes)->layout;
  FUZZ_REQUIRE(chunk->alen == *platform::detail::MixedSoundBytes(layout));
  FUZZ_REQUIRE(chunk->alen <= platform::detail::kMaxMixedSoundBytes);
}

void CheckTheConversion(const uint8_t* data, size_t size) {
  const auto pcm = platform::DecodeSound({data, size});
  if (!pcm) return;
  FUZZ_REQUIRE(pcm->bits == 8 || pcm->bits == 16);
  FUZZ_REQUIRE(pcm->data.size() == pcm->Frames() * pcm->channels * pcm->bits / 8);
  fuzzkit::WriteFile("sfx/in.ogg", data, size);
  std::remove("sfx/out.wav");
  // A source file past the bound is not read at all.
  const bool takes = platform::MixerTakes(*pcm) && size <= kMaxSoundFileBytes;
  FUZZ_REQUIRE(ConvertSoundToWav(u"sfx\\in.ogg", u"sfx\\out.wav") == (takes ? 1 : 0));
  if (!takes) {
    FUZZ_REQUIRE(!platform::FileExists("sfx/out.wav"));
    return;
  }
  const auto back = platform::DecodeSoundFile("sfx/out.wav");
  FUZZ_REQUIRE(back && back->channels == pcm->channels && back->rate == pcm->rate && back->bits == pcm->bits);
  FUZZ_REQUIRE(back->data == pcm->data);
  FUZZ_REQUIRE(platform::MixerTakesFile("sfx/out.wav"));
  FUZZ_REQUIRE(platform::Sound::Load("sfx/out.wav", false));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzkit::EnterScratchFolder();
  StartSilentAudio();
  const std::vector<uint8_t> filled = FilledUp({data, size});
  CheckTheLoader(filled);
  CheckTheConversion(filled.data(), filled.size());
  return 0;
}
