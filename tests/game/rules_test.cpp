// The rule engine on the worked examples: one placement of yang on cell (4, 3),
// whose neighbours (5, 3) and (4, 4) make triangle 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "shell/Constants.h"
#include "tests/support/BoardPicture.h"

namespace {

// One expected cell of the score table, indexed kind, action, side. The table is filled by
// assignment, so two entries for the same cell would keep only the last.
struct ScoreEntry {
  int kind, action, side, points;
};
// A tile expected to be fading after the placement. Entries must be listed by row and then column,
// because the test gathers fading tiles in that order and compares them by index.
struct Fade {
  int x, y, delay;
};

// One worked example. `before` already holds the placed tile at (4, 3). In the pictures a cell
// reads element, owner, points: Fy2 is yang's Fire worth 2, and K is the wild Kelvara.
struct RuleExample {
  const char* name;
  const char* before;
  const char* after;  // kUnchanged: every tile keeps its owner
  std::vector<ScoreEntry> scores;
  std::vector<Fade> fades;
  int transformCount;
  int transformBalance;
  int specialBonus;
  std::vector<std::string> ticker;
};

constexpr const char* kUnchanged = nullptr;

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the struct's
// namespace; failures then print the example's name.
void PrintTo(const RuleExample& ex, std::ostream* os) { *os << ex.name; }

constexpr int kYangType = PlayerAdept;  // a player type that shows in the wild tile's bonus

const char* Nine(bool yangFirst) { return yangFirst ? "Wood Transformed to Yang" : "Wood Transformed to Yin"; }

// In that example the tile at (4, 4) lies between a yang pair above and a yin pair below, so each
// flip hands it to the other side. Nine lines alternate from yang, five to yang and four to yin;
// the tenth change destroys it. The leading space matters, as lines are compared exactly.
std::vector<std::string> TransformLimitLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < 9; ++i) lines.push_back(Nine(i % 2 == 0));
  lines.push_back(" Wood Destroyed");
  return lines;
}

// Built once on the first call and shared by reference. RuleEffects picks an example by index, so
// a new entry belongs at the end.
const std::vector<RuleExample>& Examples() {
  // In the first example the Wood pair at (4, 3) and (5, 3) creates the Fire at (4, 4), which
  // scores its own 2 points and fades after a delay of 100; destroyed tiles have delay 0. A chain
  // can leave the placed tile behind: in "transform, then creation" the Fire turned at (4, 4)
  // pairs with the one at (5, 5) to create the Earth at (5, 4). One tile hit by two triangles
  // counts as two transforms.
  static const std::vector<RuleExample> examples = {
      {"creation",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Wy1 Wy1 ... ... ...
            ... ... ... Fy2 ... ... ...)",
       kUnchanged,
       {{TileFire, kSeng, SideYang, 2}}, {{4, 4, 100}}, 0, 0, 0, {"Yang Fire Created"}},
      {"destruction",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Wy1 Wy1 ... ... ...
            ... ... ... En2 ... ... ...)",
       kUnchanged,
       {{TileEarth, kKo, SideYang, 2}}, {{4, 4, 0}}, 0, 0, 0, {"Yin Earth Destroyed"}},
      {"placed tile destroyed",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Ey1 Wn1 ... ... ...
            ... ... ... Wn2 ... ... ...)",
       kUnchanged,
       {{TileEarth, kKo, SideYin, 1}}, {{4, 3, 0}}, 0, 0, 0, {"Yang Earth Destroyed"}},
      {"transform",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Fy1 Fy1 ... ... ...
            ... ... ... Fn2 ... ... ...)",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Fy1 Fy1 ... ... ...
            ... ... ... Fy2 ... ... ...)",
       {}, {}, 1, 1, 0, {"Fire Transformed to Yang"}},
      {"transform, then creation",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Fy1 Fy1 ... ... ...
            ... ... ... Fn2 Ey1 ... ...
          ... ... ... ... Fy1 ... ... ...)",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Fy1 Fy1 ... ... ...
            ... ... ... Fy2 Ey1 ... ...
          ... ... ... ... Fy1 ... ... ...)",
       {{TileEarth, kSeng, SideYang, 1}}, {{5, 4, 100}}, 1, 1, 0,
       {"Fire Transformed to Yang", "Yang Earth Created"}},
      {"wild placed",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Ky0 Mn1 ... ... ...
            ... ... ... Mn2 ... ... ...)",
       kUnchanged,
       {}, {{4, 3, 0}}, 0, 0, 1 - kYangType, {"Yang Kelvara Destroyed"}},
      {"same victim twice",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Wy1 Wy1 ... ... ...
            ... ... Wy1 Wn2 ... ... ...)",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Wy1 Wy1 ... ... ...
            ... ... Wy1 Wy2 ... ... ...)",
       {}, {}, 2, 2, 0, {"Wood Transformed to Yang", "Wood Transformed to Yang"}},
      {"transform limit",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Wy1 Wy1 ... ... ...
            ... ... ... Wn2 ... ... ...
          ... ... ... Wn1 Wn1 ... ... ...)",
       R"(... ... ... ... ... ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Wy1 Wy1 ... ... ...
            ... ... ... ... ... ... ...
          ... ... ... Wn1 Wn1 ... ... ...)",
       {}, {{4, 4, 0}}, 10, 0, 0, TransformLimitLines()},
  };
  return examples;
}

