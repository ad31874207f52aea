/*
 * Steps the music player one Update() at a time and checks which track is current, whether its
 * channel sounds, and how volume, pausing and fading act on it. PlayTrack() starts a track, and a
 * later Update() moves on once the channel has gone quiet, so the tests stop the channel to
 * imitate a track's end. Volume changes and fades also take effect on the track in Update(), which
 * is why one follows them before the checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "shell/Music.h"
#include "tests/shell/SoundTestKit.h"

namespace {

String Track(const std::string& name) {
  // The tracks all hold the same sound, so only the file name can mark the theme as the looping
  // one.
  return platform::FromUtf8(soundtest::WriteTemp(name + ".wav", soundtest::LongWav()));
}

class MusicTest : public soundtest::AudioTest {
 protected:
  // The game's own list: the looping theme, then the two game tracks.
  void SetUp() override {
    for (const char* name : {"theme_loop", "game1", "game2"}) music.AddTrack(Track(name));
  }
  // A paused channel counts as playing too.
  bool Sounding() const { return platform::ChannelPlaying(music.channel); }
  // What the mixer does when a one-shot track reaches its end.
  void EndTrack() { platform::StopChannel(music.channel); }

  TMusic music;
};

TEST_F(MusicTest, GameTracksFollowEachOtherAndNeverTheTheme) {
  music.PlayTrack(1, 1);
  EXPECT_EQ(music.currentTrack, 1);
  EXPECT_TRUE(Sounding());
  music.Update(0);
  EXPECT_EQ(music.currentTrack, 1) << "moved on while the track was playing";
  // After the last track the list wraps round, but passes over the looping theme at 0 and goes on
  // with 1.
  for (int next : {2, 1, 2}) {
    EndTrack();
    music.Update(0);
    EXPECT_EQ(music.currentTrack, next);
    EXPECT_EQ(music.looping, 0);
    EXPECT_TRUE(Sounding());
  }
}

TEST_F(MusicTest, TheThemeLoopsAndIsNotRestartedByAnotherRequest) {
  music.PlayTrack(0, 0);
  EXPECT_EQ(music.currentTrack, 0);
  EXPECT_EQ(music.looping, 1);
  EXPECT_TRUE(Sounding());
  EndTrack();
  // The theme is already current, so this request is ignored even though its channel was stopped.
  music.PlayTrack(0, 0);
  EXPECT_FALSE(Sounding()) << "the theme was started again";
  music.Update(0);
  EXPECT_EQ(music.currentTrack, 0) << "a looping track never moves on";
  EXPECT_FALSE(Sounding());
}

TEST_F(MusicTest, TrackChoice) {
  struct Case {
    int index, skipLoops, current, looping;
  };
  // The columns are the index and skip flag passed in, then the expected track and its loop flag.
  // Index 3 is past the end and becomes 0; with the skip flag set, the theme there is passed over
  // and track 1 plays.
  const Case cases[] = {
      {0, 1, 1, 0},   // the theme skipped for the game
      {2, 0, 2, 0},  {3, 1, 1, 0},  // past the end: the first, then the skip
      {7, 0, 0, 1},  {-3, 0, 2, 0},  // other negatives: the last
  };
  for (const Case& c : cases) {
    // A fresh list for each case, so that no earlier track influences the choice.
    TMusic list;
    for (const String& path : music.tracks) list.AddTrack(path);
    list.PlayTrack(c.index, c.skipLoops);
    EXPECT_EQ(list.currentTrack, c.current) << c.index;
    EXPECT_EQ(list.looping, c.looping) << c.index;
    EXPECT_TRUE(platform::ChannelPlaying(list.channel)) << c.index;
  }
  // A fixed seed makes the random choices for index -1 the same in each run. With the skip flag
  // set the theme must never come up.
  platform::SeedRandom(7);
  for (int i = 0; i < 20; ++i) {
    TMusic list;
    for (const String& path : music.tracks) list.AddTrack(path);
    list.PlayTrack(-1, 1);
    EXPECT_TRUE(list.currentTrack == 1 || list.currentTrack == 2) << list.currentTrack;
  }
}

TEST_F(MusicTest, ASkippedThemeAtTheEndOfTheListStartsNothingUntilTheNextUpdate) {
  TMusic list;
  list.AddTrack(music.tracks[1]);
  list.AddTrack(music.tracks[0]);
  list.PlayTrack(1, 1);
  // Skipping the theme at index 1 leads to 2, one past the end of this list, where there is
  // nothing to play. The next Update() wraps to 0.
  EXPECT_EQ(list.currentTrack, 2);
  EXPECT_FALSE(platform::ChannelPlaying(list.channel));
  list.Update(0);
  EXPECT_EQ(list.currentTrack, 0);
  EXPECT_TRUE(platform::ChannelPlaying(list.channel));
}

TEST_F(MusicTest, VolumeOffPausesAGameTrackAndRaisingItResumes) {
  music.PlayTrack(2, 1);
  music.SetVolume(0.0f);
  music.Update(0);
  EXPECT_EQ(music.paused, 1);
  EXPECT_EQ(music.IsUnpaused(), 0);
  EXPECT_TRUE(Sounding()) << "paused tracks keep their place";
  music.VolumeUp(0.25f);
  music.Update(0);
  EXPECT_EQ(music.paused, 0);
  EXPECT_EQ(music.currentTrack, 2);
  EXPECT_TRUE(Sounding());
}

TEST_F(MusicTest, TheThemeStartsUnpausedAfterAGameTrackPausedAtVolumeOff) {
  music.PlayTrack(1, 1);
  music.SetVolume(0.0f);
  music.Update(0);
  ASSERT_EQ(music.paused, 1);
  // The pause belonged to the game track and must not carry over to the theme.
  music.PlayTrack(0, 0);
  music.SetVolume(0.5f);
  music.Update(0);
  EXPECT_EQ(music.paused, 0);
  EXPECT_TRUE(Sounding());
}

TEST_F(MusicTest, AtVolumeOffTheThemePlaysOnAndNoFinishedTrackIsFollowed) {
  music.PlayTrack(0, 0);
  music.SetVolume(0.0f);
  music.Update(0);
  EXPECT_EQ(music.paused, 0);
  music.PlayTrack(1, 1);
  EndTrack();
  // At volume 0 a finished track is not followed; the move to the next one waits until the volume
  // is raised again.
  music.Update(0);
  EXPECT_EQ(music.currentTrack, 1);
  EXPECT_FALSE(Sounding());
  music.SetVolume(0.25f);
  music.Update(0);
  EXPECT_EQ(music.currentTrack, 2);
}

TEST_F(MusicTest, FadeOutFromHalfVolumeTakesTwentyUpdatesAndPausesTheTrack) {
  music.PlayTrack(1, 1);
  music.FadeOut(0.025f);
  // Each update takes 0.025 from a volume of 0.5, so 19 updates leave 0.025 and the twentieth
  // reaches 0.
  for (int update = 1; update < 20; ++update) {
    music.Update(0);
    ASSERT_GT(music.GetVolume(), 0.0f) << "silent already at update " << update;
  }
  EXPECT_EQ(music.paused, 0);
  music.Update(0);
  EXPECT_EQ(music.GetVolume(), 0.0f);
  EXPECT_EQ(music.fadeSpeed, 0.0f);
  // The pause comes in the same update that reaches silence, and the track stays current so that
  // it can resume.
  EXPECT_EQ(music.paused, 1);
  EXPECT_EQ(music.currentTrack, 1);
}

TEST_F(MusicTest, FadeInStopsAtFullVolume) {
  music.PlayTrack(1, 1);
  music.SetVolume(0.9f);
  music.FadeIn(0.25f);
  music.Update(0);
  // 0.9 + 0.25 would be 1.15; the volume stops at 1.0 and the fade ends.
  EXPECT_EQ(music.GetVolume(), 1.0f);
  EXPECT_EQ(music.fadeSpeed, 0.0f);
}

TEST_F(MusicTest, ATrackThatDoesNotLoadHandsOverAtTheNextUpdate) {
  TMusic list;
  list.AddTrack(u"sfx\\no_such_track.wav");
  list.AddTrack(music.tracks[2]);
  list.PlayTrack(0, 0);
  // A track that fails to load still becomes the current one, which gives the next Update() a
  // place to move on from.
  EXPECT_EQ(list.currentTrack, 0);
  EXPECT_FALSE(platform::ChannelPlaying(list.channel));
  list.Update(0);
  EXPECT_EQ(list.currentTrack, 1);
  EXPECT_TRUE(platform::ChannelPlaying(list.channel));
}

// A track whose WAV is damaged: its data chunk claims far more than the file.
std::string DamagedWav() {
  std::string wav = soundtest::Wav(8000);
  // In a plain WAV header of 44 bytes the length of the data chunk is at offset 40.
  wav.replace(40, 4, std::string("\xF0\xFF\xFF\xFE", 4));
  return wav;
}

class DamagedTracks : public MusicTest {
 protected:
  void Damage(int track) { Rewrite(track, DamagedWav()); }
  void Repair(int track) { Rewrite(track, soundtest::LongWav()); }
  void Rewrite(int track, const std::string& bytes) {
    const std::string path = platform::ToUtf8(music.tracks[track]);
    // Writes under the track's own file name, so the path already in the list leads to the new
    // contents.
    soundtest::WriteTemp(std::filesystem::path(path).filename().string(), bytes);
  }
};

TEST_F(DamagedTracks, AFailedTrackIsPassedOverOnceAndNeverReadAgain) {
  Damage(1);
  music.PlayTrack(1, 1);
  EXPECT_FALSE(Sounding());
  Repair(1);  // a file read again would now play
  music.Update(0);
  EXPECT_EQ(music.currentTrack, 2);
  EXPECT_TRUE(Sounding());
  EndTrack();
  music.Update(0);
  // The failed track still takes its turn in the order, silently, for one update.
  EXPECT_EQ(music.currentTrack, 1);
  EXPECT_FALSE(Sounding()) << "the failed track was loaded again";
  music.Update(0);
  EXPECT_EQ(music.currentTrack, 2);
  EXPECT_TRUE(Sounding());
}

TEST_F(DamagedTracks, WithNoTrackLoadableTheMusicStaysSilentAndStopsLooking) {
  Damage(1);
  Damage(2);
  music.PlayTrack(1, 1);
  music.Update(0);
  // Track 1 failed in PlayTrack() and track 2 in this update, so both failures are now known.
  EXPECT_EQ(music.currentTrack, 2);
  Repair(1);
  Repair(2);
  // The files are good again, but the failures are remembered, so the player neither reads them
  // nor changes track.
  for (int update = 0; update < 10; ++update) music.Update(0);
  EXPECT_EQ(music.currentTrack, 2) << "still moving on between tracks that failed";
  EXPECT_FALSE(Sounding());
  // The theme is a track of its own: it still plays when the menu asks for it.
  music.PlayTrack(0, 0);
  EXPECT_TRUE(Sounding());
}

}  // namespace
