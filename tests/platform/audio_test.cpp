/*
 * Builds WAV and Ogg sounds in memory and checks how the audio code loads, plays, decodes and
 * refuses them. MakeWav, Tone and MakeOgg supply good input; WavOf and ClaimingWav overwrite
 * header fields at fixed offsets to make misleading input. The fixture opens the audio device once
 * for its whole suite, so channels handed out in one test are still taken in the next and the
 * tests compare channel numbers relative to each other. The cost test stands apart from the
 * fixture because it works on headers alone and needs no device.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "platform/Audio.h"
#include "assetgen/Synth.h"
#include "platform/Files.h"
#include "platform/detail/MixerCost.h"
#include "tests/support/Harness.h"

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

// The kernel's high-water mark for address space does not fall when memory is freed, so two
// readings also reveal a large allocation already released.
long long PeakAddressSpaceKb() { return harness::ProcStatusKb("VmPeak:"); }

// A WAV header of any rate and channel count, followed by `dataBytes` of silence.
Bytes WavOf(uint32_t rate, int channels, int bits, size_t dataBytes) {
  // Building at 8000 Hz and patching the rate afterwards keeps MakeWav's int product of rate,
  // channels and bits in range; 10^9 Hz at 16 bits would overflow it.
  Bytes wav = MakeWav(channels, 8000, {}, bits);
  for (int i = 0; i < 4; ++i) wav[24 + i] = static_cast<uint8_t>(rate >> (8 * i));
  wav.resize(wav.size() + dataBytes, 0x80);
  const uint32_t data = static_cast<uint32_t>(dataBytes), riff = static_cast<uint32_t>(wav.size() - 8);
  for (int i = 0; i < 4; ++i) {
    wav[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    wav[40 + i] = static_cast<uint8_t>(data >> (8 * i));
  }
  return wav;
}

// What converting a sound to the device's format costs, from its header alone.
TEST(MixerCostTest, TheConversionIsCostedFromTheHeaderAndRefusedOverTheBound) {
  using detail::kMaxConvertedSoundBytes;
  constexpr detail::MixerFormat kStereo{44100, 2, 2};
  // A 7.1 device in 32 bits at 48 kHz: a mono 8-bit frame at 8 kHz becomes 6 x 8 x 4 bytes.
  constexpr detail::MixerFormat kSurround{48000, 8, 4};
  // Integer division rounds down, so this many frames fit within the bound and one more goes over.
  // The two checks after the loop confirm it.
  constexpr uint64_t kFramesAtTheBound = kMaxConvertedSoundBytes / 192;
  // Cost is frames x rate ratio x output frame size. For 11025 mono 8-bit frames at 22050 Hz,
  // doubling the rate gives 22050 frames of 4 bytes, so 88200. Headers with an unusable rate,
  // channel count or sample width have no cost at all.
  const struct {
    const char* what;
    Bytes wav;
    detail::MixerFormat out;
    std::optional<uint64_t> cost;
  } cases[] = {
      {"a second of the game's own format", WavOf(44100, 2, 16, 176400), kStereo, 176400},
      {"half a second at 22050 Hz, mono 8-bit", WavOf(22050, 1, 8, 11025), kStereo, 88200},
      {"the lowest rate a sound has", WavOf(4000, 1, 16, 8000), kStereo, 44100 * 4},
      {"eight channels", WavOf(44100, 8, 16, 16 * 441), kStereo, 441 * 4},
      {"rate 1 (2044 bytes)", WavOf(1, 1, 8, 2000), kStereo, std::nullopt},
      {"rate 0", WavOf(0, 1, 16, 2000), kStereo, std::nullopt},
      {"rate 10^9", WavOf(1000000000, 1, 16, 2000), kStereo, std::nullopt},
      {"255 channels", WavOf(44100, 255, 16, 510 * 10), kStereo, std::nullopt},
      {"no channel", WavOf(44100, 0, 16, 2000), kStereo, std::nullopt},
      {"no bits per sample", WavOf(44100, 1, 0, 2000), kStereo, std::nullopt},
      {"just under the bound", WavOf(8000, 1, 8, kFramesAtTheBound), kSurround, kFramesAtTheBound * 192},
      {"just over the bound", WavOf(8000, 1, 8, kFramesAtTheBound + 1), kSurround, (kFramesAtTheBound + 1) * 192},
      {"a device that gave no format", WavOf(44100, 2, 16, 400), detail::MixerFormat{0, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(detail::MixerConversionCost(c.wav, c.out), c.cost);
    // A sound without a cost is refused just like one over the bound; exactly at the bound it may
    // load.
    EXPECT_EQ(detail::MixerMayLoad(c.wav, c.out), c.cost && *c.cost <= kMaxConvertedSoundBytes);
  }
  EXPECT_LE(kFramesAtTheBound * 192, kMaxConvertedSoundBytes);
  EXPECT_GT((kFramesAtTheBound + 1) * 192, kMaxConvertedSoundBytes);
  // Not a WAV at all: nothing the mixer is asked to guess at.
  EXPECT_FALSE(detail::MixerConversionCost(MakeOgg(1, 4410), kStereo));
  Bytes noData = WavOf(44100, 1, 16, 0);
  // Offset 36 holds the data chunk's tag, so renaming it leaves a valid format chunk with no
  // samples to go with it.
  std::memcpy(noData.data() + 36, "junk", 4);
  EXPECT_FALSE(detail::MixerConversionCost(noData, kStereo));
}

TEST_F(AudioTest, TheMixerIsNeverHandedAWavThatWouldCostGigabytes) {
  const long long before = PeakAddressSpaceKb();
  const std::string claiming[] = {ClaimingWav(40, 0xFE000000u), ClaimingWav(16, 0x7FFFFFF0u)};
  // Whole files at 1 Hz: the mixer would convert the first to 1.4 GB, and the
  // second past what its int can count.
  const Bytes whole[] = {WavOf(1, 1, 8, 2000), WavOf(1, 1, 8, 10000)};
  for (const std::string& wav : claiming) EXPECT_FALSE(Sound::FromMemory(Bytes(wav.begin(), wav.end()), false));
  for (const Bytes& wav : whole) EXPECT_FALSE(Sound::FromMemory(wav, false));
  // The readings are in kilobytes, so the limit is 1 GiB of growth.
  EXPECT_LT(PeakAddressSpaceKb() - before, 1024 * 1024) << "the loader asked for gigabytes";
  EXPECT_TRUE(Sound::FromMemory(WavOf(44100, 2, 16, 176400), false));
  // An odd last chunk may lack its pad byte; the file is whole all the same.
  Bytes odd = MakeWav(1, 44100, Tone(100, 1));
  // The explicit length is needed because the size field contains zero bytes: 4 for the tag, 4 for
  // the size of 3, and 3 of content make 11.
  for (const char c : std::string("note\x03\0\0\0abc", 11)) odd.push_back(static_cast<uint8_t>(c));
  // The RIFF size must take in the added chunk: 244 + 11 - 8 = 247.
  const uint32_t riff = static_cast<uint32_t>(odd.size() - 8);
  for (int i = 0; i < 4; ++i) odd[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
  EXPECT_TRUE(Sound::FromMemory(odd, false));
}

}  // namespace
}  // namespace platform
