// The result screen: the words that name a side's player, where "Continue"
// leads once a human has won or lost, and that a finished game stays finished.
#include <gtest/gtest.h>

#include "game/Board.h"
#include "game/Game.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/game/PlayKit.h"
#include "tests/support/Harness.h"

namespace {

using frontkit::Shot;
using playkit::BoardReady;
using playkit::ClickCell;
using playkit::ClickHandSlot;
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

// Empties the side's deck and hand but for one tile in slot 1.
void DealLastTile(TGame& g, int side, int kind, int points) {
  g.decks[side].clear();
  g.deckCounts[side] = 0;
  for (int slot = 1; slot <= kHandSlots; ++slot) g.SetHandSlot(slot, side, 0, 0, 0);
  g.SetHandSlot(1, side, side, kind, points);
  g.hand[1][side].x = HandSlotPixelX(1);
  g.hand[1][side].y = kHandY;
}

// The first cell the side to move may take, clicked.
void ClickFirstSlot() {
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      if (IsCell(x, y) && gGame->board[x][y].isSlot) return ClickCell(x, y);
    }
  }
  ADD_FAILURE() << "no free cell for " << gGame->current;
}

bool TurnOpenFor(int side) {
  return gGame && gGame->current == side && gGame->turnDone == 0 && gGame->slotRefresh == 0 &&
         gSystem->effectsAnimating == 0;
}

// A hot-seat game played out by clicks to a win, its name entry, and back to
// the menu: nothing leads onto the finished board again.
TEST(ResultScreenTest, AFinishedGameIsNotContinuedAfterTheHighScores) {
  harness::GameFolder folder;
  playkit::WriteOptions(folder);
  Script steps;
  StartGame(steps, {StyleDragon, DeckSmall, PlayerHuman, PlayerHuman})
      .When("last tiles dealt", [] { return BoardReady() && TurnOpenFor(SideYang); },
            [] {
              DealLastTile(*gGame, SideYang, TileFire, 2);
              DealLastTile(*gGame, SideYin, TileWater, 1);
              gGame->scores[TileFire][kSeng][SideYang] = 6;  // yang leads
              ClickHandSlot(1);
            })
      .Then("yang places", ClickFirstSlot)
      .When("yin's turn", [] { return TurnOpenFor(SideYin); }, [] { ClickHandSlot(1); })
      .Then("yin places", ClickFirstSlot)
      .OnScreen("result screen", ScreenGameOver,
                [] {
                  EXPECT_EQ(gGame->gameOver, 1);
                  platform::script::Click(1, 512, 683);  // Continue
                })
      .OnScreen("name entry", ScreenHighScores,
                [] {
                  EXPECT_EQ(gSystem->nameEntryPending, 1) << "yang's win is ranked";
                  platform::script::Click(1, 512, 663);  // Menu
                })
      .OnScreen("main menu", ScreenMainMenu,
                [&folder] {
                  EXPECT_EQ(gGame.get(), nullptr) << "the finished game is dropped";
                  EXPECT_FALSE(folder.Exists("quicksave.dat"));
                  platform::script::Click(1, 670, 343);  // CONTINUE GAME
                })
      .Then("CONTINUE GAME refused", [] {
        EXPECT_TRUE(frontkit::Settled(ScreenMainMenu)) << "CONTINUE GAME is disabled";
        EXPECT_EQ(gGame.get(), nullptr);
      });
  EXPECT_TRUE(steps.Run(4000));
}

}  // namespace
