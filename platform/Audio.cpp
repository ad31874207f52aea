#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/detail/MixerCost.h"
#include "platform/detail/MixerSamples.h"
#include "platform/detail/WaveChunks.h"

namespace platform {

namespace {

constexpr int kChunkSize = 1024;
constexpr int kInitialChannels = 32;

bool gStarted = false;
int gAllocatedChannels = 0;
// Every channel handed out, with the volume last set on it in mixer steps: a
// volume set before the device opens (or after it reopens) still applies.
std::vector<int> gChannelVolumes;

// Sounds are handed to the mixer finished in its format, so it is opened in
// exactly that format, and SDL converts for the device.
bool MixerInItsFormat() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&rate, &format, &channels) != 0 && rate == detail::kMixerFormat.rate &&
         channels == detail::kMixerFormat.channels && format == AUDIO_S16SYS;
}

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  constexpr int kNoChanges = 0;
  if (Mix_OpenAudioDevice(detail::kMixerFormat.rate, AUDIO_S16SYS, detail::kMixerFormat.channels, kChunkSize, nullptr,
                          kNoChanges) == 0) {
    if (MixerInItsFormat()) return true;
    Mix_CloseAudio();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool HandedOut(int channel) {
  return channel >= 0 && channel < static_cast<int>(gChannelVolumes.size());
}
bool ValidChannel(int channel) { return gStarted && HandedOut(channel); }
int ReservedCount() { return static_cast<int>(gChannelVolumes.size()); }

Mix_Chunk* AsChunk(void* chunk) { return static_cast<Mix_Chunk*>(chunk); }

}  // namespace

bool StartAudio() {
  if (gStarted) return true;
  if (!OpenMixer()) {
    // No sound card, or none that can be opened: play to nowhere instead, so
    // that the game runs silent rather than not at all.
    std::fprintf(stderr, "Audio device unavailable (%s); running silent.\n", SDL_GetError());
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!OpenMixer()) return false;
  }
  gStarted = true;
  gAllocatedChannels = std::max(kInitialChannels, ReservedCount());
  Mix_AllocateChannels(gAllocatedChannels);
  Mix_ReserveChannels(ReservedCount());
  for (int channel = 0; channel < ReservedCount(); ++channel)
    Mix_Volume(channel, gChannelVolumes[channel]);
  return true;
}

void StopAudio() {
  if (!gStarted) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gStarted = false;
  gAllocatedChannels = 0;
}

bool AudioStarted() { return gStarted; }

// The chunk goes first: freeing it stops every channel that plays it, and only
// then may its samples go.
Sound::~Sound() {
  if (chunk_) Mix_FreeChunk(AsChunk(chunk_));
}

std::shared_ptr<Sound> Sound::Load(std::string_view gamePath, bool loop) {
  // Embedded names are served from memory by the same reader.
  const std::optional<Bytes> bytes = ReadFileBytes(gamePath, detail::kMaxSoundFileBytes);
  if (!bytes) return nullptr;
  return FromMemory(*bytes, loop);
}

// The mixer takes the finished samples as they are (Mix_QuickLoad_RAW) and
// allocates nothing of them: what a sound costs is what the platform layer
// allocates against the bounds of detail/MixerCost.h, and no size SDL_mixer
// would work out in an int ever comes about.
std::shared_ptr<Sound> Sound::FromMemory(std::span<const uint8_t> bytes, bool loop) {
  if (!gStarted || bytes.size() > detail::kMaxSoundFileBytes) return nullptr;
  const std::optional<detail::WavePcm> pcm = detail::ReadWavePcm(bytes);
  if (!pcm) return nullptr;
  std::optional<std::vector<uint8_t>> samples = detail::ToMixerFormat(*pcm);
  if (!samples) return nullptr;
  std::shared_ptr<Sound> sound(new Sound());
  sound->samples_ = std::move(*samples);
  sound->chunk_ = Mix_QuickLoad_RAW(sound->samples_.data(), static_cast<Uint32>(sound->samples_.size()));
  if (!sound->chunk_) return nullptr;
  sound->loop_ = loop;
  return sound;
}

bool MixerTakes(const Pcm& pcm) {
  return detail::FitsMixer({pcm.channels, static_cast<uint64_t>(std::max(pcm.rate, 0)), pcm.bits, pcm.Frames()});
}

bool MixerTakesFile(std::string_view gamePath) {
  const std::optional<Bytes> bytes = ReadFileBytes(gamePath, detail::kMaxSoundFileBytes);
  if (!bytes) return false;
  const std::optional<detail::WavePcm> pcm = detail::ReadWavePcm(*bytes);
  return pcm && detail::FitsMixer(pcm->layout);
}

int AllocChannel() {
  const int channel = ReservedCount();
  gChannelVolumes.push_back(MIX_MAX_VOLUME);
  if (gStarted) {
    if (ReservedCount() > gAllocatedChannels) {
      gAllocatedChannels = std::max(gAllocatedChannels * 2, ReservedCount());
      Mix_AllocateChannels(gAllocatedChannels);
    }
    // Reserved channels are never picked for sounds played "on any channel".
    Mix_ReserveChannels(ReservedCount());
    Mix_Volume(channel, MIX_MAX_VOLUME);
  }
  return channel;
}

void PlayOnChannel(const Sound& sound, int channel) {
  if (!ValidChannel(channel) || !sound.Chunk()) return;
  Mix_PlayChannel(channel, AsChunk(sound.Chunk()), sound.Loops() ? -1 : 0);
}

void PauseChannel(int channel) {
  if (ValidChannel(channel)) Mix_Pause(channel);
}

void ResumeChannel(int channel) {
  if (ValidChannel(channel)) Mix_Resume(channel);
}

void StopChannel(int channel) {
  if (ValidChannel(channel)) Mix_HaltChannel(channel);
}

float ClampVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void SetChannelVolume(int channel, float volume) {
  if (!HandedOut(channel)) return;
  const float v = ClampVolume(volume);
  gChannelVolumes[channel] = static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
  if (gStarted) Mix_Volume(channel, gChannelVolumes[channel]);
}

float ChannelVolume(int channel) {
  if (!HandedOut(channel)) return 0.0f;
  return static_cast<float>(gChannelVolumes[channel]) / MIX_MAX_VOLUME;
}

bool ChannelPlaying(int channel) {
  // A paused channel still holds its sound: it counts as playing.
  return ValidChannel(channel) && Mix_Playing(channel) != 0;
}

}  // namespace platform
