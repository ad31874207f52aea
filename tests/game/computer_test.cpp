// The computer opponent: how it rates a trial, how each level filters the
// candidates, the arming frame, and turns it cannot or will not play.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/Move.h"
#include "shell/Constants.h"
#include "tests/game/GameShell.h"
#include "tests/support/BoardPicture.h"

namespace {

class ComputerTest : public GameShellTest {
 protected:
  // Yang to move at the given level, on a board written as a picture, holding
  // the hand given as three board-picture tokens.
  void SetUpPosition(int level, int style, const char* picture, std::vector<std::string> handTokens) {
    game.style = style;
    game.current = SideYang;
    game.playerTypes = {0, level, PlayerNovice};
    boardpicture::Apply(game, picture);
    for (int slot = 1; slot <= kHandSlots; ++slot) {
      const TTile t = boardpicture::ParseTile(handTokens[slot - 1]);
      game.SetHandSlot(slot, SideYang, t.owner, t.kind, t.points);
    }
    game.ComputeBonuses();
    game.UpdatePlacementSlots();
  }

  std::vector<TMove> Search() {
    game.cpuBaseline = game.Evaluate();
    TMove::ClearAll();
    game.EvaluateHand();
    return gMoveCandidates;
  }

  static const TMove* Find(const std::vector<TMove>& moves, int slot, int x, int y) {
    for (const TMove& m : moves) {
      if (m.slot == slot && m.x == x && m.y == y) return &m;
    }
    return nullptr;
  }

  // Everything of the board a trial may touch, for before-and-after checks.
  std::string BoardState() const {
    std::ostringstream out;
    for (int y = 1; y <= kBoardRows; ++y) {
      for (int x = 1; x <= kBoardColumns; ++x) {
        const TTile& t = game.board[x][y];
        out << t.owner << t.kind << t.points << t.mark << t.isSlot << t.fadeDelay << '/' << t.alpha << ' ';
      }
    }
    return out.str();
  }

  TGame game;
};

// Yang plays hand slot 1 on (4, 3); its neighbours are (5, 3) in direction 1
// and (4, 4) in direction 2, with (4, 2) the other open corner of (5, 3).
struct RatingCase {
  const char* name;
  int level;
  int style;
  const char* picture;
  std::vector<std::string> hand;
  int x, y;
  int heuristic;
  int gain;
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kFireBeside = R"(
  ... ... ... ... ... ... ... ...
    ... ... ... ... ... ... ...
  ... ... ... ... Fy2 ... ... ...)";

const RatingCase kRatings[] = {
    // Wood creates Fire: the Novice sees only the neighbour's points.
    {"novice feeds own fire", PlayerNovice, StyleDragon, kFireBeside, {"Wy1", "...", "..."}, 4, 3, 2, 0},
    // From the Acolyte up both open corners weigh in: w = 2.
    {"acolyte feeds own fire", PlayerAcolyte, StyleDragon, kFireBeside, {"Wy1", "...", "..."}, 4, 3, 4, 0},
    {"acolyte in snake", PlayerAcolyte, StyleSnake, kFireBeside, {"Wy1", "...", "..."}, 4, 3, 7, 0},
    // Another Wood and a wild in hand: m = 1 + 1 + 2, the most it can be.
    {"adept hand multiplier", PlayerAdept, StyleDragon, kFireBeside, {"Wy1", "Wy1", "Ky0"}, 4, 3, 10, 0},
    {"novice threatens earth", PlayerNovice, StyleDragon, R"(
       ... ... ... ... ... ... ... ...
         ... ... ... ... ... ... ...
       ... ... ... ... En1 ... ... ...)",
     {"Wy1", "...", "..."}, 4, 3, 1, 0},
    {"acolyte fears metal", PlayerAcolyte, StyleDragon, R"(
       ... ... ... ... ... ... ... ...
         ... ... ... ... ... ... ...
       ... ... ... ... Mn2 ... ... ...)",
     {"Wy1", "...", "..."}, 4, 3, -4, 0},
    // Yin's two Woods destroy the Earth: one point to yin, one open corner each.
    {"placed tile destroyed", PlayerAcolyte, StyleDragon, R"(
       ... ... ... ... ... ... ... ...
         ... ... ... ... ... ... ...
       ... ... ... ... Wn1 ... ... ...
         ... ... ... Wn2 ... ... ...)",
     {"Ey1", "...", "..."}, 4, 3, -6, -1},
    // Turned over to yin: -(1 + 5), and the transform balance of -1 twice.
    {"placed tile turned over", PlayerNovice, StyleDragon, R"(
       ... ... ... ... ... ... ... ...
         ... ... ... ... ... ... ...
       ... ... ... ... Fn1 ... ... ...
         ... ... ... Fn2 ... ... ...)",
     {"Fy1", "...", "..."}, 4, 3, -8, 0},
    // Yin Yang on a lone tile: winning the opponent's wild is worth 2L + 2 ...
    {"master wins a wild", PlayerMaster, StyleDragon, R"(
       ... ... ... ... ... ... ... ...
         ... ... ... ... ... ... ...
       ... ... ... ... Kn0 ... ... ...)",
     {"Yy0", "...", "..."}, 5, 3, 10, 0},
    // ... giving an own tile away costs L, and the tile is no longer own.
    {"master gives a tile away", PlayerMaster, StyleDragon, R"(
       ... ... ... ... ... ... ... ...
         ... ... ... ... ... ... ...
       ... ... ... ... Wy1 ... ... ...)",
     {"Yy0", "...", "..."}, 5, 3, -13, 0},
};

