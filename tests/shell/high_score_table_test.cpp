// Where a finished game's result lands in its style's table, and what moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "shell/System.h"
#include "shell/TextBox.h"

namespace {

// The defaults describe a small-deck game against a human with no points and no time, so a case
// only names what matters to it.
struct Row {
  int score = 0;
  int opponent = PlayerHuman;
  int deck = DeckSmall;
  int64_t seconds = 0;
};

struct RankCase {
  const char* what;
  int style;
  std::vector<Row> rows;  // ranks 1.. in order; the ranks after them stay zero rows
  Row result;
  int expectedRank;  // 0: not entered
};

void FillTable(TSystem& sys, int style, const std::vector<Row>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    // Ranks start at 1, so rows[0] goes to entry 1 and an expected rank can be used directly as an
    // index.
    THighScore& row = sys.highScores[style][i + 1];
    row.name = u"Row " + platform::IntToString(static_cast<long long>(i + 1));
    row.score = rows[i].score;
    row.opponentType = rows[i].opponent;
    row.deck = rows[i].deck;
    row.seconds = rows[i].seconds;
  }
}

class HighScoreRankTest : public testing::TestWithParam<RankCase> {};

TEST_P(HighScoreRankTest, TheResultTakesTheFirstRowItMatchesInEveryRespect) {
  const RankCase& c = GetParam();
  TSystem sys{TSystem::Blank{}};
  sys.playerNames[SideYang] = u"Winner";
  // Keeps a style that has no table from being used as an index.
  if (c.style >= StyleDragon && c.style <= StyleSolitaire) FillTable(sys, c.style, c.rows);
  // The seconds come before the score here, the reverse of their order in Row. Both are plain
  // numbers, so swapping them would still compile.
  sys.AddHighScore(SideYang, c.result.opponent, c.result.deck, static_cast<int>(c.result.seconds),
                   c.result.score, c.style);

  // The style is recorded even when the result enters no table.
  EXPECT_EQ(sys.highScoreStyle, c.style);
  // Rows are kept as text, and "0" means that this side has no entry. The side that did not win
  // must show it in either outcome.
  EXPECT_EQ(sys.nameEntryRow[SideYin], u"0");
  if (c.expectedRank == 0) {
    EXPECT_EQ(sys.nameEntryPending, 0);
    EXPECT_EQ(sys.nameEntryRow[SideYang], u"0");
    return;
  }
  EXPECT_EQ(sys.nameEntryPending, 1);
  EXPECT_EQ(sys.nameEntryRow[SideYang], platform::IntToString(c.expectedRank));
  const THighScore& entered = sys.highScores[c.style][c.expectedRank];
  EXPECT_EQ(entered.name, u"Winner");
  EXPECT_EQ(entered.score, c.result.score);
  EXPECT_EQ(entered.seconds, c.result.seconds);
}

// Points results carry no time, and times carry no points. The Solitaire table ranks by seconds
// and the other tables by score, so the field left at 0 plays no part in a case.
constexpr Row Pts(int score, int opponent, int deck = DeckSmall) { return {score, opponent, deck, 0}; }
constexpr Row Time(int64_t seconds, int deck) { return {0, PlayerHuman, deck, seconds}; }

// A points row is taken only if the result matches or beats it in score and in strength of
// opponent, and the deck fits. 28 points against the Master fail on row 1 with its 30, but take
// row 2 with 25 against the Adept. In Solitaire fewer seconds win, so 90 takes a row of 100 and
// also one of 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, HighScoreRankTest,
    testing::Values(
        RankCase{"fewer points than row 1, more than row 2 against a weaker opponent", StyleDragon,
                 {Pts(30, PlayerMaster), Pts(25, PlayerAdept)}, Pts(28, PlayerMaster), 2},
        RankCase{"the most points against the Novice stop at the first Novice row", StyleSnake,
                 {Pts(50, PlayerMaster), Pts(40, PlayerAdept), Pts(30, PlayerNovice), Pts(20, PlayerHuman)},
                 Pts(60, PlayerNovice), 3},
        RankCase{"a win against a human can only take rows against humans", StyleTiger,
                 {Pts(50, PlayerMaster), Pts(40, PlayerNovice), Pts(30, PlayerHuman)},
                 Pts(90, PlayerHuman), 3},
        RankCase{"a large-deck result only takes large-deck rows", StyleDragon,
                 {Pts(10, PlayerHuman), Pts(5, PlayerHuman, DeckLarge)},
                 Pts(60, PlayerMaster, DeckLarge), 2},
        RankCase{"equal in every compared field goes above the equal row", StyleDragon,
                 {Pts(50, PlayerMaster), Pts(40, PlayerMaster), Pts(30, PlayerMaster),
                  Pts(20, PlayerMaster), Pts(10, PlayerMaster)},
                 Pts(10, PlayerMaster), 5},
        RankCase{"a network win (opponent -1) enters no points table", StyleDragon, {},
                 Pts(99, PlayerRemote), 0},
        RankCase{"Solitaire: a large-deck time takes small-deck rows", StyleSolitaire,
                 {Time(100, DeckSmall)}, Time(90, DeckLarge), 1},
        RankCase{"Solitaire: a small-deck time only takes small-deck rows", StyleSolitaire,
                 {Time(100, DeckLarge), Time(100, DeckSmall)}, Time(90, DeckSmall), 2},
        RankCase{"Solitaire: an equal time goes above", StyleSolitaire,
                 {Time(50, DeckSmall), Time(90, DeckSmall)}, Time(90, DeckSmall), 2},
        RankCase{"Solitaire: rows of 0 seconds accept no real game", StyleSolitaire, {},
                 Time(125, DeckLarge), 0},
        RankCase{"the tutorial has no table", StyleTutorial, {}, Pts(40, PlayerNovice), 0}),
    [](const testing::TestParamInfo<RankCase>& info) {
      // The descriptions contain spaces, which googletest does not accept in test names, so the
      // index is used instead.
      return "case" + std::to_string(info.index);
    });

