// Sound files: any bytes either decode whole or are refused; a decoded sound
// converts to a WAV that decodes to the same samples, and the mixer loads
// that WAV exactly when its conversion costs what a sound may. The mixer's
// own loader gets the raw bytes too.
#include <cstdint>
#include <span>

#include "fuzz/FuzzKit.h"
#include "platform/Audio.h"
#include "platform/detail/MixerCost.h"
#include "shell/Sfx.h"

namespace {

void StartSilentAudio() {
  static bool started = false;
  if (started) return;
  started = true;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::StartAudio();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzkit::EnterScratchFolder();
  StartSilentAudio();
  const std::span<const uint8_t> bytes(data, size);
  platform::Sound::FromMemory(bytes, false);
  const auto pcm = platform::DecodeSound(bytes);
  if (!pcm) return 0;
  FUZZ_REQUIRE(pcm->bits == 8 || pcm->bits == 16);
  FUZZ_REQUIRE(pcm->data.size() == pcm->Frames() * pcm->channels * pcm->bits / 8);
  fuzzkit::WriteFile("sfx/in.ogg", data, size);
  FUZZ_REQUIRE(ConvertSoundToWav(u"sfx\\in.ogg", u"sfx\\out.wav") == 1);
  const auto back = platform::DecodeSoundFile("sfx/out.wav");
  FUZZ_REQUIRE(back && back->channels == pcm->channels && back->rate == pcm->rate && back->bits == pcm->bits);
  FUZZ_REQUIRE(back->data == pcm->data);
  const auto wav = fuzzkit::ReadFile("sfx/out.wav");
  const std::span<const uint8_t> converted(reinterpret_cast<const uint8_t*>(wav.data()), wav.size());
  const bool mayLoad = platform::detail::MixerMayLoad(converted, platform::detail::MixerOutputFormat());
  FUZZ_REQUIRE(static_cast<bool>(platform::Sound::FromMemory(converted, false)) == mayLoad || pcm->data.empty());
  return 0;
}
