#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstring>
#include <random>

#include "platform/Audio.h"
#include "assetgen/Synth.h"
#include "platform/Files.h"
#include "platform/detail/MixerCost.h"
#include "platform/detail/WaveChunks.h"
#include "tests/support/Harness.h"
#include "tests/shell/SoundTestKit.h"
#include "tests/support/MemoryPeak.h"

namespace platform {
namespace {

// A 16-bit PCM WAV file, the way the first-run conversion writes them.
Bytes MakeWav(int channels, int rate, const std::vector<int16_t>& samples, int bits = 16) {
  // The header comes to 44 bytes, and other helpers rely on its layout: RIFF size at 4, format
  // chunk size at 16, rate at 24, data tag at 36, data size at 40. Adding or reordering a field
  // here breaks WavOf, ClaimingWav and the cuts made by offset.
  ByteWriter w;
  // Shifting out the low byte first gives the little-endian order RIFF needs, whatever the host's
  // own byte order.
  auto u32 = [&w](uint32_t v) {
    for (int i = 0; i < 4; ++i) w.WriteByte(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&w](uint16_t v) {
    w.WriteByte(static_cast<uint8_t>(v));
    w.WriteByte(static_cast<uint8_t>(v >> 8));
  };
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * bits / 8);
  w.WriteBytes("RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 bytes for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's header make 36, plus the samples.
  u32(36 + dataSize);
  w.WriteBytes("WAVEfmt ");
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * channels * bits / 8));
  u16(static_cast<uint16_t>(channels * bits / 8));
  u16(static_cast<uint16_t>(bits));
  w.WriteBytes("data");
  u32(dataSize);
  for (int16_t s : samples) {
    if (bits == 8) {
      // Eight-bit WAV samples are unsigned around 128, so the high byte is kept and moved up: 256
      // gives 129, -256 gives 127 and -32768 gives 0.
      w.WriteByte(static_cast<uint8_t>((s >> 8) + 128));
    } else {
      u16(static_cast<uint16_t>(s));
    }
  }
  return w.Data();
}

// Samples are interleaved, frames x channels in all. Channel c runs at c + 1 times the base
// frequency, so left and right differ and a swap or a wrong stride changes the data.
std::vector<int16_t> Tone(int frames, int channels) {
  std::vector<int16_t> samples;
  for (int i = 0; i < frames; ++i) {
    for (int c = 0; c < channels; ++c) {
      samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 0.05 * (c + 1))));
    }
  }
  return samples;
}

// The installation's own Ogg Vorbis encoder makes the test sounds, so these
// tests also vouch that what the generator ships decodes here.
Bytes MakeOgg(int channels, int frames) {
  // De-interleaves into both buffers whatever the channel count. With one channel, channels - 1 is
  // 0, so right repeats left; only the buffer matching the count is encoded. Dividing by 32768
  // maps samples into -1 to 1, so the peak of 8000 becomes about 0.24.
  const std::vector<int16_t> samples = Tone(frames, channels);
  assetgen::Stereo stereo(static_cast<size_t>(frames));
  assetgen::Mono mono(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    mono[i] = stereo.left[i] = samples[i * channels] / 32768.0f;
    stereo.right[i] = samples[i * channels + channels - 1] / 32768.0f;
  }
  return channels == 1 ? assetgen::EncodeOgg(mono, 0.1f, 7) : assetgen::EncodeOgg(stereo, 0.1f, 7);
}

std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Device state belongs to the suite while the folder is new for each test. A test that stops audio
// must start it again before it ends, or the tests after it run without a device.
class AudioTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(StartAudio()); }
  static void TearDownTestSuite() { StopAudio(); }
  harness::GameFolder folder{harness::GameFolder::Start::Empty, false};
};

TEST_F(AudioTest, ASoundPlaysOnItsOwnChannel) {
  ASSERT_TRUE(AudioStarted());
  // One second of sound, long enough to be still playing when the checks below run.
  const SoundPtr sound = Sound::FromMemory(MakeWav(1, 44100, Tone(44100, 1)), false);
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->Loops());
  const int channel = AllocChannel();
  EXPECT_EQ(AllocChannel(), channel + 1);  // consecutive reserved channels
  EXPECT_FALSE(ChannelPlaying(channel));

  // Pairs of volume set and volume read back: values are clamped to 0 to 1 and NaN counts as 0.
  // The closing 0.25 shows that an ordinary value still takes effect after the NaN.
  const std::pair<float, float> volumes[] = {
      {0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {0.25f, 0.25f}};
  for (const auto& [set, kept] : volumes) {
    SetChannelVolume(channel, set);
    EXPECT_EQ(ChannelVolume(channel), kept) << set;
  }
  PlayOnChannel(*sound, channel);
  EXPECT_TRUE(ChannelPlaying(channel));
  PauseChannel(channel);
  EXPECT_TRUE(ChannelPlaying(channel));  // a paused channel still holds its sound
  ResumeChannel(channel);
  StopChannel(channel);
  EXPECT_FALSE(ChannelPlaying(channel));
}

