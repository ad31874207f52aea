// A won game reaches the table: its row is highlighted, the name typed there
// is kept, and both the row and the last name survive a restart.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/support/Harness.h"

namespace {

using frontkit::Heading;
using frontkit::Script;
using frontkit::Shot;
using harness::GameFolder;
namespace script = platform::script;
namespace vk = platform::vk;

// Drives the running program through scripted steps and reads the results from the globals gSystem
// and gGame. A step plants rows, ends a game or sends input, and a later step checks what the
// program made of it. The first case runs a second Script over the same GameFolder, so the values
// it reads there must have come from what the first run saved.
constexpr int kNameBoxChars = 11;

// Overwrites one row in place without sorting or moving the others, so callers must plant ranks in
// falling score order themselves.
void SetRow(int style, int rank, const char16_t* name, int score, int opponent, int deck,
            int seconds = 0) {
  THighScore& row = gSystem->highScores[style][rank];
  row.name = name;
  row.side = SideYang;
  row.score = score;
  row.opponentType = opponent;
  row.deck = deck;
  row.seconds = seconds;
}

// Yang, a human, beats the Master with 28 points to none.
void WinAgainstTheMaster() {
  gGame = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerMaster, 0);
  gGame->scores = {};
  gGame->bonuses = {};
  // With scores and bonuses cleared, 28 is the one figure on the board; it falls between the
  // planted 30 and 25, so the win must take rank 2.
  gGame->scores[TileWood][kSeng][SideYang] = 28;
  gGame->EndGame();
}

TEST(HighScoreScreenTest, AWinIsRankedNamedOnItsRowAndKeptOverARestart) {
  GameFolder folder;
  frontkit::MarkPlayedBefore(folder);
  Script steps;
  steps.OnScreen(ScreenMainMenu,
                 [] {
                   SetRow(StyleDragon, 1, u"Best", 30, PlayerMaster, DeckSmall);
                   SetRow(StyleDragon, 2, u"Second", 25, PlayerAdept, DeckSmall);
                   SetRow(StyleDragon, 3, u"Third", 20, PlayerAdept, DeckSmall);
                   WinAgainstTheMaster();
                   EXPECT_EQ(gSystem->nameEntryRow[SideYang], u"2");
                   EXPECT_TRUE(Heading(ScreenGameOver));
                 })
      // What the result screen's Continue does while a name is wanted.
      .OnScreen(ScreenGameOver, [] { gSystem->ChangeScreen(ScreenHighScores); })
      .OnScreen(ScreenHighScores, [] {
        Shot("high-scores-entry");
        // Best with 30 stays above, 28 goes in at 2 under the name held for Yang, and Second with
        // 25 moves from 2 to 3.
        EXPECT_EQ(gSystem->highScores[StyleDragon][2].name, u"Yang Player");
        EXPECT_EQ(gSystem->highScores[StyleDragon][3].name, u"Second");
      });
  // The box holds the last name; one editing key is taken per frame.
  for (int i = 0; i < kNameBoxChars; ++i) steps.Then([] { script::KeyPress(vk::Backspace); });
  // Yang Player is 11 characters long, so the eleven Backspace steps have just emptied the box and
  // Ada is not appended to the old name.
  steps.Then([] { script::TypeText("Ada"); })
      .Then([] {
        EXPECT_EQ(gSystem->highScores[StyleDragon][2].name, u"Ada");
        EXPECT_EQ(gSystem->playerNames[SideYang], u"Ada");
        Shot("high-scores-typed");
        script::Click(1, 512, 663);  // Menu
      })
      .OnScreen(ScreenMainMenu, [] { EXPECT_EQ(gSystem->nameEntryPending, 0); });
  EXPECT_TRUE(steps.Run());
  // The game is a global that outlives the run; dropping it lets the second start begin without
  // one.
  gGame.reset();

  Script again;
  again.When([] { return gSystem != nullptr; }, [] {
    const THighScore& row = gSystem->highScores[StyleDragon][2];
    EXPECT_EQ(row.name, u"Ada        ") << "the records file fills names to 11";
    EXPECT_EQ(row.score, 28);
    EXPECT_EQ(row.opponentType, PlayerMaster);
    // Names come back padded to 11, so just the six letters of Second are compared.
    EXPECT_EQ(gSystem->highScores[StyleDragon][3].name.substr(0, 6), u"Second");
    EXPECT_EQ(gSystem->playerNames[SideYang], u"Ada");
  });
  EXPECT_TRUE(again.Run());
}

TEST(HighScoreScreenTest, PrevAndNextPageRoundTheFourStylesAndEndTheNameEntry) {
  GameFolder folder;
  frontkit::MarkPlayedBefore(folder);
  Script steps;
  steps.OnScreen(ScreenMainMenu,
                 [] {
                   SetRow(StyleSolitaire, 1, u"Quick", 0, PlayerHuman, DeckLarge, 125);
                   SetRow(StyleSolitaire, 2, u"Steady", 0, PlayerHuman, DeckSmall, 61);
                   gSystem->gameStyle = StyleTutorial;
                   gSystem->ChangeScreen(ScreenHighScores);
                 })
      .OnScreen(ScreenHighScores,
                [] {
                  EXPECT_EQ(gSystem->highScoreStyle, StyleDragon) << "the tutorial shows Dragon";
                  // No game was won here; the flag is set by hand to show that turning a page
                  // clears it.
                  gSystem->nameEntryPending = 1;
                  script::Click(1, 430, 663);  // Prev
                })
      .Then([] {
        // Prev from Dragon, the first page, wraps to Solitaire, the last; Next then wraps back.
        EXPECT_EQ(gSystem->highScoreStyle, StyleSolitaire);
        EXPECT_EQ(gSystem->nameEntryPending, 0);
        Shot("high-scores-solitaire");
        script::Click(2, 590, 663);  // Next
      })
      .Then([] {
        EXPECT_EQ(gSystem->highScoreStyle, StyleDragon);
        script::Click(1, 590, 663);
      })
      .Then([] { EXPECT_EQ(gSystem->highScoreStyle, StyleSnake); });
  EXPECT_TRUE(steps.Run());
}

}  // namespace