// Yang to move; the placed tile is already on its cell.
TGame GameAt(const RuleExample& ex) {
  TGame game;
  game.style = StyleDragon;
  game.current = SideYang;
  // Slot 0 is padding; yang's type sits in slot 1 and yin's in slot 2.
  game.playerTypes = {0, kYangType, PlayerNovice};
  boardpicture::Apply(game, ex.before);
  return game;
}

// The colour follows the side that moved, not the tile's owner or the scorer: "Yang Earth
// Destroyed" gives yin the points yet is still in yang's colour.
std::vector<std::string> TickerLines(const TGame& game) {
  std::vector<std::string> lines;
  for (const TMessage& m : game.ticker.queue) {
    EXPECT_EQ(m.colour, SideYang) << platform::ToUtf8(m.text);
    lines.push_back(platform::ToUtf8(m.text));
  }
  return lines;
}

class RuleEngineTest : public ::testing::TestWithParam<RuleExample> {
 protected:
  // Sparks and markers live in global lists that outlast the TGame, so they are emptied here, even
  // when an ASSERT has cut the test short.
  void TearDown() override {
    TSpark::ClearAll();
    TYinYang::ClearAll();
  }
};

TEST_P(RuleEngineTest, ResolvesTheWorkedExample) {
  const RuleExample& ex = GetParam();
  TGame game = GameAt(ex);
  // The last argument selects a loud run (1), with ticker lines and effects, or a silent one (0).
  game.ResolvePlacement(4, 3, 1);

  EXPECT_EQ(boardpicture::Render(game), boardpicture::Normalise(ex.after ? ex.after : ex.before));
  // Starts at zero everywhere, so comparing the whole table also catches points scored where none
  // are expected.
  TGame::ScoreTable expected{};
  for (const ScoreEntry& s : ex.scores) expected[s.kind][s.action][s.side] = s.points;
  EXPECT_EQ(game.scores, expected);
  EXPECT_EQ(game.transformCount, ex.transformCount);
  EXPECT_EQ(game.transformBalance, ex.transformBalance);
  EXPECT_EQ(game.specialBonus, ex.specialBonus);
  EXPECT_EQ(TickerLines(game), ex.ticker);
  // TurnOpenFor in the result screen test takes a turn as open only once this is back to 0.
  EXPECT_EQ(game.slotRefresh, 2);

  std::vector<Fade> fading;
  // Rows on the outside, columns inside, both counted from 1: this gives the order in which the
  // expected fades are listed.
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      const TTile& t = game.board[x][y];
      // Marks are working state of the resolution; none may remain on the board for the next move.
      EXPECT_EQ(t.mark, ActionNone) << x << "," << y;
      if (t.alpha < 1.0f) {
        EXPECT_FLOAT_EQ(t.alpha, 0.98f);
        fading.push_back({x, y, t.fadeDelay});
      }
    }
  }
  // Must be an ASSERT: the loop below indexes both lists and would run past the shorter one.
  ASSERT_EQ(fading.size(), ex.fades.size());
  for (size_t i = 0; i < fading.size(); ++i) {
    EXPECT_EQ(fading[i].x, ex.fades[i].x);
    EXPECT_EQ(fading[i].y, ex.fades[i].y);
    EXPECT_EQ(fading[i].delay, ex.fades[i].delay);
  }
}