TEST_F(AudioTest, ChannelsAndVolumesSurviveReopeningTheDevice) {
  StopAudio();
  EXPECT_FALSE(AudioStarted());
  // Allocated and given a volume while the device is closed, so both must be remembered and
  // applied when it opens.
  const int early = AllocChannel();
  SetChannelVolume(early, 0.25f);
  ASSERT_TRUE(StartAudio());
  // A volume of -1 only queries the mixer. Its full scale is 128, so a quarter reads back as 32.
  EXPECT_EQ(Mix_Volume(early, -1), MIX_MAX_VOLUME / 4);
  EXPECT_EQ(ChannelVolume(early), 0.25f);

  // Channels handed out are kept back from "any free channel" plays.
  const SoundPtr sound = Sound::FromMemory(MakeWav(1, 44100, Tone(44100, 1)), false);
  ASSERT_TRUE(sound);
  const int any = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(sound->Chunk()), 0);
  EXPECT_GT(any, early);
  Mix_HaltChannel(any);
}

TEST_F(AudioTest, ALoopingSoundKeepsPlayingPastItsEnd) {
  const SoundPtr blip = Sound::FromMemory(MakeWav(1, 44100, Tone(441, 1)), true);  // 10 ms
  ASSERT_TRUE(blip);
  EXPECT_TRUE(blip->Loops());
  const int channel = AllocChannel();
  PlayOnChannel(*blip, channel);
  // 150 ms is fifteen times the sound's length, so a single pass would have ended long before the
  // check.
  SDL_Delay(150);
  EXPECT_TRUE(ChannelPlaying(channel));
  StopChannel(channel);
}

TEST_F(AudioTest, SoundsLoadFromFilesAndEmbeddedNames) {
  folder.Write("tone.wav", AsText(MakeWav(2, 22050, Tone(1000, 2))));
  // Written in lower case and asked for in upper case: the lookup has to ignore case.
  EXPECT_TRUE(Sound::Load("TONE.WAV", false));
  // The registration is not undone here, and static storage keeps the bytes alive past the end of
  // the test.
  static const Bytes kClick = MakeWav(1, 44100, Tone(100, 1));
  RegisterEmbeddedFile("_include\\click_test.wav", kClick);
  EXPECT_TRUE(Sound::Load("incbin::_include\\click_test.wav", false));
  EXPECT_FALSE(Sound::Load("missing.wav", false));
}

TEST_F(AudioTest, BadBytesLoadNoSoundAndPlayingNoneIsHarmless) {
  // The fixed seed gives the same garbage on each run, so a failure can be repeated.
  std::mt19937 random(5);
  Bytes garbage(4000);
  for (auto& b : garbage) b = static_cast<uint8_t>(random());
  EXPECT_FALSE(Sound::FromMemory(garbage, false));
  EXPECT_FALSE(Sound::FromMemory({}, false));
  Bytes cut = MakeWav(1, 44100, Tone(100, 1));
  // Thirty bytes end inside the format chunk, whose body runs from 20 to 36.
  cut.resize(30);
  EXPECT_FALSE(Sound::FromMemory(cut, false));

  // Channel commands on channels never handed out are ignored.
  StopChannel(-1);
  PauseChannel(100000);
  SetChannelVolume(100000, 1);
  EXPECT_FALSE(ChannelPlaying(100000));
  EXPECT_EQ(ChannelVolume(100000), 0.0f);
}

TEST_F(AudioTest, OggVorbisDecodesToTheEncodedSampleCount) {
  // Vorbis codes audio in blocks, so these lengths come out exact only if the padding at the end
  // is trimmed.
  const struct {
    int channels, frames;
  } cases[] = {{1, 4410}, {2, 1000}, {1, 50000}};
  for (const auto& c : cases) {
    folder.Write("sound.ogg", AsText(MakeOgg(c.channels, c.frames)));
    const auto pcm = DecodeSoundFile("SOUND.OGG");
    ASSERT_TRUE(pcm) << c.frames;
    EXPECT_EQ(pcm->channels, c.channels);
    EXPECT_EQ(pcm->rate, 44100);
    EXPECT_EQ(pcm->bits, 16);
    EXPECT_EQ(pcm->Frames(), static_cast<size_t>(c.frames));
  }
}

