// Small WAV files and a started mixer for the sound tests. The dummy audio
// driver mixes in real time, so the sounds here last long enough never to end
// on their own during a test; a test that needs a sound to end stops its channel.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/Audio.h"

namespace soundtest {

inline void PutLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A PCM WAV of `frames` sample frames of a quiet saw tooth, 16 or 8 bits.
inline std::string Wav(int frames, int rate = 8000, int channels = 1, int bits = 16) {
  const int bytesPerSample = bits / 8;
  const uint32_t data = static_cast<uint32_t>(frames * channels * bytesPerSample);
  std::string out = "RIFF";
  PutLe(out, 36 + data, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);
  PutLe(out, channels, 2);
  PutLe(out, rate, 4);
  PutLe(out, rate * channels * bytesPerSample, 4);
  PutLe(out, channels * bytesPerSample, 2);
  PutLe(out, bits, 2);
  out += "data";
  PutLe(out, data, 4);
  for (int i = 0; i < frames * channels; ++i) PutLe(out, static_cast<uint32_t>((i % 64) * 16), bytesPerSample);
  return out;
}

// A PCM WAV file whose data chunk is `dataBytes` of zeros, made sparse: a sound
// of hundreds of megabytes costs the disk nothing.
inline void WriteSparseWav(const std::filesystem::path& path, int rate, int channels, int bits, uint64_t dataBytes) {
  std::string header = Wav(0, rate, channels, bits);
  header.resize(4);
  PutLe(header, static_cast<uint32_t>(36 + dataBytes), 4);
  header += Wav(0, rate, channels, bits).substr(8, 32);
  PutLe(header, static_cast<uint32_t>(dataBytes), 4);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << header;
  std::filesystem::resize_file(path, header.size() + dataBytes);
}

// Long enough (20 s) to be still playing whenever a test looks.
inline std::string LongWav() { return Wav(8000 * 20); }

// Writes a file under a folder of this test process and returns its path. The
// tests run in parallel processes: a shared folder would let one rewrite a
// sound while another loads it.
inline std::string WriteTemp(const std::string& name, const std::string& bytes) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("kelvara-sound-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path.string();
}

class AudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(platform::StartAudio()); }
};

}  // namespace soundtest