class RatingTest : public ComputerTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingTest, RatesTheTrial) {
  const RatingCase& c = GetParam();
  SetUpPosition(c.level, c.style, c.picture, c.hand);
  const std::vector<TMove> moves = Search();
  const TMove* m = Find(moves, 1, c.x, c.y);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->heuristic, c.heuristic);
  EXPECT_EQ(m->gain, c.gain);
}

INSTANTIATE_TEST_SUITE_P(Computer, RatingTest, ::testing::ValuesIn(kRatings));

// The worked example: A (-12, 1), B (5, 3), C (8, 3), D (8, 2), E (-11, 6).
void LoadExample() {
  TMove::ClearAll();
  const int list[][2] = {{-12, 1}, {5, 3}, {8, 3}, {8, 2}, {-11, 6}};
  for (int i = 0; i < 5; ++i) TMove::Create(1, i + 1, 1, list[i][1], list[i][0], 0, 0);
}

std::string Survivors() {
  std::string names;
  for (const TMove& m : gMoveCandidates) names += static_cast<char>('A' + m.x - 1);
  return names;
}

TEST_F(ComputerTest, FiltersTheWorkedExampleByLevel) {
  game.current = SideYang;
  for (const auto& [level, expected] : std::vector<std::pair<int, std::string>>{
           {PlayerAcolyte, "E"}, {PlayerAdept, "E"}, {PlayerMaster, "E"}}) {
    game.playerTypes[SideYang] = level;
    LoadExample();
    game.ComputeCandidateRanges();
    EXPECT_EQ(game.maxHeuristic, 8);
    game.FilterCandidates();
    EXPECT_EQ(Survivors(), expected) << "level " << level;
  }
}

TEST_F(ComputerTest, NoviceKeepsANegativeHeuristicOneTimeInTen) {
  game.current = SideYang;
  game.playerTypes[SideYang] = PlayerNovice;
  constexpr int kRuns = 2000;
  int keptA = 0, keptE = 0;
  for (int run = 0; run < kRuns; ++run) {
    LoadExample();
    game.ComputeCandidateRanges();
    game.FilterCandidates();
    const std::string left = Survivors();
    ASSERT_NE(left.find("BCD"), std::string::npos) << left;
    keptA += left.front() == 'A';
    keptE += left.back() == 'E';
  }
  EXPECT_NEAR(keptA / double(kRuns), 0.10, 0.03);
  EXPECT_NEAR(keptE / double(kRuns), 0.10, 0.03);
}