// The expected bytes of 16-bit PCM, low byte first: -1000 is 0xFC18 and becomes 18 FC.
Bytes LittleEndian(const std::vector<int16_t>& samples) {
  Bytes out;
  for (int16_t s : samples) {
    out.push_back(static_cast<uint8_t>(s));
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
  }
  return out;
}

TEST_F(AudioTest, WavDecodesSampleForSampleInItsOwnWidth) {
  const std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768, 5};
  folder.Write("a.wav", AsText(MakeWav(2, 44100, samples)));
  auto pcm = DecodeSoundFile("a.wav");
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->channels, 2);
  EXPECT_EQ(pcm->rate, 44100);
  EXPECT_EQ(pcm->bits, 16);
  EXPECT_EQ(pcm->data, LittleEndian(samples));

  // 8-bit samples stay 8-bit, unsigned as the file has them.
  folder.Write("b.wav", AsText(MakeWav(1, 8000, {0, 256, -256, -32768}, 8)));
  pcm = DecodeSoundFile("b.wav");
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->bits, 8);
  EXPECT_EQ(pcm->data, (Bytes{128, 129, 127, 0}));
  EXPECT_EQ(pcm->Frames(), 4u);
}

// The start of the last page: what is left when a file is cut at a page boundary.
size_t LastPageStart(const Bytes& ogg) {
  // Searches backwards from the last position where the four-byte tag fits. The input must hold at
  // least four bytes, because the subtraction is unsigned. A file of a single page gives 0.
  for (size_t at = ogg.size() - 4; at > 0; --at) {
    if (std::memcmp(ogg.data() + at, "OggS", 4) == 0) return at;
  }
  return 0;
}

// A WAV whose chunk at `offset` (its size field) claims `claimed` bytes.
std::string ClaimingWav(size_t sizeField, uint32_t claimed) {
  // Only the claim changes; the file stays at 244 bytes. Offset 16 is the format chunk's size and
  // 40 the data chunk's.
  std::string wav = AsText(MakeWav(1, 44100, Tone(100, 1)));
  for (int i = 0; i < 4; ++i) wav[sizeField + i] = static_cast<char>(claimed >> (8 * i));
  return wav;
}

TEST_F(AudioTest, UndecodableFilesGiveNone) {
  std::mt19937 random(11);
  Bytes noise(5000);
  for (auto& b : noise) b = static_cast<uint8_t>(random());
  const Bytes ogg = MakeOgg(1, 44100);
  // Twenty bytes stop just after the format chunk's size field, before its body.
  const std::string wavHeader = AsText(MakeWav(1, 44100, {})).substr(0, 20);
  // Each entry spoils one thing. In cutdata.wav, for instance, the header promises 200 bytes of
  // samples and 150 follow.
  const std::pair<const char*, std::string> files[] = {
      {"empty.ogg", ""},
      {"noise.ogg", AsText(noise)},
      {"fake.ogg", "OggS" + AsText(noise)},
      {"head.ogg", AsText(ogg).substr(0, 60)},
      // Cut short: never a shorter sound, which the conversion would take as the whole.
      {"half.ogg", AsText(ogg).substr(0, ogg.size() / 2)},
      {"lastpage.ogg", AsText(ogg).substr(0, LastPageStart(ogg))},
      {"riff.wav", wavHeader},
      {"float.wav", AsText(MakeWav(1, 44100, {1, 2}, 32))},
      // Rates no sound has: converted, it would be a WAV the mixer refuses.
      {"onehertz.wav", AsText(MakeWav(1, 1, Tone(100, 1)))},
      {"megahertz.wav", AsText(MakeWav(1, 1000000, Tone(100, 1)))},
      {"cutdata.wav", AsText(MakeWav(1, 44100, Tone(100, 1))).substr(0, 44 + 150)},
      {"hugedata.wav", ClaimingWav(40, 0xFE000000u)},
      {"hugefmt.wav", ClaimingWav(16, 0x7FFFFFF0u)},
  };
  for (const auto& [name, bytes] : files) {
    folder.Write(name, bytes);
    EXPECT_FALSE(DecodeSoundFile(name)) << name;
  }
  EXPECT_FALSE(DecodeSoundFile("missing.ogg"));
  // The uncut Ogg decodes, so the refusals of its shortened copies come from the cuts and not from
  // the encoder.
  EXPECT_TRUE(DecodeSound(ogg));
}

