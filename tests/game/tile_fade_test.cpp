// A removed tile's way off the board, frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "game/TileFade.h"
#include "shell/Constants.h"

namespace {

// An alpha just under 1 is what marks a tile as on its way out; AdvanceFade ignores a fully opaque
// one.
TTile Removed(int fadeDelay) {
  TTile tile = TTile::Make(TileFire, 1, SideYang);
  tile.alpha = 0.98f;
  tile.fadeDelay = fadeDelay;
  return tile;
}

// Frames until the cell is empty, and the frames in which alpha stayed put.
struct Course {
  int framesToEmpty = 0;
  int heldFrames = 0;
};

// Works on its own copy of the tile. The bound of 1000 frames ends the loop if the tile never
// leaves.
Course Follow(TTile tile, float factor) {
  Course c;
  while (tile.owner != 0 && c.framesToEmpty < 1000) {
    const float before = tile.alpha;
    AdvanceFade(tile, factor);
    ++c.framesToEmpty;
    if (tile.alpha == before) ++c.heldFrames;
  }
  return c;
}

TEST(TileFadeTest, ACreatedTileWaitsUnderItsBurstAndADestroyedOneFadesAtOnce) {
  const Course created = Follow(Removed(100), 1.0f);
  EXPECT_EQ(created.heldFrames, 100);
  // 100 held frames and then 50 of fading; without a delay only the 50 remain.
  EXPECT_EQ(created.framesToEmpty, 150);
  const Course destroyed = Follow(Removed(0), 1.0f);
  EXPECT_EQ(destroyed.heldFrames, 0);
  EXPECT_EQ(destroyed.framesToEmpty, 50);
}

TEST(TileFadeTest, TheDelayCountsDownInWholeUnitsAndTheFadeStartsTheFrameAfter) {
  TTile tile = Removed(100);
  std::vector<int> delays;
  // An exact comparison works because alpha is not touched while the delay runs.
  while (tile.alpha == 0.98f) {
    AdvanceFade(tile, 2.5f);
    delays.push_back(tile.fadeDelay);
  }
  ASSERT_GE(delays.size(), 3u);
  // 100 - 2.5 = 97.5 is cut to 97, and 97 - 2.5 = 94.5 to 94, so a frame takes off 3 until 1 is
  // reached.
  EXPECT_EQ(delays[0], 97);
  EXPECT_EQ(delays[1], 94);
  EXPECT_EQ(delays[delays.size() - 3], 1);
  EXPECT_EQ(delays[delays.size() - 2], -1) << "1 - 2.5 truncates toward zero";
  EXPECT_EQ(delays.back(), -1) << "the fade's first frame";
}

TEST(TileFadeTest, ASettledTileStays) {
  TTile tile = TTile::Make(TileWater, 2, SideYin);
  tile.fadeDelay = 30;
  AdvanceFade(tile, 1.0f);
  EXPECT_FLOAT_EQ(tile.alpha, 1.0f);
  // The delay of an opaque tile does not run either.
  EXPECT_EQ(tile.fadeDelay, 30);
  EXPECT_EQ(tile.owner, SideYin);
}

}  // namespace