// The computer's search relies on a silent run changing the position exactly
// as a real move does, while showing nothing.
TEST_P(RuleEngineTest, SilentRunChangesThePositionAlikeAndShowsNothing) {
  const RuleExample& ex = GetParam();
  TGame loud = GameAt(ex);
  TGame silent = GameAt(ex);
  loud.ResolvePlacement(4, 3, 1);
  // The loud run has filled the global lists; without clearing them the emptiness checks below
  // would see its effects instead of the silent run's.
  TSpark::ClearAll();
  TYinYang::ClearAll();
  silent.ResolvePlacement(4, 3, 0);

  EXPECT_TRUE(silent.ticker.queue.empty());
  EXPECT_TRUE(gSparks.empty());
  EXPECT_TRUE(gYinYangs.empty());
  EXPECT_EQ(boardpicture::Render(silent), boardpicture::Render(loud));
  EXPECT_EQ(silent.scores, loud.scores);
  EXPECT_EQ(silent.bonuses, loud.bonuses);
  EXPECT_EQ(silent.transformCount, loud.transformCount);
  EXPECT_EQ(silent.transformBalance, loud.transformBalance);
  EXPECT_EQ(silent.specialBonus, loud.specialBonus);
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      EXPECT_EQ(silent.board[x][y].alpha, loud.board[x][y].alpha);
      EXPECT_EQ(silent.board[x][y].fadeDelay, loud.board[x][y].fadeDelay);
    }
  }
}

// GoogleTest needs unique parameter names made of letters, digits and underscores. "transform,
// then creation" becomes "transform__then_creation", so two examples must not differ in
// punctuation alone.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, RuleEngineTest, ::testing::ValuesIn(Examples()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // The cast is needed because isalnum is undefined for negative char
                             // values other than EOF.
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(RuleEffects, BurstsAndMarkersFollowTheAnnouncements) {
  // A plain TEST has no fixture to clean up, so the lists are emptied before counting and again at
  // the end.
  TSpark::ClearAll();
  TYinYang::ClearAll();
  TGame game = GameAt(Examples()[4]);  // transform, then creation
  game.ResolvePlacement(4, 3, 1);
  EXPECT_EQ(gSparks.size(), 892u);  // one creation burst
  ASSERT_EQ(gYinYangs.size(), 1u);
  // The marker sits at the pixel position of the turned tile, (4, 4), not at the placed cell or
  // the created Earth.
  EXPECT_EQ(gYinYangs[0].x, game.board[4][4].x);
  EXPECT_EQ(gYinYangs[0].y, game.board[4][4].y);
  TSpark::ClearAll();
  TYinYang::ClearAll();
}

struct TriangleCase {
  const char* name;
  const char* row3;  // cells (4,3) placed and (5,3)
  const char* row4;  // cell (4,4)
  const char* after3;
  const char* after4;
  ScoreEntry score;  // points 0: nothing scored
};