// A WAV header of any rate, channel count and format tag, followed by
// `dataBytes` of silence.
Bytes WavOf(uint32_t rate, int channels, int bits, size_t dataBytes, uint16_t format = 1) {
  Bytes wav = MakeWav(channels, 8000, {}, bits);
  wav[20] = static_cast<uint8_t>(format);
  wav[21] = static_cast<uint8_t>(format >> 8);
  for (int i = 0; i < 4; ++i) wav[24 + i] = static_cast<uint8_t>(rate >> (8 * i));
  wav.resize(wav.size() + dataBytes, bits == 8 ? 0x80 : 0);
  const uint32_t data = static_cast<uint32_t>(dataBytes), riff = static_cast<uint32_t>(wav.size() - 8);
  for (int i = 0; i < 4; ++i) {
    wav[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    wav[40 + i] = static_cast<uint8_t>(data >> (8 * i));
  }
  return wav;
}

// What a sound costs once finished in the mixer's format, worked out from its
// layout: its length in frames at 44100 Hz, rounded up, in 16-bit stereo.
TEST(MixerCostTest, TheFinishedSamplesAreCostedFromTheLayoutAndRefusedOverTheBounds) {
  using detail::PcmLayout;
  const struct {
    const char* what;
    PcmLayout layout;
    std::optional<uint64_t> mixed;
    bool fits;
  } cases[] = {
      {"a second of the mixer's own format", {2, 44100, 16, 44100}, 176400, true},
      {"half a second at 22050 Hz, mono 8-bit", {1, 22050, 8, 11025}, 88200, true},
      {"the lowest rate a sound has", {1, 4000, 16, 4000}, 176400, true},
      {"eight channels", {8, 44100, 16, 441}, 1764, true},
      {"no frames at all", {1, 44100, 16, 0}, 0, true},
      // 760871 x 11.025 = 8388602.8 frames, rounded up; 2^23 frames is the bound.
      {"4000 Hz at the mixer's bound", {1, 4000, 8, 760871}, 8388603 * 4, true},
      {"one frame over it", {1, 4000, 8, 760872}, 8388614 * 4, false},
      // 8 x 2 bytes a frame: the file's own bound, less its header.
      {"eight channels at the file's bound", {8, 48000, 16, ((32 << 20) - 44) / 16}, 7707024, true},
      {"one frame over it", {8, 48000, 16, ((32 << 20) - 44) / 16 + 1}, 7707028, false},
      // What the mixer used to be held to: it then asked for 268 MB and more.
      {"384 kHz, mono, 8-bit, 2^28 + 4096 bytes", {1, 384000, 8, (1 << 28) + 4096}, 123314420, false},
      {"rate 1", {1, 1, 8, 2000}, std::nullopt, false},
      {"rate 10^9", {1, 1000000000, 16, 2000}, std::nullopt, false},
      {"no channel", {0, 44100, 16, 2000}, std::nullopt, false},
      {"nine channels", {9, 44100, 16, 2000}, std::nullopt, false},
      {"24 bits", {1, 44100, 24, 2000}, std::nullopt, false},
      {"2^50 frames", {1, 44100, 16, uint64_t{1} << 50}, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(detail::MixedSoundBytes(c.layout), c.mixed);
    EXPECT_EQ(detail::FitsMixer(c.layout), c.fits);
  }
}

TEST(WavePcmTest, OnlyPcmInEightOrSixteenBitsIsReadAndOnlyItsWholeFrames) {
  const struct {
    const char* what;
    Bytes wav;
    std::optional<uint64_t> frames;
  } cases[] = {
      {"16-bit stereo", WavOf(44100, 2, 16, 400), 100},
      {"8-bit mono with half a frame over", WavOf(8000, 1, 8, 7), 7},
      {"16-bit with a byte over", WavOf(8000, 1, 16, 9), 4},
      {"float", WavOf(44100, 1, 32, 400, 3), std::nullopt},
      {"IMA ADPCM", WavOf(44100, 1, 4, 400, 0x11), std::nullopt},
      {"24-bit PCM", WavOf(44100, 1, 24, 300), std::nullopt},
      {"rate 1", WavOf(1, 1, 8, 2000), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto pcm = detail::ReadWavePcm(c.wav);
    ASSERT_EQ(pcm.has_value(), c.frames.has_value());
    if (!pcm) continue;
    EXPECT_EQ(pcm->layout.frames, *c.frames);
    EXPECT_EQ(pcm->samples.size(), *c.frames * pcm->layout.channels * pcm->layout.bits / 8);
  }
  // Not a WAV at all, or one without its data chunk.
  EXPECT_FALSE(detail::ReadWavePcm(MakeOgg(1, 4410)));
  Bytes noData = WavOf(44100, 1, 16, 0);
  std::memcpy(noData.data() + 36, "junk", 4);
  EXPECT_FALSE(detail::ReadWavePcm(noData));
}

// The mixer plays the samples it is handed as they are: the platform layer
// converts them to 44100 Hz, 16-bit stereo first.
TEST_F(AudioTest, ASoundIsHandedToTheMixerFinishedInItsFormat) {
  const std::vector<int16_t> stereo = {0, 1000, -1000, 32767, -32768, 5};
  const SoundPtr same = Sound::FromMemory(MakeWav(2, 44100, stereo), false);
  ASSERT_TRUE(same);
  const auto* chunk = static_cast<const Mix_Chunk*>(same->Chunk());
  ASSERT_EQ(chunk->alen, 12u);
  EXPECT_EQ(Bytes(chunk->abuf, chunk->abuf + chunk->alen), LittleEndian(stereo)) << "passed through unchanged";

  const SoundPtr mono = Sound::FromMemory(MakeWav(1, 44100, Tone(1000, 1)), false);
  ASSERT_TRUE(mono);
  chunk = static_cast<const Mix_Chunk*>(mono->Chunk());
  EXPECT_EQ(chunk->alen, 4000u) << "each frame doubled into two channels";

  const SoundPtr slow = Sound::FromMemory(MakeWav(1, 4000, Tone(4000, 1), 8), false);
  ASSERT_TRUE(slow);
  chunk = static_cast<const Mix_Chunk*>(slow->Chunk());
  EXPECT_EQ(chunk->alen, 44100u * 4) << "a second at 4000 Hz is a second at 44100 Hz";
  int loudestAtTheEnd = 0;
  const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
  for (size_t i = chunk->alen / 2 - 2 * 441; i < chunk->alen / 2; ++i) {
    loudestAtTheEnd = std::max(loudestAtTheEnd, std::abs(static_cast<int>(samples[i])));
  }
  EXPECT_GT(loudestAtTheEnd, 4000) << "the sound's last 10 ms are kept, not lost in the resampler";

  const SoundPtr empty = Sound::FromMemory(WavOf(44100, 1, 16, 0), false);
  ASSERT_TRUE(empty) << "a sound of no frames loads and plays nothing";
  const int channel = AllocChannel();
  PlayOnChannel(*empty, channel);
  EXPECT_FALSE(ChannelPlaying(channel));
}

std::string WriteSparseWav(const harness::GameFolder& folder, const std::string& name, uint32_t rate, int channels,
                           int bits, uint64_t dataBytes) {
  soundtest::WriteSparseWav(folder.Path() / name, static_cast<int>(rate), channels, bits, dataBytes);
  return name;
}

// Sounds at the edges of what the loader takes, loaded through the real mixer
// and played: each loads and plays, or is missing, and none costs more than
// the bounds, in SDL's own allocations or in the process's resident memory.
TEST_F(AudioTest, SoundsAtTheEdgesLoadAndPlayOrAreMissingWithinTheBounds) {
  constexpr long long kFileBound = detail::kMaxSoundFileBytes, kMixedBound = detail::kMaxMixedSoundBytes;
  const struct {
    const char* what;
    std::string file;
    bool loads;
  } cases[] = {
      // The mixer's own loader wrapped its int buffer size on this one and then
      // copied 268 MB into 64 KB.
      {"384 kHz, mono, 8-bit, 2^28 + 4096 bytes", WriteSparseWav(folder, "huge.wav", 384000, 1, 8, (1 << 28) + 4096),
       false},
      // Its conversion buffer for this one was 584 MB.
      {"4000 Hz, mono, 8-bit, 3 MB", WriteSparseWav(folder, "slow.wav", 4000, 1, 8, 3 << 20), false},
      {"4000 Hz, mono, 8-bit, at the bound", WriteSparseWav(folder, "edge.wav", 4000, 1, 8, 760871), true},
      {"one frame over the bound", WriteSparseWav(folder, "over.wav", 4000, 1, 8, 760872), false},
      // Past the mixer's int at the old bound, and silent.
      {"eight channels, 48 kHz, at the file's bound",
       WriteSparseWav(folder, "eight.wav", 48000, 8, 16, kFileBound - 44), true},
      {"a byte over the file's bound", WriteSparseWav(folder, "long.wav", 44100, 2, 16, kFileBound - 43), false},
  };
  harness::CountSdlAllocations();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const harness::PeakMeter meter;
    SoundPtr sound = Sound::Load(c.file, false);
    EXPECT_EQ(static_cast<bool>(sound), c.loads);
    // SDL converts a piece at a time, so its working buffers stay small.
    EXPECT_LT(meter.SdlPeakBytes(), 8 << 20);
    EXPECT_LT(meter.ResidentRiseBytes(), kFileBound + kMixedBound + (16 << 20));
    if (!sound) continue;
    const int channel = AllocChannel();
    PlayOnChannel(*sound, channel);
    EXPECT_TRUE(ChannelPlaying(channel));
    StopChannel(channel);
    const auto* chunk = static_cast<const Mix_Chunk*>(sound->Chunk());
    EXPECT_LE(chunk->alen, kMixedBound);
  }
}

TEST_F(AudioTest, TheLargestShippedSoundLoadsAndPlays) {
  const std::filesystem::path shipped = std::filesystem::path(KELVARA_GAME_DIR) / "sfx";
  std::filesystem::path largest;
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().extension() == ".ogg" &&
        (largest.empty() || entry.file_size() > std::filesystem::file_size(largest))) {
      largest = entry.path();
    }
  }
  if (largest.empty()) GTEST_SKIP() << "no shipped sounds";
  const auto pcm = DecodeSound(*ReadFileBytes(largest.string()));
  ASSERT_TRUE(pcm) << largest;
  EXPECT_TRUE(MixerTakes(*pcm));
  folder.Write("largest.wav", AsText(MakeWav(pcm->channels, pcm->rate, {})) + AsText(pcm->data));
  const uint32_t data = static_cast<uint32_t>(pcm->data.size());
  std::string wav = folder.Read("largest.wav");
  for (int i = 0; i < 4; ++i) {
    wav[4 + i] = static_cast<char>((36 + data) >> (8 * i));
    wav[40 + i] = static_cast<char>(data >> (8 * i));
  }
  folder.Write("largest.wav", wav);
  harness::CountSdlAllocations();
  const harness::PeakMeter meter;
  const SoundPtr sound = Sound::Load("largest.wav", true);
  ASSERT_TRUE(sound);
  EXPECT_LT(meter.SdlPeakBytes(), 8 << 20);
  const int channel = AllocChannel();
  PlayOnChannel(*sound, channel);
  EXPECT_TRUE(ChannelPlaying(channel));
  StopChannel(channel);
}