TEST_F(ComputerTest, NoviceKeepsAPointlessMoveOneTimeInTwenty) {
  game.current = SideYang;
  game.playerTypes[SideYang] = PlayerNovice;
  constexpr int kRuns = 4000;
  int kept = 0;
  for (int run = 0; run < kRuns; ++run) {
    TMove::ClearAll();
    TMove::Create(1, 1, 1, 0, 5, 0, 0);
    TMove::Create(1, 2, 1, 2, 5, 0, 0);
    game.ComputeCandidateRanges();
    game.FilterCandidates();
    ASSERT_EQ(gMoveCandidates.back().x, 2);
    kept += gMoveCandidates.size() == 2;
  }
  EXPECT_NEAR(kept / double(kRuns), 0.05, 0.015);
}

TEST_F(ComputerTest, FirstCallOnlyArms) {
  SetUpPosition(PlayerMaster, StyleDragon, kFireBeside, {"Wy1", "Ey2", "Yy0"});
  TMove::ClearAll();
  TMove::Create(3, 3, 3, 3, 3, 0, 0);
  const std::string before = boardpicture::Render(game);
  game.CpuTurn(1);
  EXPECT_EQ(game.cpuArmed, 1);
  EXPECT_EQ(game.selectedSlot, 0);
  EXPECT_EQ(game.animating, 0);
  EXPECT_EQ(gMoveCandidates.size(), 1u);
  EXPECT_EQ(boardpicture::Render(game), before);
  game.CpuTurn(1);
  EXPECT_GE(game.selectedSlot, 1);
  EXPECT_EQ(game.animating, 1);
}

// Three equal tiles make three equal searches; only the Master's credit for
// the free cell beside yin's Fire pair tells them apart, once per later call.
TEST_F(ComputerTest, MasterCreditsEarlierSlotsAgainAndAgain) {
  SetUpPosition(PlayerMaster, StyleTiger, R"(
    ... ... ... ... ... ... ... ...
      ... ... ... ... ... ... ...
    ... ... ... ... Fn1 ... ... ...
      ... ... ... Fn2 ... ... ...)",
                {"Wy1", "Wy1", "Wy1"});
  const std::vector<TMove> moves = Search();
  // (4, 3) touches both Fires; (1, 1) touches nothing.
  for (const auto& [x, y, credit] : std::vector<std::tuple<int, int, int>>{{4, 3, 1}, {1, 1, 0}}) {
    const TMove* first = Find(moves, 1, x, y);
    const TMove* second = Find(moves, 2, x, y);
    const TMove* third = Find(moves, 3, x, y);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->heuristic - third->heuristic, 2 * credit) << x << "," << y;
    EXPECT_EQ(second->heuristic - third->heuristic, credit) << x << "," << y;
  }
}

TEST_F(ComputerTest, SearchLeavesThePositionAsItWas) {
  SetUpPosition(PlayerMaster, StyleDragon, R"(
    Wy1 Fn2 ... Ey1 ... An1 Ky0 ...
      Mn1 Wy2 Fy1 ... En2 ... Wn1
    ... An2 Ey1 Kn0 Fn1 My2 ... ...
      Wn1 ... Ay1 Fy2 ... Ey1 ...)",
                {"Vy0", "Yy0", "Ky0"});
  game.scores[TileFire][kSeng][SideYang] = 3;
  game.scores[TileWater][kKo][SideYin] = 2;
  game.ComputeBonuses();
  const std::string board = BoardState();
  const TGame::ScoreTable scores = game.scores;
  const TGame::BonusTable bonuses = game.bonuses;
  const TGame::Hand hand = game.hand;
  ASSERT_NE(game.ChooseCpuMove(), nullptr);
  EXPECT_EQ(BoardState(), board);
  EXPECT_EQ(game.scores, scores);
  EXPECT_EQ(game.bonuses, bonuses);
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    EXPECT_EQ(game.hand[slot][SideYang].kind, hand[slot][SideYang].kind);
    EXPECT_EQ(game.hand[slot][SideYang].points, hand[slot][SideYang].points);
  }
  EXPECT_EQ(game.moveFromX, 0);
  bool sawMove = false;
  for (const TMove& m : Search()) sawMove |= m.fromX != 0;
  EXPECT_TRUE(sawMove);
}

