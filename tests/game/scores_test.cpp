/*
 * Checks the element cycles, the bonus rows with the totals built on them, and the snapshot that
 * takes a trial move back. The bonus tests write raw counts into the score table and must call
 * ComputeBonuses before they read bonuses, totals or the rating. The snapshot tests share one
 * board picture: the first saves once and restores after each trial, the second plays moves
 * without restoring.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Elements.h"
#include "game/Game.h"
#include "shell/Constants.h"
#include "tests/support/BoardPicture.h"

namespace {

TEST(ElementCycles, CreateDestroyAndCreatorFollowTheCycles) {
  struct Row {
    int kind, creates, destroys, createdBy;
  };
  // Creating is one step along the cycle and destroying is two: Wood creates Fire, Fire creates
  // Earth, and Wood destroys Earth. The creator is one step back, so Fire's row names Wood.
  for (const Row& r : {Row{TileWood, TileFire, TileEarth, TileWater}, Row{TileFire, TileEarth, TileMetal, TileWood},
                       Row{TileEarth, TileMetal, TileWater, TileFire}, Row{TileMetal, TileWater, TileWood, TileEarth},
                       Row{TileWater, TileWood, TileFire, TileMetal}}) {
    EXPECT_EQ(NextElement(r.kind), r.creates) << r.kind;
    EXPECT_EQ(KillsElement(r.kind), r.destroys) << r.kind;
    EXPECT_EQ(PrevElement(r.kind), r.createdBy) << r.kind;
  }
  // The computer's rating applies the cycles to an emptied cell, kind 0.
  EXPECT_EQ(NextElement(0), TileFire);
  // With Fire above, these are the same two answers that Wood gives.
  EXPECT_EQ(KillsElement(0), TileEarth);
}

struct BonusCase {
  const char* name;
  std::vector<int> sengKinds;
  std::vector<int> koKinds;
  // Row 4 holds the number of rows 5 to 9 that are set, so the bonus is the sum of rows 1 to 4
  // alone: the first case gives 2 + 2 + 1 + 5 = 10, not 15. Index 0 is unused and stays 0.
  std::array<int, 10> rows;  // rows 1..9 of the side's bonus column
  int bonus;                 // what the bonus adds to the total
};

TEST(Bonuses, RowsFollowTheScoreTable) {
  const std::vector<int> all = {TileWood, TileFire, TileEarth, TileMetal, TileWater};
  const std::vector<BonusCase> cases = {
      {"everything created and destroyed", all, all, {0, 2, 2, 1, 5, 1, 1, 1, 1, 1}, 10},
      {"every element created, none destroyed", all, {}, {0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, 2},
      {"every element destroyed, none created", {}, all, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, 2},
      {"wood created and destroyed", {TileWood}, {TileWood}, {0, 0, 0, 0, 1, 1, 0, 0, 0, 0}, 1},
      {"four of each, not the same", {TileWood, TileFire, TileEarth, TileMetal}, {TileFire, TileEarth, TileMetal, TileWater},
       {0, 0, 0, 0, 3, 0, 1, 1, 1, 0}, 3},
      {"nothing", {}, {}, {}, 0},
  };
  for (const BonusCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGame game;
    for (int k : c.sengKinds) game.scores[k][kSeng][SideYin] = 1;
    // Destroyed kinds score 2 against 1 for created ones, so a kind needs both counts above zero
    // for its row, not equal counts.
    for (int k : c.koKinds) game.scores[k][kKo][SideYin] = 2;
    game.scores[TileKelvara][kKo][SideYin] = 5;  // wild tiles are part of no total
    game.ComputeBonuses();
    for (int row = 0; row <= 9; ++row) {
      EXPECT_EQ(game.bonuses[row][SideYin], c.rows[row]) << "row " << row;
      EXPECT_EQ(game.bonuses[row][SideYang], 0) << "row " << row;
    }
    // The first case has a base of 5 + 2 * 5 = 15, and 25 with its bonus.
    const int base = static_cast<int>(c.sengKinds.size()) + 2 * static_cast<int>(c.koKinds.size());
    EXPECT_EQ(game.TotalScore(SideYin, 0), base);
    EXPECT_EQ(game.TotalScore(SideYin, 1), base + c.bonus);
  }
}

TEST(Bonuses, RatingCountsBonusesFromTheAcolyteUp) {
  TGame game;
  game.current = SideYin;
  for (int k = TileWood; k <= TileWater; ++k) game.scores[k][kSeng][SideYin] = 1;  // 5 + bonus 2
  // Yang's 2 points earn no bonus, so yin leads by 5 - 2 = 3 without bonuses and by 7 - 2 = 5 with
  // them.
  game.scores[TileFire][kKo][SideYang] = 2;
  game.ComputeBonuses();
  struct Case {
    int level, rating;
  };
  for (const Case& c : {Case{PlayerRemote, 3}, Case{PlayerHuman, 3}, Case{PlayerNovice, 3}, Case{PlayerAcolyte, 5},
                        Case{PlayerMaster, 5}}) {
    game.playerTypes[SideYin] = c.level;
    EXPECT_EQ(game.Evaluate(), c.rating) << "level " << c.level;
  }
}

// A position rich in everything a trial move can do: creations, destructions,
// transforms and the removal by the transform limit.
constexpr const char* kBusyBoard = R"(
  Wy1 Wy1 ... Fn1 ... En1 Wn2 ...
    Fy2 En2 ... Wy1 Wy1 ... ...
  ... ... ... ... Wy1 ... Ky0 Mn1
    ... ... ... Wn2 ... Mn2 ...
  ... ... ... Wn1 Wn1 ... ... ...
    Ay1 Ay2 Kn0 ... ... ... ...)";

TEST(Snapshots, RestoreUndoesAnySimulatedMove) {
  TGame game;
  game.current = SideYang;
  game.playerTypes = {0, PlayerMaster, PlayerAdept};
  boardpicture::Apply(game, kBusyBoard);
  // This is yin's Wood worth 2; no trial is placed on it.
  game.board[7][1].alpha = 0.5f;  // a tile fading out keeps its state
  game.board[7][1].fadeDelay = 40;
  // Scores that are not zero show that a restore brings back the saved values instead of clearing
  // the tables.
  game.scores[TileWater][kSeng][SideYin] = 4;
  game.scores[TileWood][kKo][SideYang] = 3;
  game.ComputeBonuses();
  game.board[2][6].isSlot = 1;
  const TGame::Board board = game.board;
  const TGame::ScoreTable scores = game.scores;
  const TGame::BonusTable bonuses = game.bonuses;

  // Saved once, outside the loop: each restore has to leave the backup intact for the trials after
  // it.
  game.SaveBoardState();
  const TGame::BonusTable savedBonuses = game.bonusesBackup;
  struct Trial {
    int x, y, owner, kind, points;
  };
  // The trials fill empty cells, overwrite yang's Wood on (2,1), clear (1,1) by giving it no
  // owner, and place a wild tile.
  for (const Trial& t : {Trial{4, 3, SideYang, TileWood, 1}, Trial{3, 1, SideYang, TileWood, 1},
                         Trial{2, 1, SideYang, TileWood, 1}, Trial{6, 3, SideYin, TileMetal, 2},
                         Trial{1, 1, SideNone, 0, 0}, Trial{4, 3, SideYang, TileKelvara, 0}}) {
    game.SetBoardCell(t.x, t.y, t.owner, t.kind, t.points, 1);
    game.board[t.x][t.y].alpha = 1.0f;
    game.ResolvePlacement(t.x, t.y, 0);
    game.RestoreBoardState();
    for (int y = 1; y <= kBoardRows; ++y) {
      for (int x = 1; x <= kBoardColumns; ++x) {
        const TTile& now = game.board[x][y];
        const TTile& was = board[x][y];
        // ASSERT stops at the first difference, since a position not fully restored would spoil
        // the trials that follow.
        ASSERT_EQ(now.owner, was.owner) << x << "," << y;
        ASSERT_EQ(now.kind, was.kind) << x << "," << y;
        ASSERT_EQ(now.points, was.points) << x << "," << y;
        ASSERT_EQ(now.mark, was.mark) << x << "," << y;
        ASSERT_EQ(now.alpha, was.alpha) << x << "," << y;
        ASSERT_EQ(now.fadeDelay, was.fadeDelay) << x << "," << y;
        ASSERT_EQ(now.x, was.x) << x << "," << y;
        ASSERT_EQ(now.isSlot, was.isSlot) << x << "," << y;
      }
    }
    ASSERT_EQ(game.scores, scores);
    ASSERT_EQ(game.bonuses, bonuses);
    ASSERT_EQ(game.bonusesBackup, savedBonuses);
  }
}

TEST(Snapshots, TheTrialsReallyChangedThePosition) {
  // Guards the test above against trials that do nothing.
  TGame game;
  game.current = SideYang;
  boardpicture::Apply(game, kBusyBoard);
  const std::string before = boardpicture::Render(game);
  game.SetBoardCell(4, 3, SideYang, TileWood, 1, 1);
  game.ResolvePlacement(4, 3, 0);
  EXPECT_NE(boardpicture::Render(game), before);  // the transform limit removed (4,4)
  // Nothing was restored, so this move overwrites a tile in the position the first one left, and
  // the total below gathers the points of both.
  game.SetBoardCell(2, 1, SideYang, TileWood, 1, 1);
  game.ResolvePlacement(2, 1, 0);
  EXPECT_GT(game.TotalScore(SideYang, 0), 0);
}

}  // namespace
