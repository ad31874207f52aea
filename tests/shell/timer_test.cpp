/*
 * Checks TTimer against a clock that moves only when a test advances it, so elapsed times are
 * exact. Create takes the starting time, and Update turns the milliseconds since the last update
 * into frameFactor and keeps the seconds count and fps. ResetFrameClock drops the time that has
 * passed so far from the next factor.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Clock.h"
#include "shell/Timer.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::UseManualClock(true, 50000); }
  // The manual clock is shared by the whole program, so it is switched off again for the tests
  // that follow.
  void TearDown() override { platform::UseManualClock(false); }
};

TEST_F(TimerTest, FrameFactorIsTheFrameLengthInSixtieths) {
  TTimer timer = TTimer::Create(60.0f);
  // The factor is milliseconds times 60 / 1000: 50 ms give 3.0, 2 ms give 0.12 and 17 ms give
  // 1.02.
  const struct { int ms; float factor; } frames[] = {{50, 3.0f}, {2, 0.12f}, {17, 1.02f}};
  for (const auto& f : frames) {
    platform::AdvanceClock(f.ms);
    timer.Update();
    EXPECT_NEAR(timer.frameFactor, f.factor, 1e-5) << f.ms << " ms";
  }
}

TEST_F(TimerTest, TwoUpdatesInOneMillisecondNeverGiveZero) {
  TTimer timer = TTimer::Create(60.0f);
  platform::AdvanceClock(10);
  timer.Update();
  timer.Update();
  // A tolerance of 1e-5, as used for the other factors, would accept zero here, so the tiny floor
  // is compared as a float.
  EXPECT_FLOAT_EQ(timer.frameFactor, 1e-11f);
}

// After a wait that must not count (the pause, the hot-seat prompt) the next
// frame counts at least as one whole frame, even when it follows at once.
TEST_F(TimerTest, TheFrameAfterAClockResetIsAtLeastOneFrameLong) {
  TTimer timer = TTimer::Create(60.0f);
  // Waits of 0 and 10 ms would give 0 and 0.6 and are raised to 1.0. 17 and 50 ms are already
  // longer than a frame and keep their true factor.
  const struct { int ms; float factor; } frames[] = {{0, 1.0f}, {10, 1.0f}, {17, 1.02f}, {50, 3.0f}};
  for (const auto& f : frames) {
    platform::AdvanceClock(60000);
    timer.ResetFrameClock();
    platform::AdvanceClock(f.ms);
    timer.Update();
    EXPECT_NEAR(timer.frameFactor, f.factor, 1e-5) << f.ms << " ms later";
    // Only that one frame: two updates in one millisecond still give the floor.
    timer.Update();
    EXPECT_FLOAT_EQ(timer.frameFactor, 1e-11f);
  }
}

// A second is due after 1000 ms, but adding one to the largest int would overflow, so the count
// stays put.
TEST_F(TimerTest, TheSecondsClockStopsAtTheLargestInt) {
  TTimer timer = TTimer::Create(60.0f);
  timer.seconds = std::numeric_limits<int>::max();
  platform::AdvanceClock(1000);
  timer.Update();
  EXPECT_EQ(timer.seconds, std::numeric_limits<int>::max());
}

// The four surplus seconds are not made up later. The next second runs from the late update: 999
// ms after it the count is still 1, at 1000 ms it becomes 2.
TEST_F(TimerTest, ALongStallCountsOneSecondOnly) {
  TTimer timer = TTimer::Create(60.0f);
  platform::AdvanceClock(5000);
  timer.Update();
  EXPECT_EQ(timer.seconds, 1);
  platform::AdvanceClock(999);
  timer.Update();
  EXPECT_EQ(timer.seconds, 1);
  platform::AdvanceClock(1);
  timer.Update();
  EXPECT_EQ(timer.seconds, 2);
}

// 58 frames of 17 ms make 986 ms, short of a second, so the tick comes with the 59th, at 1003 ms.
TEST_F(TimerTest, FramesOf17MillisecondsTickEvery1003AndShow58) {
  TTimer timer = TTimer::Create(60.0f);
  timer.Update();  // the first update measures the loading phase
  const int firstTick = timer.lastTickTime;
  int frames = 0;
  while (timer.seconds == 0) {
    platform::AdvanceClock(17);
    timer.Update();
    ++frames;
  }
  EXPECT_EQ(frames, 59);
  EXPECT_EQ(timer.lastTickTime - firstTick, 1003);
  EXPECT_EQ(timer.fps, 58);
}

TEST_F(TimerTest, TheClockWrapAroundDoesNotDisturbTheFactor) {
  // The clock must be set before Create reads it. It starts 16 ms below 2^31, so the 50 ms step
  // leaves the range of a signed int, and the difference must still come out as 50.
  platform::UseManualClock(true, 0x7FFFFFF0);
  TTimer timer = TTimer::Create(60.0f);
  platform::AdvanceClock(50);
  timer.Update();
  EXPECT_NEAR(timer.frameFactor, 3.0f, 1e-5);
}

TEST_F(TimerTest, ResetFrameClockLeavesThePauseOut) {
  TTimer timer = TTimer::Create(60.0f);
  timer.Update();
  platform::AdvanceClock(60000);
  timer.ResetFrameClock();
  platform::AdvanceClock(50);
  timer.Update();
  EXPECT_NEAR(timer.frameFactor, 3.0f, 1e-5);
}

TEST_F(TimerTest, FormatDurationInWords) {
  TTimer timer = TTimer::Create(60.0f);
  // Below 60 only seconds are named. From 60 on both parts appear, even with 0 seconds, and
  // minutes do not turn into hours: 3671 is 61 * 60 + 11. Zero gives an empty text.
  const struct { int n; int shortUnits; const char16_t* text; } cases[] = {
      {45, 0, u"45 seconds"},          {61, 0, u"1 minute, 1 second"},
      {60, 0, u"1 minute, 0 seconds"}, {125, 1, u"2 mins, 5 secs"},
      {3671, 0, u"61 minutes, 11 seconds"}, {0, 0, u""}, {0, 1, u""},
      {1, 0, u"1 second"},             {1, 1, u"1 sec"},
      {59, 1, u"59 secs"},             {120, 0, u"2 minutes, 0 seconds"},
  };
  for (const auto& c : cases) EXPECT_EQ(timer.FormatDuration(c.n, c.shortUnits), c.text) << c.n;
  timer.seconds = 61;
  // A length of -1 stands for the timer's own seconds, here 61.
  EXPECT_EQ(timer.FormatDuration(-1, 0), u"1 minute, 1 second");
}

}  // namespace