TEST_F(ComputerTest, YinYangNeverGivesAwayOwnWild) {
  SetUpPosition(PlayerMaster, StyleDragon, R"(
    Ky0 ... ... ... ... ... ... ...
      ... ... ... ... ... ... ...
    ... ... ... ... Wn1 ... ... ...)",
                {"Yy0", "...", "..."});
  const std::vector<TMove> moves = Search();
  EXPECT_EQ(Find(moves, 1, 1, 1), nullptr);
  EXPECT_NE(Find(moves, 1, 5, 3), nullptr);
  EXPECT_EQ(game.board[1][1].owner, SideYang);
}

// Two Move tiles and nothing of its own to lift: no legal action at all. The
// computer passes, and the tiles it can never play leave the hand so the game
// moves on.
TEST_F(ComputerTest, PassesWithNothingToPlay) {
  SetUpPosition(PlayerAdept, StyleDragon, R"(
    ... ... ... ... ... ... ... ...
      ... ... ... Wn1 ... ... ...)",
                {"Vy0", "Vy0", "..."});
  game.turnDone = 0;
  game.CpuTurn(1);
  game.CpuTurn(1);
  EXPECT_EQ(game.animating, 0);
  EXPECT_EQ(game.turnDone, 1);
  for (int slot = 1; slot <= kHandSlots; ++slot) EXPECT_TRUE(game.hand[slot][SideYang].Empty());
}

// The search leaves no candidate, yet a legal action exists: the computer
// plays the best legal trial instead of throwing its hand away. Here a Yin
// Yang whose only target is its own wild tile, which the search never gives
// away by choice.
TEST_F(ComputerTest, PlaysALegalMoveWhenTheSearchLeavesNoCandidate) {
  for (const int level : {PlayerNovice, PlayerAcolyte, PlayerAdept, PlayerMaster}) {
    SetUpPosition(level, StyleDragon, R"(
      ... ... ... ... ... ... ... ...
        ... ... ... Ky0 ... ... ...)",
                  {"...", "Yy0", "..."});
    ASSERT_EQ(game.ChooseCpuMove(), nullptr) << "no candidate survives the search";
    game.turnDone = 0;
    game.cpuArmed = 0;
    game.animating = 0;
    game.CpuTurn(1);
    game.CpuTurn(1);
    ASSERT_EQ(game.animating, 1) << "level " << level;
    EXPECT_EQ(game.turnDone, 0);
    EXPECT_EQ(game.selectedSlot, 2);
    EXPECT_EQ(game.hand[2][SideYang].kind, TileYinyang) << "the tile flies, it is not set aside";
    EXPECT_EQ(game.animTargetX, 4);
    EXPECT_EQ(game.animTargetY, 2);
  }
}

TEST_F(ComputerTest, TutorialRepliesWithSlotOneOnTheScriptedCell) {
  game.style = StyleTutorial;
  game.current = SideYin;
  game.playerTypes = {0, PlayerHuman, PlayerNovice};
  game.tutorialSteps = TutorialStepsScript();
  game.tutorialStep = 1;
  while (game.tutorialSteps[game.tutorialStep].handSlot <= 0) ++game.tutorialStep;
  const TTutorial& step = game.tutorialSteps[game.tutorialStep];
  game.SetHandSlot(1, SideYin, SideYin, TileWater, 1);
  game.SetHandSlot(2, SideYin, SideYin, TileFire, 2);
  game.CpuTurn(1);
  game.CpuTurn(1);
  EXPECT_EQ(game.selectedSlot, 1);
  EXPECT_EQ(game.animating, 1);
  EXPECT_EQ(game.animTargetX, step.replyX);
  EXPECT_EQ(game.animTargetY, step.replyY);
}

}  // namespace