TEST_F(AudioTest, TheLoaderNeverReadsAFileBeyondTheBound) {
  // A file that claims little but holds much is not read either.
  const Bytes small = MakeWav(1, 44100, Tone(100, 1));
  folder.Write("padded.wav", AsText(small));
  std::filesystem::resize_file(folder.Path() / "padded.wav", detail::kMaxSoundFileBytes + 1);
  const harness::PeakMeter meter;
  EXPECT_FALSE(Sound::Load("padded.wav", false));
  EXPECT_FALSE(MixerTakesFile("padded.wav"));
  EXPECT_FALSE(DecodeSoundFile("padded.wav"));
  EXPECT_LT(meter.ResidentRiseBytes(), 4 << 20);
  // An odd last chunk may lack its pad byte; the file is whole all the same.
  Bytes odd = small;
  for (const char c : std::string("note\x03\0\0\0abc", 11)) odd.push_back(static_cast<uint8_t>(c));
  const uint32_t riff = static_cast<uint32_t>(odd.size() - 8);
  for (int i = 0; i < 4; ++i) odd[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
  EXPECT_TRUE(Sound::FromMemory(odd, false));
  const std::string claiming[] = {ClaimingWav(40, 0xFE000000u), ClaimingWav(16, 0x7FFFFFF0u)};
  for (const std::string& wav : claiming) EXPECT_FALSE(Sound::FromMemory(Bytes(wav.begin(), wav.end()), false));
}

}  // namespace
}  // namespace platform
