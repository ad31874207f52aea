// What the mixer will allocate for a sound, worked out from the WAV header
// before the mixer sees the file: it converts every sound whole to its output
// format, so a small file at a rate of 1 Hz turns into gigabytes.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace platform::detail {

// The format the mixer plays in, as the device opened it.
struct MixerFormat {
  int rate = 44100;
  int channels = 2;
  int bytesPerSample = 2;
};

// The longest sound of the game, a music track, is 16.8 MB at 44.1 kHz
// stereo 16-bit; this leaves room for it on a device that opens at 48 kHz
// with eight channels.
constexpr uint64_t kMaxConvertedSoundBytes = uint64_t{128} << 20;
// Rates and channel counts beyond any real sound file.
constexpr uint32_t kMinSoundRate = 4000, kMaxSoundRate = 384000;
constexpr int kMaxSoundChannels = 8;
// A sound file's own rate and channel count within those bounds.
constexpr bool IsRealSoundFormat(uint64_t rate, int64_t channels) {
  return channels >= 1 && channels <= kMaxSoundChannels && rate >= kMinSoundRate && rate <= kMaxSoundRate;
}

// Bytes of the sound once converted to `out`: sample frames x output rate /
// input rate x output channels x output bytes per sample, rounded up. None
// for anything but a whole RIFF WAVE file with a format and a data chunk, and
// for rates and channel counts outside the bounds above.
std::optional<uint64_t> MixerConversionCost(std::span<const uint8_t> wav, const MixerFormat& out);
// A sound the mixer may be given: its conversion costs at most kMaxConvertedSoundBytes.
bool MixerMayLoad(std::span<const uint8_t> wav, const MixerFormat& out);
// The format of the open mixer, asked of it where it is opened (Audio.cpp);
// all zero when none is open.
MixerFormat MixerOutputFormat();

}  // namespace platform::detail