// One triangle of the placed cell, small variations of the rules.
TEST(RuleEngineTriangles, CreationDestructionAndTransformRules) {
  // A wild stands in for either member of a pair, or both, but is never turned over itself. Two
  // wilds facing an enemy element destroy it rather than transform it. Destroyed tiles stay in the
  // expected picture; only their fading shows they are going.
  const std::vector<TriangleCase> cases = {
      {"three elements in a row create nothing", "Wy1 Fy1", "Ey1", "Wy1 Fy1", "Ey1", {0, 0, 0, 0}},
      {"wood, wild and fire create the fire", "Wy1 Ky0", "Fy1", "Wy1 Ky0", "Fy1", {TileFire, kSeng, SideYang, 1}},
      {"two wilds create any element", "Ky0 Ky0", "My2", "Ky0 Ky0", "My2", {TileMetal, kSeng, SideYang, 2}},
      {"three wilds create nothing", "Ky0 Ky0", "Ky0", "Ky0 Ky0", "Ky0", {0, 0, 0, 0}},
      {"two wilds destroy a wild", "Ky0 Ky0", "Kn0", "Ky0 Ky0", "Kn0", {TileKelvara, kKo, SideYang, 0}},
      {"two wilds destroy any element", "Ky0 Ky0", "Wn2", "Ky0 Ky0", "Wn2", {TileWood, kKo, SideYang, 2}},
      {"different elements destroy no wild", "Wy1 Fy1", "Kn0", "Wy1 Fy1", "Kn0", {0, 0, 0, 0}},
      {"a pair that does not kill destroys nothing", "Fy1 Fy1", "En2", "Fy1 Fy1", "En2", {0, 0, 0, 0}},
      {"lone wild is never turned", "Mn1 Mn1", "Ky0", "Mn1 Mn1", "Ky0", {0, 0, 0, 0}},
      {"placed tile turned over by the opponent's pair", "Wy1 Wn1", "Wn2", "Wn1 Wn1", "Wn2", {0, 0, 0, 0}},
      {"one element and two wilds never transform", "Ky0 Ky0", "Wn1", "Ky0 Ky0", "Wn1", {TileWood, kKo, SideYang, 1}},
  };
  for (const TriangleCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGame game;
    game.current = SideYang;
    // Two empty rows, then three empty cells, so that the case's text starts at column 4: "Wy1
    // Fy1" puts Wood on (4, 3) and Fire on (5, 3), and row4 fills (4, 4).
    const std::string picture = std::string("...\n...\n... ... ... ") + c.row3 + "\n  ... ... ... " + c.row4;
    const std::string expected = std::string("...\n...\n... ... ... ") + c.after3 + "\n  ... ... ... " + c.after4;
    boardpicture::Apply(game, picture);
    // A silent run is enough for board and scores, and leaves no effects to clear.
    game.ResolvePlacement(4, 3, 0);
    EXPECT_EQ(boardpicture::Render(game), boardpicture::Normalise(expected));
    TGame::ScoreTable scores{};
    // Kind 0 means no score is expected. The destroyed wild has a real kind but 0 points, so its
    // table is all zero too.
    if (c.score.kind != 0) scores[c.score.kind][c.score.action][c.score.side] = c.score.points;
    EXPECT_EQ(game.scores, scores);
  }
}

TEST(RuleEngineTriangles, DestroyedTileStillServesAsAPairMember) {
  // Yang's Wood pair destroys yin's wild at (4,4); the wild, already marked,
  // still pairs with yin's Metal at (3,4) and destroys the placed Wood.
  TGame game;
  game.current = SideYang;
  game.playerTypes = {0, PlayerHuman, PlayerMaster};
  boardpicture::Apply(game, R"(...
                               ...
          ... ... ... Wy1 Wy1 ... ... ...
            ... ... Mn1 Kn0 ... ... ...)");
  game.ResolvePlacement(4, 3, 0);
  EXPECT_EQ(game.scores[TileWood][kKo][SideYin], 1);
  // The bonus is built from yang's type in slot 1: plus 1 when yin's wild falls, while "wild
  // placed" expects 1 minus the type for yang's own.
  EXPECT_EQ(game.specialBonus, PlayerHuman + 1);
  EXPECT_LT(game.board[4][3].alpha, 1.0f);
  EXPECT_LT(game.board[4][4].alpha, 1.0f);
}

// Resolution order and announcement order differ, so ticker lines cannot be read as the sequence
// in which triangles were resolved.
TEST(RuleEngineTriangles, AnnouncementsRunInRowMajorOrder) {
  // Triangle 1 creates the Fire at (4,4) before triangle 6 destroys the Earth
  // at (4,2), but row 2 is announced first.
  TGame game;
  game.current = SideYang;
  boardpicture::Apply(game, R"(...
            ... ... ... En1 ... ... ...
          ... ... ... Wy1 Wy1 ... ... ...
            ... ... ... Fy2 ... ... ...)");
  game.ResolvePlacement(4, 3, 1);
  // Stops here on a wrong count, since the next lines index the queue.
  ASSERT_EQ(game.ticker.queue.size(), 2u);
  EXPECT_EQ(platform::ToUtf8(game.ticker.queue[0].text), "Yin Earth Destroyed");
  EXPECT_EQ(platform::ToUtf8(game.ticker.queue[1].text), "Yang Fire Created");
  TSpark::ClearAll();
}

}  // namespace
