// The result screen: the words that name a side's player, and where
// "Continue" leads once a human has won or lost.
#include <gtest/gtest.h>

#include "game/Game.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/game/PlayKit.h"

namespace {

using frontkit::Shot;
using playkit::BoardReady;
using playkit::Script;
using playkit::StartGame;

TEST(PlayerLabelTest, NamesThePlayerAtThisComputerOrAcrossTheNetwork) {
  TGame game;
  struct Case {
    int multiplayer, type, parentheses;
    const char16_t* label;
  };
  for (const Case& c : {Case{0, PlayerHuman, 1, u"(HUMAN)"}, Case{0, PlayerMaster, 1, u"(CPU)"},
                        Case{0, PlayerNovice, 0, u"CPU"}, Case{1, PlayerHuman, 0, u"YOU"},
                        Case{1, PlayerRemote, 1, u"(OPPONENT)"}}) {
    game.multiplayer = c.multiplayer;
    EXPECT_EQ(game.PlayerLabel(c.type, c.parentheses), c.label) << c.type;
  }
}

// Ends a game at once with yang `yangPoints` ahead and clicks "Continue".
int ScreenAfterContinue(int yangPoints, const char* shot) {
  int reached = -1;
  Script steps;
  StartGame(steps, {StyleDragon, DeckSmall, PlayerHuman, PlayerAdept})
      .When(BoardReady, [yangPoints] {
        const int side = yangPoints > 0 ? SideYang : SideYin;
        gGame->scores[TileFire][kSeng][side] = yangPoints > 0 ? yangPoints : -yangPoints;
        gGame->scores[TileWater][kKo][SideYin] = 12;
        gGame->scores[TileWater][kKo][SideYang] = 12;
        gGame->ComputeBonuses();
        gGame->EndGame();
      })
      .OnScreen(ScreenGameOver, [shot] {
        Shot(shot);
        platform::script::Click(1, 512, 683);
      })
      .When([] { return gSystem->fadeSpeed > 0.0f; }, [&] { reached = gSystem->targetScreen; });
  EXPECT_TRUE(steps.Run(3000));
  return reached;
}

TEST(ResultScreenTest, ContinueLeadsToTheNameEntryAfterAWinningHuman) {
  harness::GameFolder folder;
  playkit::WriteOptions(folder);
  EXPECT_EQ(ScreenAfterContinue(5, "result_human_wins"), ScreenHighScores);
}

TEST(ResultScreenTest, ContinueLeadsToTheMenuWhenTheComputerWins) {
  harness::GameFolder folder;
  playkit::WriteOptions(folder);
  EXPECT_EQ(ScreenAfterContinue(-5, "result_cpu_wins"), ScreenMainMenu);
}

}  // namespace