TEST(HighScoreTableTest, AnInsertedRowPushesTheRowsBelowDownAndDropsTheLast) {
  TSystem sys{TSystem::Blank{}};
  for (int r = 1; r <= 10; ++r) {
    THighScore& row = sys.highScores[StyleDragon][r];
    row.name = u"P" + platform::IntToString(r);
    row.score = 100 - 10 * r;  // 90, 80, ... 0
    row.opponentType = PlayerMaster;
    // The sides alternate so that a row moved down without its side would be noticed.
    row.side = r % 2 == 0 ? SideYin : SideYang;
  }
  // A duration beyond an int must survive moving down a row.
  sys.highScores[StyleDragon][4].seconds = int64_t{5} << 32;
  sys.playerNames[SideYin] = u"Yin Player";

  // 75 points fall between row 2 with 80 and row 3 with 70, so the new row becomes rank 3.
  sys.AddHighScore(SideYin, PlayerMaster, DeckSmall, 61, 75, StyleDragon);

  const auto& table = sys.highScores[StyleDragon];
  EXPECT_EQ(table[2].name, u"P2");
  EXPECT_EQ(table[3].name, u"Yin Player");
  EXPECT_EQ(table[3].side, SideYin);
  EXPECT_EQ(table[3].seconds, 61);
  // The old rows 3 to 9 now stand at 4 to 10, and P10 has dropped out.
  for (int r = 4; r <= 10; ++r) EXPECT_EQ(table[r].name, u"P" + platform::IntToString(r - 1));
  // Old row 4 is now row 5 and brings its long duration and its side along.
  EXPECT_EQ(table[5].seconds, int64_t{5} << 32);
  EXPECT_EQ(table[5].side, SideYin);
  EXPECT_EQ(sys.nameEntryRow[SideYin], u"3");
  // The new entry opens a text box for the name, already filled and active. The check comes first
  // because the next lines dereference it.
  ASSERT_TRUE(sys.nameBoxes[SideYin]);
  EXPECT_EQ(sys.nameBoxes[SideYin]->Text(), u"Yin Player");
  EXPECT_EQ(sys.nameBoxes[SideYin]->maxLength, 11);
  EXPECT_TRUE(sys.nameBoxes[SideYin]->IsActive());
}

TEST(HighScoreTableTest, ANewResultEndsTheHighlightOfTheEarlierOne) {
  TSystem sys{TSystem::Blank{}};
  // The blank points table accepts this at rank 1, as 20 beats its rows of 0.
  sys.AddHighScore(SideYin, PlayerNovice, DeckSmall, 100, 20, StyleDragon);
  ASSERT_EQ(sys.nameEntryRow[SideYin], u"1");
  sys.AddHighScore(SideYang, PlayerNovice, DeckSmall, 100, 30, StyleDragon);
  EXPECT_EQ(sys.nameEntryRow[SideYang], u"1");
  // The earlier result is still in the table, pushed down to rank 2, but its side no longer points
  // at a row.
  EXPECT_EQ(sys.nameEntryRow[SideYin], u"0");
  EXPECT_EQ(sys.highScores[StyleDragon][2].score, 20);
}

TEST(HighScoreTableTest, AResultThatBeatsNoRowLeavesThePendingEntryAsItWas) {
  TSystem sys{TSystem::Blank{}};
  // Stands for an entry still waiting for its name when the next game ends.
  sys.nameEntryPending = 1;
  // The blank rows hold 0 seconds, which 500 cannot beat. The failed result still updates the
  // style and the side's row, but must not clear the pending flag.
  sys.AddHighScore(SideYang, PlayerMaster, DeckSmall, 500, 40, StyleSolitaire);
  EXPECT_EQ(sys.nameEntryPending, 1);
  EXPECT_EQ(sys.nameEntryRow[SideYang], u"0");
  EXPECT_EQ(sys.highScoreStyle, StyleSolitaire);
}

}  // namespace
