// Sound output on SDL_mixer. Where no audio device can be opened the layer
// falls back to SDL's dummy driver, so the game runs silent instead of failing.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

bool StartAudio();
void StopAudio();
bool AudioStarted();

class Sound {
 public:
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  // A WAV of PCM samples from a file or a registered embedded file; none when
  // it cannot be loaded, or when it costs more than any sound of the game is
  // worth (detail/MixerCost.h).
  static std::shared_ptr<Sound> Load(std::string_view gamePath, bool loop);
  static std::shared_ptr<Sound> FromMemory(std::span<const uint8_t> bytes, bool loop);
  bool Loops() const { return loop_; }
  void* Chunk() const { return chunk_; }

 private:
  Sound() = default;
  std::vector<uint8_t> samples_;  // in the mixer's format; the chunk plays them in place
  void* chunk_ = nullptr;
  bool loop_ = false;
};
using SoundPtr = std::shared_ptr<Sound>;

// Channels: reserved once, then each sound plays on its own.
int AllocChannel();
void PlayOnChannel(const Sound& sound, int channel);
void PauseChannel(int channel);
void ResumeChannel(int channel);
void StopChannel(int channel);
// A volume within 0..1: above 1 gives 1, below 0 (or not a number) gives 0.
float ClampVolume(float volume);
void SetChannelVolume(int channel, float volume);  // brought into 0..1 by ClampVolume
bool ChannelPlaying(int channel);
// The volume last set on a channel, 0..1 in the mixer's steps of 1/128; 0 for no channel.
float ChannelVolume(int channel);

// A sound file decoded to PCM: Ogg Vorbis through libvorbisfile stream
// callbacks (16-bit), or WAV of PCM samples (8 or 16 bits, as the file has
// them). The samples are kept as a WAV file holds them: little-endian,
// channels interleaved, 8-bit ones unsigned. None for a file that is damaged,
// cut short or larger than a sound can be: never part of one.
struct Pcm {
  int channels = 0;
  int rate = 0;
  int bits = 16;  // 8 or 16
  std::vector<uint8_t> data;
  size_t Frames() const { return channels > 0 ? data.size() / (static_cast<size_t>(channels) * bits / 8) : 0; }
};
std::optional<Pcm> DecodeSound(std::span<const uint8_t> bytes);
std::optional<Pcm> DecodeSoundFile(std::string_view gamePath);
// Whether Sound::Load takes these samples written as a WAV, or this file: the
// one question both the loader and the first-run conversion ask.
bool MixerTakes(const Pcm& pcm);
bool MixerTakesFile(std::string_view gamePath);

}  // namespace platform
