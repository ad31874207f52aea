#include "platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/Files.h"
#include "platform/detail/MixerCost.h"

namespace platform {

namespace {

constexpr int kRate = 44100;
constexpr int kChunkSize = 1024;
constexpr int kInitialChannels = 32;

bool gStarted = false;
int gAllocatedChannels = 0;
// Every channel handed out, with the volume last set on it in mixer steps: a
// volume set before the device opens (or after it reopens) still applies.
std::vector<int> gChannelVolumes;

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkSize) == 0) return true;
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

// The device may have opened at another rate or channel count than asked for;
// a mixer that cannot say is given nothing.
detail::MixerFormat detail::MixerOutputFormat() {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0) return {0, 0, 0};
  return {rate, channels, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8)};
}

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

Sound::~Sound() {
  if (chunk_) Mix_FreeChunk(AsChunk(chunk_));
}

std::shared_ptr<Sound> Sound::Load(std::string_view gamePath, bool loop) {
  // Embedded names are served from memory by the same reader.
  const std::optional<Bytes> bytes = ReadFileBytes(gamePath);
  if (!bytes) return nullptr;
  return FromMemory(*bytes, loop);
}

std::shared_ptr<Sound> Sound::FromMemory(std::span<const uint8_t> bytes, bool loop) {
  // The mixer converts to the device's format when loading, so it must be open.
  if (!gStarted || bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
  // The mixer allocates what a WAV's chunk headers claim, and then the whole
  // sound converted to its own format, before it plays a sample; so only a
  // WAV whose sizes hold and whose conversion costs what a sound is worth
  // gets that far. A refused sound is missing, as a damaged one is.
  if (!detail::MixerMayLoad(bytes, detail::MixerOutputFormat())) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  // Closed here, whatever the loader did: it does not free it on every failure.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk) return nullptr;
  std::shared_ptr<Sound> sound(new Sound());
  sound->chunk_ = chunk;
  sound->loop_ = loop;
  return sound;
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
