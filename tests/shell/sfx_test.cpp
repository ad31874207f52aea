/*
 * Checks how TSfx and ConvertSoundToWav turn .ogg sounds into .wav files on a first start, and how
 * the loaded music, effects and clicks then behave. The SfxTest cases prepare the sounds in a
 * GameFolder, call LoadAll or EnsureUnpacked and compare the files left on disk with the state of
 * the players. A present hook asks BeingUnpacked which sound still lacks a WAV at that frame, so
 * setupScreens records the set-up screens in conversion order. The hook refers to the fixture or
 * to locals of a test, so the script has to be reset before a later run presents frames. The last
 * test runs ProgramMain itself, twice on one folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/ProgramMain.h"
#include "assetgen/Synth.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "tests/shell/SoundTestKit.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// The converted sounds, in the order the first start unpacks them.
const std::array<std::string, 7> kConverted = {"theme_loop", "game1", "game2", "end",
                                               "fx_seng",    "fx_ko", "fx_transform"};

// Reads a little-endian number by starting at its last byte: 2C 01 gives 0x01, then 0x012C, which
// is 300. The cast to uint8_t stops bytes of 0x80 and above from being sign-extended into the
// upper bits. Nothing checks the range, so callers assert the length of the string before they
// read header fields.
uint32_t Le(const std::string& bytes, size_t at, int size) {
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
  return v;
}

String Game(const std::string& path) { return platform::FromUtf8(path); }

// The first sound, in unpacking order, that has no WAV yet.
std::string BeingUnpacked(const harness::GameFolder& folder) {
  for (const std::string& name : kConverted) {
    const fs::path wav = folder.Path() / ("sfx/" + name + ".wav");
    // An empty WAV counts as not yet unpacked, the same rule that OnlyAnEmptyWavIsUnpackedAgain
    // expects of the loader.
    if (!fs::exists(wav) || fs::file_size(wav) == 0) return name;
  }
  // Reached when every sound has a WAV with content. A set-up frame presented then would put "?"
  // in the list and fail the comparison with kConverted.
  return "?";
}

// The harness hides the frames presented before the application object
// exists; this run shows them to the hook as well.
int RunProgramFromItsFirstFrame(const std::function<void(int frame)>& onFrame) {
  platform::script::Reset();
  platform::UseManualClock(true, 100000);
  platform::script::SetFrameAdvance(15);
  platform::script::OnPresent(onFrame);
  const int code = ProgramMain();
  // Drops onFrame, which captures locals of the calling test by reference, before those go out of
  // scope.
  platform::script::Reset();
  return code;
}

TEST(ConvertSoundToWavTest, WritesTheHeaderAndTheSamplesAsDecoded) {
  struct Case {
    int channels, rate, frames, bits;
  };
  // The cases cover mono and stereo, 16 and 8 bits, and a sound without frames, which must still
  // give a 44-byte header. The 501 frames of 8-bit mono make an odd data size, and the expected
  // file is exactly 545 bytes, with no padding byte.
  for (const Case c : {Case{1, 44100, 1000, 16}, Case{2, 22050, 333, 16}, Case{1, 44100, 0, 16},
                       Case{1, 11025, 501, 8}, Case{2, 8000, 77, 8}}) {
    const std::string source = soundtest::Wav(c.frames, c.rate, c.channels, c.bits);
    const std::string in = soundtest::WriteTemp("convert_in.wav", source);
    // Emptying the target first keeps the result of the previous case from passing for this one.
    const std::string out = soundtest::WriteTemp("convert_out.wav", "");
    ASSERT_EQ(ConvertSoundToWav(Game(in), Game(out)), 1);
    std::ifstream file(out, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Bytes in one sample frame. For the second case 2 * 16 / 8 = 4, so 333 frames give 1332 bytes
    // of data, a RIFF size of 1368 and a file of 1376 bytes.
    const uint32_t block = static_cast<uint32_t>(c.channels * c.bits / 8);
    const uint32_t data = block * c.frames;
    SCOPED_TRACE(testing::Message() << c.bits << "-bit, " << c.frames << " frames");
    ASSERT_EQ(bytes.size(), 44 + data);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Le(bytes, 4, 4), 36 + data);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(bytes, 16, 4), 16u);
    EXPECT_EQ(Le(bytes, 20, 2), 1u);
    EXPECT_EQ(Le(bytes, 22, 2), static_cast<uint32_t>(c.channels));
    EXPECT_EQ(Le(bytes, 24, 4), static_cast<uint32_t>(c.rate));
    EXPECT_EQ(Le(bytes, 28, 4), c.rate * block);
    EXPECT_EQ(Le(bytes, 32, 2), block);
    EXPECT_EQ(Le(bytes, 34, 2), static_cast<uint32_t>(c.bits));
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(Le(bytes, 40, 4), data);
    // Wav() writes a 44-byte header too, so both strings are cut at the first sample.
    EXPECT_EQ(bytes.substr(44), source.substr(44)) << "samples changed on the way";
  }
}

TEST(ConvertSoundToWavTest, WritesNothingWhenTheSourceDoesNotDecodeOrTheTargetCannotBeMade) {
  const std::string missing = (fs::path(::testing::TempDir()) / "no_such.ogg").string();
  const std::string garbage = soundtest::WriteTemp("garbage.ogg", "OggS but nothing more");
  const std::string good = soundtest::WriteTemp("good.wav", soundtest::Wav(100));
  const std::string target = (fs::path(::testing::TempDir()) / "never_written.wav").string();
  // The folder can still hold this file from an earlier run, which would make the check for its
  // absence fail.
  fs::remove(target);
  EXPECT_EQ(ConvertSoundToWav(Game(missing), Game(target)), 0);
  EXPECT_EQ(ConvertSoundToWav(Game(garbage), Game(target)), 0);
  EXPECT_FALSE(fs::exists(target));
  const std::string noFolder = (fs::path(::testing::TempDir()) / "no_folder" / "x.wav").string();
  // The source here decodes, so only the missing target folder can be the reason for the 0.
  EXPECT_EQ(ConvertSoundToWav(Game(good), Game(noFolder)), 0);
}

class SfxTest : public soundtest::AudioTest {
 protected:
  void SetUp() override {
    harness::RegisterBuiltIns();
    platform::script::Reset();
    // Runs at each presented frame, while the sound is still being converted, so the name comes
    // from the state of the disk at that moment. TearDown removes the hook because it holds this.
    platform::script::OnPresent([this](int) { setupScreens.push_back(BeingUnpacked(folder)); });
  }
  void TearDown() override { platform::script::Reset(); }

  // Stands in for the shipped sounds with quick-to-convert ones of known length.
  void ShipSmallSounds() {
    // The files named .ogg hold WAV bytes, which the conversion accepts because it goes by content
    // and not by extension. Old WAVs are removed so that all seven sounds need unpacking.
    for (const std::string& name : kConverted) {
      folder.Remove("sfx/" + name + ".wav");
      folder.Write("sfx/" + name + ".ogg", soundtest::LongWav());
    }
  }
  long long Size(const std::string& name) const {
    // -1 tells a file that does not exist from an empty one, which gives 0.
    return folder.Exists(name) ? static_cast<long long>(fs::file_size(folder.Path() / name)) : -1;
  }

  harness::GameFolder folder{harness::GameFolder::Start::FirstRun};
  std::vector<std::string> setupScreens;
};

TEST_F(SfxTest, FirstStartUnpacksTheSevenSoundsInOrderAndTheSecondNone) {
  ShipSmallSounds();
  TSfx sfx;
  // The volumes go to music, effects and clicks, in that order; three different values show up a
  // mix-up.
  sfx.LoadAll(0.5f, 0.75f, 0.25f);
  EXPECT_EQ(setupScreens, std::vector<std::string>(kConverted.begin(), kConverted.end()));
  for (const std::string& name : kConverted) {
    EXPECT_FALSE(folder.Exists("sfx/" + name + ".ogg")) << name;
    const std::string wav = folder.Read("sfx/" + name + ".wav");
    ASSERT_GE(wav.size(), 44u) << name;
    EXPECT_EQ(wav.size(), 44 + Le(wav, 40, 4)) << name;
  }
  EXPECT_FALSE(sfx.setupImage) << "the logo is dropped once loading is done";
  ASSERT_EQ(sfx.music->Count(), 3);
  EXPECT_EQ(sfx.music->tracks[1], u"sfx\\game1.wav");
  EXPECT_FLOAT_EQ(sfx.music->GetVolume(), 0.5f);
  EXPECT_FLOAT_EQ(sfx.effects->GetVolume(), 0.75f);
  EXPECT_FLOAT_EQ(sfx.clicks->GetVolume(), 0.25f);
  ASSERT_EQ(sfx.effects->Count(), 4);
  ASSERT_EQ(sfx.clicks->Count(), 5);
  // Ids run on across the two sets: effects have 0 to 3 and clicks 4 to 8, so a click's id is its
  // index plus 4.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(sfx.effects->sounds[i].id, i);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(sfx.clicks->sounds[i].id, 4 + i);
    EXPECT_TRUE(sfx.clicks->sounds[i].sound) << "embedded click " << 4 + i;
  }
  for (const TSoundFx& fx : sfx.effects->sounds) EXPECT_TRUE(fx.sound) << fx.id;

  setupScreens.clear();
  TSfx again;
  again.LoadAll(0.5f, 0.75f, 0.25f);
  EXPECT_TRUE(setupScreens.empty());
}

TEST_F(SfxTest, OnlyAnEmptyWavIsUnpackedAgain) {
  ShipSmallSounds();
  TSfx().LoadAll(0.5f, 0.5f, 0.5f);
  folder.Write("sfx/fx_ko.wav", "");
  folder.Write("sfx/fx_ko.ogg", soundtest::Wav(500));
  folder.Write("sfx/game2.wav", "x");  // taken as it is, however short
  folder.Write("sfx/game2.ogg", soundtest::Wav(500));
  setupScreens.clear();
  TSfx sfx;
  sfx.LoadAll(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(setupScreens, std::vector<std::string>{"fx_ko"});
  // 500 mono frames of 2 bytes each make 1000 bytes after the 44-byte header, which proves the WAV
  // came from the new Ogg and not from the 20-second one of the first load.
  EXPECT_EQ(Size("sfx/fx_ko.wav"), 44 + 1000);
  EXPECT_FALSE(folder.Exists("sfx/fx_ko.ogg"));
  EXPECT_EQ(Size("sfx/game2.wav"), 1);
  EXPECT_TRUE(folder.Exists("sfx/game2.ogg"));
}

TEST_F(SfxTest, ASoundThatCannotBeUnpackedKeepsItsOggAndStaysSilent) {
  ShipSmallSounds();
  folder.Remove("sfx/fx_seng.ogg");
  folder.Write("sfx/fx_ko.ogg", "OggS, cut short");
  folder.Remove("sfx/game1.ogg");
  TSfx sfx;
  sfx.LoadAll(0.5f, 0.5f, 0.5f);
  // Only the number of frames is compared. Once game1 has failed, BeingUnpacked finds it without a
  // WAV at every later frame and would keep naming it.
  EXPECT_EQ(setupScreens.size(), 7u);
  EXPECT_TRUE(folder.Exists("sfx/fx_ko.ogg"));
  for (const char* name : {"sfx/fx_seng.wav", "sfx/fx_ko.wav", "sfx/game1.wav"})
    EXPECT_FALSE(folder.Exists(name)) << name;
  // The effects are the last four names of kConverted, so index 0 is end, 1 fx_seng, 2 fx_ko and 3
  // fx_transform.
  EXPECT_FALSE(sfx.effects->sounds[1].sound);
  EXPECT_FALSE(sfx.effects->sounds[2].sound);
  EXPECT_TRUE(sfx.effects->sounds[3].sound);
  sfx.effects->Play(2);
  EXPECT_EQ(sfx.effects->IsPlaying(2), 0);
  // The missing game track hands over to the next one.
  sfx.music->PlayTrack(1, 1);
  sfx.music->Update(0);
  EXPECT_EQ(sfx.music->currentTrack, 2);
  EXPECT_TRUE(platform::ChannelPlaying(sfx.music->channel));
}

TEST_F(SfxTest, ACutOggIsKeptWholeAndLeavesNoWav) {
  if (!folder.Exists("sfx/fx_ko.ogg")) GTEST_SKIP() << "no shipped sfx/fx_ko.ogg";
  // Has to be read before ShipSmallSounds overwrites the same file.
  const std::string shipped = folder.Read("sfx/fx_ko.ogg");
  ShipSmallSounds();
  const std::string cut = shipped.substr(0, shipped.size() / 2);
  folder.Write("sfx/fx_ko.ogg", cut);
  TSfx sfx;
  sfx.LoadAll(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(folder.Read("sfx/fx_ko.ogg"), cut);
  EXPECT_FALSE(folder.Exists("sfx/fx_ko.wav"));
  EXPECT_FALSE(sfx.effects->sounds[2].sound);
  // fx_transform comes after fx_ko in the unpacking order, so its WAV shows that one failure does
  // not stop the rest.
  EXPECT_TRUE(folder.Exists("sfx/fx_transform.wav"));
}

// A valid Ogg of `seconds` of an 8000 Hz mono tone.
std::string SlowOgg(int seconds) {
  assetgen::Mono tone(static_cast<size_t>(8000 * seconds));
  // A step of 0.05 radians per sample at 8000 Hz is a tone of about 64 Hz.
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * static_cast<float>(std::sin(i * 0.05));
  const assetgen::Bytes ogg = assetgen::EncodeOgg(tone, -0.1f, 5, 8000);
  return std::string(ogg.begin(), ogg.end());
}

// At 8000 Hz, 190 s of a sound is what the mixer takes of one at 44100 Hz in
// stereo: the longer Ogg decodes, but the WAV made of it would be refused at
// every start, so it is never written and the Ogg stays.
TEST_F(SfxTest, AnOggGoesOnlyWhenTheLoaderTakesTheWavMadeOfIt) {
  ShipSmallSounds();
  // The two lengths lie 10 s on either side of the 190 s limit.
  const std::string over = SlowOgg(200), under = SlowOgg(180);
  folder.Write("sfx/game1.ogg", over);
  folder.Write("sfx/game2.ogg", under);
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "first start" : "second start");
    setupScreens.clear();
    TSfx sfx;
    sfx.LoadAll(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(folder.Read("sfx/game1.ogg"), over);
    EXPECT_FALSE(folder.Exists("sfx/game1.wav"));
    if (start == 1) {
      EXPECT_EQ(setupScreens, std::vector<std::string>{"game1"}) << "tried again at every start";
    }
    EXPECT_FALSE(folder.Exists("sfx/game2.ogg"));
    // The playable track goes first, so the check after PlayTrack(1, 0) also shows that asking for
    // a missing track does not leave the old one sounding.
    sfx.music->PlayTrack(2, 0);
    EXPECT_TRUE(platform::ChannelPlaying(sfx.music->channel)) << "the shorter one plays";
    sfx.music->PlayTrack(1, 0);
    EXPECT_FALSE(platform::ChannelPlaying(sfx.music->channel)) << "the longer one is missing";
  }
}

// A start ended between renaming the WAV into place and deleting its Ogg
// leaves both; the next start finds a WAV the loader takes and lets the Ogg go.
// Any other WAV beside an Ogg leaves both as they are.
TEST_F(SfxTest, AWholeWavFoundBesideItsOggMeansTheConversionFinished) {
  ShipSmallSounds();
  // Only the first WAV is whole. The second is cut to 300 bytes, so 256 bytes follow a header that
  // promises 1000. The third is well formed but states a rate of 1 Hz, which the loader does not
  // take. The last is a single byte.
  const struct {
    const char* name;
    std::string wav;
    bool oggGoes;
  } cases[] = {
      {"fx_ko", soundtest::Wav(500), true},
      {"fx_seng", soundtest::Wav(500).substr(0, 300), false},
      {"fx_transform", soundtest::Wav(500, 1), false},
      {"end", "x", false},
  };
  // This source converts without trouble and is shorter than the WAVs beside it, so a needless
  // second conversion would show as changed WAV bytes.
  const std::string ogg = soundtest::Wav(100);
  for (const auto& c : cases) {
    folder.Write(std::string("sfx/") + c.name + ".wav", c.wav);
    folder.Write(std::string("sfx/") + c.name + ".ogg", ogg);
  }
  // With neither WAV nor Ogg these tracks still get a set-up screen each, which accounts for the
  // three frames expected below.
  for (const char* name : {"theme_loop", "game1", "game2"}) folder.Remove(std::string("sfx/") + name + ".ogg");
  TSfx sfx;
  sfx.LoadAll(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(setupScreens.size(), 3u) << "only the three missing tracks";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(folder.Exists(std::string("sfx/") + c.name + ".ogg"), !c.oggGoes);
    EXPECT_EQ(folder.Read(std::string("sfx/") + c.name + ".wav"), c.wav) << "never converted again";
  }
}

TEST_F(SfxTest, TheEndJinglePlaysOnceWhenTheMusicHasFadedToAQuarter) {
  ShipSmallSounds();
  TSfx sfx;
  sfx.LoadAll(0.5f, 0.5f, 0.5f);
  sfx.music->PlayTrack(1, 1);
  sfx.FadeOutForEnd();
  EXPECT_EQ(sfx.endPending, 1);
  // The volume starts at 0.5 and has to reach 0.25, an absolute level and not a quarter of the
  // start. Nine updates must leave the jingle silent and the tenth must start it.
  for (int frame = 1; frame < 10; ++frame) {
    sfx.Update();
    ASSERT_EQ(sfx.effects->IsPlaying(0), 0) << "too early, volume " << sfx.music->GetVolume();
  }
  sfx.Update();
  EXPECT_LE(sfx.music->GetVolume(), 0.25f);
  EXPECT_EQ(sfx.effects->IsPlaying(0), 1);
  EXPECT_EQ(sfx.endPending, 0);
  // The 20-second jingle would otherwise still be playing after the loop, and a second start could
  // not be told from the first.
  platform::StopChannel(sfx.effects->sounds[0].channel);
  for (int frame = 0; frame < 30; ++frame) sfx.Update();
  EXPECT_EQ(sfx.effects->IsPlaying(0), 0) << "played a second time";
  EXPECT_EQ(sfx.music->paused, 1) << "the faded game track pauses";
}

TEST_F(SfxTest, WithTheMusicOffTheJinglePlaysAtTheFirstUpdate) {
  ShipSmallSounds();
  TSfx sfx;
  // A music volume of 0 is already below the level that starts the jingle, so no fade has to run
  // first.
  sfx.LoadAll(0.0f, 0.5f, 0.5f);
  sfx.FadeOutForEnd();
  sfx.Update();
  EXPECT_EQ(sfx.effects->IsPlaying(0), 1);
  EXPECT_EQ(sfx.endPending, 0);
}

// The installation's own Ogg Vorbis sounds, when the asset generator has made them.
TEST_F(SfxTest, TheShippedOggSoundsUnpackToWavsOfTheStatedSize) {
  for (const std::string& name : kConverted)
    if (!folder.Exists("sfx/" + name + ".ogg")) GTEST_SKIP() << "no shipped sfx/" << name << ".ogg";
  TSfx sfx;
  sfx.LoadAll(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(setupScreens, std::vector<std::string>(kConverted.begin(), kConverted.end()));
  for (const std::string& name : kConverted) {
    EXPECT_FALSE(folder.Exists("sfx/" + name + ".ogg")) << name;
    const std::string wav = folder.Read("sfx/" + name + ".wav");
    // More than the bare header is required, so a conversion that yields no samples fails here.
    ASSERT_GT(wav.size(), 44u) << name;
    EXPECT_EQ(wav.size(), 44 + Le(wav, 40, 4)) << name;
    EXPECT_EQ(Le(wav, 34, 2), 16u) << name;
  }
  for (const TSoundFx& fx : sfx.effects->sounds) EXPECT_TRUE(fx.sound) << fx.id;
}

// Pixels of a rectangle of the frame being presented that pass a test.
template <typename Test>
int CountPixels(int x, int y, int w, int h, Test test) {
  // Reads the frame as drawn so far, so it is called from inside a present hook. The test receives
  // ints, which lets it add r + g + b without overflow; alpha is skipped.
  const std::vector<uint8_t> rgba = platform::ReadPixels(x, y, w, h);
  int count = 0;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) count += test(rgba[i], rgba[i + 1], rgba[i + 2]);
  return count;
}

TEST_F(SfxTest, TheSetUpScreenShowsTheLogoAndTheTwoLabelsOnBlack) {
  ASSERT_TRUE(platform::StartGraphics());
  ASSERT_TRUE(platform::OpenDisplay(platform::kSceneWidth, platform::kSceneHeight, 0, 60));
  fs::create_directories(folder.Path() / "gfx");
  std::vector<uint8_t> orange;
  for (int i = 0; i < 300 * 150; ++i) orange.insert(orange.end(), {240, 140, 20, 255});
  ASSERT_TRUE(platform::SaveJpeg("gfx/logo_kelvara.jpg", orange, 300, 150, 90));
  // The labels need the fonts, which are created after the display is opened and released before
  // it is closed.
  gGameText = std::make_unique<TGameText>();
  folder.Write("sfx/fx_ko.ogg", soundtest::Wav(100));
  folder.Remove("sfx/fx_ko.wav");
  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  // Ranges around the logo's (240, 140, 20), since JPEG does not keep colours exactly. White fails
  // on g and b, black on r.
  auto logo = [](int r, int g, int b) { return r > 200 && g > 100 && g < 180 && b < 60; };
  auto lit = [](int r, int g, int b) { return r + g + b > 30; };
  int frames = 0, logoInPlace = 0, logoOutside = 0, titleWhite = 0, nameWhite = 0, corners = 0;
  platform::script::OnPresent([&](int) {
    ++frames;
    // The 300 x 150 image spans x 362 to 661 and y 259 to 408. The sampled area stays 10 pixels
    // inside each edge, so blurred borders do not count.
    logoInPlace = CountPixels(372, 269, 280, 130, logo);  // centred on (512, 334)
    logoOutside = CountPixels(0, 0, 1024, 250, logo) + CountPixels(0, 420, 1024, 100, logo);
    titleWhite = CountPixels(262, 590, 500, 40, white);
    nameWhite = CountPixels(262, 640, 500, 35, white);
    corners = CountPixels(0, 700, 200, 68, lit) + CountPixels(824, 700, 200, 68, lit);
  });
  TSfx sfx;
  sfx.EnsureUnpacked(u"fx_ko");
  gGameText.reset();
  platform::CloseDisplay();
  EXPECT_EQ(frames, 1);
  // At least 32760 of the 36400 sampled pixels must match.
  EXPECT_GT(logoInPlace, 280 * 130 * 9 / 10);
  EXPECT_EQ(logoOutside, 0);
  EXPECT_GT(titleWhite, 100);
  EXPECT_GT(nameWhite, 100);
  EXPECT_EQ(corners, 0);
  EXPECT_TRUE(sfx.setupImage) << "kept for the next sound until loading is done";
  EXPECT_GT(Size("sfx/fx_ko.wav"), 44);
}

// The whole program, twice, from a fresh copy of the installation.
TEST(SfxStartTest, TheFirstStartShowsTheSetUpScreenForEachShippedSoundAndTheSecondNone) {
  harness::GameFolder folder{harness::GameFolder::Start::FirstRun};
  for (const std::string& name : kConverted)
    if (!folder.Exists("sfx/" + name + ".ogg")) GTEST_SKIP() << "no shipped sfx/" << name << ".ogg";
  // Without the images the program cannot start at all.
  if (!folder.Exists("gfx/logo_kelvara.jpg")) GTEST_SKIP() << "no shipped images";
  std::vector<std::string> setupScreens;
  int labelled = 0, logoShown = 0, blackBorder = 0;
  auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
  auto lit = [](int r, int g, int b) { return r + g + b > 60; };
  EXPECT_EQ(RunProgramFromItsFirstFrame([&](int frame) {
    // Frames after this point belong to the running game and are kept out of the counts. Quitting
    // only once gSystem exists lets loading finish first.
    if (gSystem) {  // the application object exists once loading is done
      if (frame > 20) gSystem->quit = 1;
      return;
    }
    setupScreens.push_back(BeingUnpacked(folder));
    // The condition adds 1 for a frame that shows both labels, so the total of 7 checked below
    // means none of the seven set-up frames lacked one.
    labelled += CountPixels(312, 585, 400, 30, white) > 50 && CountPixels(312, 640, 400, 25, white) > 50;
    logoShown += CountPixels(312, 234, 400, 200, lit) > 1000;
    blackBorder += CountPixels(0, 0, 1024, 40, lit) == 0;
  }), 0);
  EXPECT_EQ(setupScreens, std::vector<std::string>(kConverted.begin(), kConverted.end()));
  EXPECT_EQ(labelled, 7) << "both labels on every set-up frame";
  EXPECT_EQ(blackBorder, 7);
  EXPECT_EQ(logoShown, 7);
  for (const std::string& name : kConverted) {
    EXPECT_FALSE(folder.Exists("sfx/" + name + ".ogg")) << name;
    const std::string wav = folder.Read("sfx/" + name + ".wav");
    ASSERT_GT(wav.size(), 44u) << name;
    EXPECT_EQ(wav.size(), 44 + Le(wav, 40, 4)) << name;
  }

  int setupFrames = 0;
  // Uses the folder as the first run left it, with the WAVs in place, so no frame may be presented
  // before gSystem exists.
  RunProgramFromItsFirstFrame([&](int frame) {
    if (!gSystem) ++setupFrames;
    else if (frame > 10) gSystem->quit = 1;
  });
  EXPECT_EQ(setupFrames, 0);
}

}  // namespace
