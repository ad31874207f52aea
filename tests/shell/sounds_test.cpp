/*
 * Checks the sound sets and, for the volume rules they have in common, the music player. Sets are
 * filled with a long test sound, then played, faded, paused or stopped by id, and the results are
 * read both from the set and from the mixer's channels. The two views can differ: a fading sound
 * counts as not playing while its channel still runs, and a resumed one is marked as playing until
 * its idle channel is noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "shell/Music.h"
#include "shell/Sounds.h"
#include "tests/shell/SoundTestKit.h"

namespace {

using soundtest::AudioTest;

// The mixer keeps channel volumes in steps of 1/128.
constexpr float kVolumeStep = 1.0f / 128;

String LongSoundPath() {
  // Static, so the file is written once and shared by the tests that follow.
  static const std::string path = soundtest::WriteTemp("long.wav", soundtest::LongWav());
  return platform::FromUtf8(path);
}

// The sounds of a set all come from one file, so they differ only in id and channel.
TSounds MakeSet(std::initializer_list<int> ids) {
  TSounds set;
  for (int id : ids) set.Add(LongSoundPath(), id);
  return set;
}

// The sound sets and the music share their volume rules.
template <typename T>
class VolumeRules : public AudioTest {};
using VolumeOwners = ::testing::Types<TSounds, TMusic>;
TYPED_TEST_SUITE(VolumeRules, VolumeOwners);

TYPED_TEST(VolumeRules, ClampsAndNames) {
  struct Case {
    float set;
    float volume;
    const char16_t* name;
  };
  // NaN compares false with everything, so a clamp made of plain comparisons can let it through;
  // here it has to end as 0. The name Low includes 0.25 itself, and Medium begins just above it.
  const Case cases[] = {
      {1.2f, 1.0f, u"Max"},     {1.5f, 1.0f, u"Max"},    {-0.1f, 0.0f, u"Off"},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f, u"Off"}, {0.0f, 0.0f, u"Off"},
      {0.25f, 0.25f, u"Low"},   {0.26f, 0.26f, u"Medium"}, {0.75f, 0.75f, u"High"},
  };
  TypeParam owner;
  EXPECT_EQ(owner.GetVolume(), 0.5f);
  for (const Case& c : cases) {
    owner.SetVolume(c.set);
    EXPECT_FLOAT_EQ(owner.GetVolume(), c.volume) << c.set;
    EXPECT_EQ(owner.VolumeName(), c.name) << c.set;
  }
}

TYPED_TEST(VolumeRules, StepsStopAtTheEnds) {
  TypeParam owner;
  owner.SetVolume(0.0f);
  // The fifth step would reach 1.25 and stays at 1.
  for (float expected : {0.25f, 0.5f, 0.75f, 1.0f, 1.0f}) {
    owner.VolumeUp(0.25f);
    EXPECT_FLOAT_EQ(owner.GetVolume(), expected);
  }
  owner.VolumeDown(0.25f);
  EXPECT_FLOAT_EQ(owner.GetVolume(), 0.75f);
  // A negative step lowers the volume and meets the lower limit as well: 0.75 less 1 ends at 0.
  owner.VolumeUp(-1.0f);
  EXPECT_FLOAT_EQ(owner.GetVolume(), 0.0f);
}

class SoundsTest : public AudioTest {};

TEST_F(SoundsTest, VolumeReachesEveryChannelAtOnceIncludingAPlayingOne) {
  TSounds set = MakeSet({0, 1, 2});
  set.Play(1);
  ASSERT_EQ(set.IsPlaying(1), 1);
  set.SetVolume(0.75f);
  // Idle channels must follow too, not just the one that plays. The tolerance is one mixer step,
  // as the channel cannot hold every value exactly.
  for (const TSoundFx& fx : set.sounds) EXPECT_NEAR(platform::ChannelVolume(fx.channel), 0.75f, kVolumeStep);
  set.VolumeUp(-0.5f);
  for (const TSoundFx& fx : set.sounds) EXPECT_NEAR(platform::ChannelVolume(fx.channel), 0.25f, kVolumeStep);
  EXPECT_EQ(set.IsPlaying(1), 1);
}

TEST_F(SoundsTest, EachSoundHasAChannelOfItsOwnAndPlaysByItsId) {
  // Id 5 is given twice, so Play(5) has to start the sounds at positions 1 and 2 together.
  TSounds clicks = MakeSet({4, 5, 5, 6});
  EXPECT_NE(clicks.sounds[0].channel, clicks.sounds[1].channel);
  EXPECT_NE(clicks.sounds[1].channel, clicks.sounds[2].channel);
  clicks.Play(2);  // not one of this set's ids
  for (TSoundFx& fx : clicks.sounds) EXPECT_EQ(fx.IsPlaying(), 0);
  clicks.Play(5);
  clicks.Play(5);  // restarts on the same channels instead of adding a copy
  EXPECT_EQ(clicks.sounds[0].IsPlaying(), 0);
  EXPECT_EQ(clicks.sounds[1].IsPlaying(), 1);
  EXPECT_EQ(clicks.sounds[2].IsPlaying(), 1);
  EXPECT_EQ(clicks.sounds[3].IsPlaying(), 0);
  EXPECT_EQ(clicks.IsPlaying(5), 1);
  EXPECT_EQ(clicks.IsPlaying(9), 0);
}

TEST_F(SoundsTest, FadeOutFromHalfVolumeTakesTwentyUpdatesThenPauses) {
  TSounds set = MakeSet({0, 1});
  set.SetVolume(0.5f);
  set.Play(0);
  set.Play(1);
  set.FadeOut(0, 0.0f);
  TSoundFx& fading = set.sounds[0];
  // The flag drops as soon as the fade begins, although the sound can still be heard.
  EXPECT_EQ(fading.playing, 0);
  for (int update = 1; update < 20; ++update) {
    set.Update();
    ASSERT_NE(fading.fadeStep, 0.0f) << "ended early at update " << update;
  }
  // Nineteen steps of 0.025 have taken 0.5 down to 0.025, and the twentieth ends the fade.
  EXPECT_NEAR(platform::ChannelVolume(fading.channel), 0.025f, kVolumeStep);
  set.Update();
  EXPECT_EQ(fading.fadeStep, 0.0f);
  // The channel gets the set's volume back once it is paused; left at 0, the sound would be silent
  // the next time it is used.
  EXPECT_NEAR(platform::ChannelVolume(fading.channel), 0.5f, kVolumeStep);
  EXPECT_TRUE(platform::ChannelPlaying(fading.channel)) << "paused, not stopped";
  EXPECT_NEAR(platform::ChannelVolume(set.sounds[1].channel), 0.5f, kVolumeStep);
  EXPECT_EQ(set.IsPlaying(1), 1);
}

TEST_F(SoundsTest, PausingOneSetLeavesTheOtherPlaying) {
  TSounds effects = MakeSet({0, 1});
  TSounds clicks = MakeSet({4});
  effects.Play(0);
  clicks.Play(4);
  effects.PauseAll();
  EXPECT_EQ(effects.IsPlaying(0), 0);
  EXPECT_EQ(clicks.IsPlaying(4), 1);
  effects.ResumeAll();
  EXPECT_EQ(effects.IsPlaying(0), 1);
  EXPECT_EQ(effects.sounds[1].playing, 1);  // resumed whether or not it was playing
  EXPECT_EQ(effects.IsPlaying(1), 0);       // until its idle channel is seen
}

TEST_F(SoundsTest, AnIdleOrGivenUpChannelCountsAsNotPlaying) {
  TSounds set = MakeSet({3});
  set.Play(3);
  platform::StopChannel(set.sounds[0].channel);  // as if the sound had come to its end
  EXPECT_EQ(set.IsPlaying(3), 0);
  set.Stop(3);
  // Stop gives the channel up for good: a later Play does not get a new one, and setting the
  // volume has to cope with -1.
  EXPECT_EQ(set.sounds[0].channel, -1);
  set.Play(3);
  set.SetVolume(1.0f);
  EXPECT_EQ(set.IsPlaying(3), 0);
}

TEST_F(SoundsTest, SoundsThatDoNotLoadStaySilent) {
  TSounds set;
  // Three ways for a sound not to load: no such file, a file that does not decode, and an embedded
  // name that was not registered.
  set.Add(u"sfx\\no_such_sound.wav", 0);
  set.Add(platform::FromUtf8(soundtest::WriteTemp("garbage.wav", "RIFF....WAVEnot a sound")), 1);
  set.Add(u"incbin::_include\\no_such_click.wav", 4);
  set.SetVolume(1.0f);
  for (int id : {0, 1, 4}) {
    set.Play(id);
    EXPECT_EQ(set.IsPlaying(id), 0) << id;
  }
  // Resuming marks sounds as playing whether or not they were, so ids without a sound must still
  // report 0 afterwards.
  set.ResumeAll();
  for (int id : {0, 1, 4}) EXPECT_EQ(set.IsPlaying(id), 0) << id;
}

TEST_F(SoundsTest, IncbinPathsPlayAnEmbeddedFile) {
  // A span does not own its bytes, so the string is static and stays valid for as long as the
  // registered file can be asked for.
  static const std::string bytes = soundtest::LongWav();
  platform::RegisterEmbeddedFile(
      "_include\\test_click.wav",
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  TSounds clicks;
  // What follows the incbin:: prefix has to match the registered name, folder included.
  clicks.Add(u"incbin::_include\\test_click.wav", 4);
  ASSERT_TRUE(clicks.sounds[0].sound);
  clicks.Play(4);
  EXPECT_EQ(clicks.IsPlaying(4), 1);
}

}  // namespace
