/*
 * Checks the platform's time and random numbers: a clock that tests move by hand, the hook run at
 * each present, start seeds and the random generator. The manual clock, the script settings and
 * the generator are shared by the whole process, so the fixture puts the first two back after each
 * of its tests. Tests that need a known sequence seed the generator before drawing from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/detail/PresentHooks.h"

namespace platform {
namespace {

class ManualClock : public ::testing::Test {
 protected:
  // Hooks set in these tests capture locals by reference, so one left in place would refer to dead
  // variables at the next present.
  void TearDown() override {
    script::Reset();
    UseManualClock(false);
  }
};

TEST_F(ManualClock, DelayAdvancesItAndDifferencesSurviveTheWrap) {
  UseManualClock(true, 1000);
  EXPECT_TRUE(ManualClockActive());
  EXPECT_EQ(Millisecs(), 1000);
  Delay(16);
  AdvanceClock(4);
  EXPECT_EQ(Millisecs(), 1020);
  Delay(-5);  // a negative sleep is no sleep
  EXPECT_EQ(Millisecs(), 1020);

  // This start is 15 below INT_MAX, so adding 0x20 gives 0x80000010, which is negative as an int.
  UseManualClock(true, 0x7FFFFFF0);
  const int before = Millisecs();
  Delay(0x20);
  EXPECT_LT(Millisecs(), 0);  // wrapped
  // Subtracting as unsigned wraps cleanly: 0x80000010 - 0x7FFFFFF0 = 0x20. The same subtraction on
  // ints would overflow, which is undefined.
  EXPECT_EQ(static_cast<int>(static_cast<unsigned>(Millisecs()) - static_cast<unsigned>(before)), 0x20);
}

TEST_F(ManualClock, EachPresentRunsTheHookAndAdvancesTheClock) {
  UseManualClock(true, 500);
  script::SetFrameAdvance(15);
  std::vector<std::pair<int, int>> seen;  // frame, clock inside the hook
  script::OnPresent([&seen](int frame) { seen.push_back({frame, Millisecs()}); });
  for (int i = 0; i < 3; ++i) detail::RunPresentHooks();
  // The clock moves before the hook runs, so the first hook call already sees 500 + 15 = 515.
  // Frames count from 1.
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 515}, {2, 530}, {3, 545}}));

  // Reset drops the frame advance as well as the hook, so the next present leaves the clock at
  // 545.
  script::Reset();
  detail::RunPresentHooks();
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(Millisecs(), 545);
}

TEST_F(ManualClock, AHookMayReplaceItself) {
  int calls = 0;
  script::OnPresent([&calls](int) {
    ++calls;
    script::OnPresent(nullptr);
  });
  detail::RunPresentHooks();
  detail::RunPresentHooks();
  EXPECT_EQ(calls, 1);
}

// Milliseconds since SDL started give a few hundred seeds, near the same ones
// at every start, and screenshot names that start small again and overwrite.
TEST_F(ManualClock, EachStartHasASeedAndAClockOfItsOwnExceptUnderTheManualClock) {
  UseManualClock(false);
  const uint32_t first = StartSeed(), second = StartSeed();
  EXPECT_NE(first, second) << "two starts in a row";
  SeedRandom(first);
  std::vector<int> deal;
  for (int i = 0; i < 20; ++i) deal.push_back(RandomInt(0, 1000));
  SeedRandom(second);
  std::vector<int> next;
  for (int i = 0; i < 20; ++i) next.push_back(RandomInt(0, 1000));
  EXPECT_NE(deal, next);
  constexpr int64_t kYear2020 = 1577836800000;  // calendar milliseconds
  EXPECT_GT(CalendarMillisecs(), kYear2020);

  UseManualClock(true, 100000);
  // Seed and calendar both come from the manual clock here, which makes a scripted run repeatable.
  EXPECT_EQ(StartSeed(), 100000u);
  EXPECT_EQ(CalendarMillisecs(), 100000);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  SeedRandom(1234);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomInt(0, 1000));
  SeedRandom(1234);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomInt(0, 1000), first[i]);
  SeedRandom(1235);
  std::vector<int> other;
  for (int i = 0; i < 20; ++i) other.push_back(RandomInt(0, 1000));
  EXPECT_NE(first, other);
}

TEST(Random, FloatsStayBelowOne) {
  SeedRandom(7);
  float low = 1, high = 0;
  for (int i = 0; i < 100000; ++i) {
    const float f = RandomFloat();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    low = std::min(low, f);
    high = std::max(high, f);
  }
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
}

TEST(Random, IntsCoverTheClosedRangeEvenly) {
  SeedRandom(99);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) {
    const int v = RandomInt(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 6);
    ++counts[v - 1];
  }
  // 60000 draws over six values average 10000 each with a standard deviation near 91, so 500
  // leaves ample room.
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);

  for (int i = 0; i < 200; ++i) {
    const int swapped = RandomInt(5, -5);
    ASSERT_GE(swapped, -5);
    ASSERT_LE(swapped, 5);
  }
  EXPECT_EQ(RandomInt(3, 3), 3);
  RandomInt(INT_MIN, INT_MAX);  // the whole range must not divide by zero
}

}  // namespace
}  // namespace platform
