/*
 * Steps the ticker and the two board effects, sparks and Yin Yang markers, frame by frame on a
 * clock the tests advance by 16 ms, and checks their timing, colours and removal. A ticker test
 * owns its queue and calls Update itself. The effect tests fill the global lists gSparks and
 * gYinYangs, and Frame then updates both and leaves in gSystem->effectsAnimating whether something
 * still runs. Because those lists outlive a test, the fixture empties them at the end.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/MessageQueue.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "shell/Constants.h"
#include "tests/game/GameShell.h"

namespace {

class EffectsTest : public GameShellTest {
 protected:
  void TearDown() override {
    TSpark::ClearAll();
    TYinYang::ClearAll();
    GameShellTest::TearDown();
  }
  // One frame of the loop: the flag is cleared before the effects run.
  void Frame() {
    gSystem->effectsAnimating = 0;
    TSpark::UpdateAndDrawAll();
    TYinYang::UpdateAndDrawAll();
    platform::AdvanceClock(16);
  }
};

struct TickerPhases {
  int fadeIn = 0, fadeOut = 0, holdMs = 0;
};

// Runs the ticker until its first line is gone, counting the frames of each phase.
TickerPhases RunFirstLine(TMessageQueue& ticker) {
  TickerPhases p;
  int holdStart = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    // The rate is read before Update, so a frame counts for the phase it began in; the frame on
    // which the rate drops from positive to 0 ends the fade-in and starts the hold.
    const float rate = ticker.fadeRate;
    ticker.Update();
    if (rate > 0) ++p.fadeIn;
    if (rate < 0) ++p.fadeOut;
    if (rate > 0 && ticker.fadeRate == 0) holdStart = platform::Millisecs();
    if (rate == 0 && ticker.fadeRate < 0) p.holdMs = platform::Millisecs() - holdStart;
    if (!ticker.current) break;
    platform::AdvanceClock(16);
  }
  return p;
}

using TickerTest = GameShellTest;

TEST_F(TickerTest, LinesFadeInHoldAndFadeOutOneAfterAnother) {
  TMessageQueue ticker;
  ticker.Add(u"Fire Transformed to Yang", SideYang);
  ticker.Add(u"Yin Earth Destroyed", SideYin);
  const TickerPhases p = RunFirstLine(ticker);
  EXPECT_EQ(p.fadeIn, 41);
  EXPECT_EQ(p.fadeOut, 41);
  EXPECT_GT(p.holdMs, 2500);
  // The hold is seen only in 16 ms steps, so it overshoots 2500 by less than a frame: 157 frames
  // make 2512.
  EXPECT_LE(p.holdMs, 2516);
  EXPECT_FALSE(ticker.current.has_value());
  ticker.Update();  // the next line comes in the following frame
  ASSERT_TRUE(ticker.current.has_value());
  EXPECT_EQ(ticker.current->text, u"Yin Earth Destroyed");
  EXPECT_EQ(ticker.current->colour, SideYin);
  EXPECT_TRUE(ticker.queue.empty());
}

TEST_F(TickerTest, FadesFollowTheFrameFactorAndTheHoldRealTime) {
  gTimer->frameFactor = 3.0f;
  TMessageQueue ticker;
  ticker.Add(u"Yang Wood Created", SideYang);
  const TickerPhases p = RunFirstLine(ticker);
  // Three times the step needs a third of the frames: 41 / 3 is 13.67, rounded up to 14.
  EXPECT_EQ(p.fadeIn, 14);
  EXPECT_GT(p.holdMs, 2500);
}

TEST_F(TickerTest, EmptyTickerShowsNothing) {
  TMessageQueue ticker;
  ticker.Update();
  EXPECT_FALSE(ticker.current.has_value());
  EXPECT_EQ(TMessage{}.colour, 0);
}

TEST_F(EffectsTest, CreationBurstOrbitsInTheElementsColour) {
  TSpark::Burst(512, 508, TileEarth, ActionCreated);
  ASSERT_EQ(gSparks.size(), 892u);
  EXPECT_EQ(gSystem->effectsAnimating, 1);
  for (const TSpark& s : gSparks) {
    // Elements count from Wood at 0, so Earth is 2.
    ASSERT_EQ(s.element, TileEarth - TileWood);
    ASSERT_EQ(s.orbitRadius, 70.0f);
    ASSERT_EQ(s.speedX, 0.0f);
    ASSERT_LT(s.blue, 0.0f);  // Earth has no blue; the channel starts below 0
    ASSERT_GE(s.red, 255.0f - 25.0f);
    ASSERT_GE(s.scale, 0.35f);
    ASSERT_LT(s.scale, 0.85f);
  }
  // One update brings the channel that started below 0 up to 0.
  Frame();
  for (const TSpark& s : gSparks) ASSERT_EQ(s.blue, 0.0f);
}

TEST_F(EffectsTest, DestructionBurstFliesAndAWildOneMixesColours) {
  TSpark::Burst(151, 238, TileKelvara, ActionDestroyed);
  std::set<int> elements;
  for (const TSpark& s : gSparks) {
    elements.insert(s.element);
    ASSERT_EQ(s.orbitRadius, 0.0f);
    ASSERT_GT(s.speedX, -0.5f);
    ASSERT_GT(s.speedY, -0.5f);
  }
  EXPECT_EQ(elements.size(), 5u);
  // The list is emptied first so that index 0 is the new spark, and the lambda returns a copy of
  // it.
  const TSpark metal = [] {
    TSpark::ClearAll();
    TSpark::Spawn(0, 0, 1, 1, 0.5f, 90, TileMetal, ActionDestroyed);
    return gSparks[0];
  }();
  EXPECT_EQ(metal.red, 255.0f);  // every fade factor of Metal is 1
  EXPECT_EQ(metal.fadeBlue, 1.0f);
}

TEST_F(EffectsTest, SparksHoldTheGameUntilTheFrameAfterTheyFade) {
  TSpark::Spawn(100, 100, 0.5f, 0.5f, 0.5f, 0, TileWood, ActionDestroyed);  // slowest channel 255 at 1 per frame
  int frames = 0;
  while (!gSparks.empty() && frames < 400) {
    Frame();
    if (!gSparks.empty()) {
      EXPECT_EQ(gSystem->effectsAnimating, 1);
    }
    ++frames;
  }
  // For 255 frames the channel falls from 255 to 0 with the flag set; frame 256 removes the spark
  // and leaves the flag at 0.
  EXPECT_EQ(frames, 256);
  EXPECT_EQ(gSystem->effectsAnimating, 0);
}

TEST_F(EffectsTest, OneMarkerPerTileFadingInAndOut) {
  TYinYang::Spawn(512, 508);
  TYinYang::Spawn(512, 508);
  ASSERT_EQ(gYinYangs.size(), 1u);
  int frames = 0;
  float brightest = 0.0f;
  while (!gYinYangs.empty() && frames < 400) {
    Frame();
    if (!gYinYangs.empty()) brightest = std::max(brightest, gYinYangs[0].alpha);
    ++frames;
  }
  EXPECT_EQ(brightest, 1.0f);
  EXPECT_NEAR(frames, 121 + 41, 2);
  EXPECT_EQ(gSystem->effectsAnimating, 0);
  TYinYang::Spawn(512, 508);  // the old marker is gone: a new one may start
  EXPECT_EQ(gYinYangs.size(), 1u);
}

}  // namespace
