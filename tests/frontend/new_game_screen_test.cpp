// The set-up screen: every selector row steps and wraps, disabled rows keep
// their values, and the start button starts what was chosen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/ToolTip.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/support/Harness.h"

namespace {

using frontkit::Heading;
using frontkit::Script;
using frontkit::Shot;
using harness::GameFolder;
namespace script = platform::script;

// Sets the five choices of the set-up screen, clicks a row or the start button, and checks the
// outcome one step later. A Choices value is the common currency: Apply writes it into gSystem and
// ExpectChoices compares gSystem with it, so the table of cases needs no code of its own.
// ToNewGame has to come first in each script, as the clicks count on the screen having arrived.
constexpr int kYangRow = 300, kYinRow = 330, kModeRow = 360, kStyleRow = 390, kDeckRow = 420;
constexpr int kLeft = 1, kRight = 2, kBoth = 3;

// Cases fill this by position, so the member order is part of their meaning: {0, 0, 1} is two
// humans with the network mode on, and style and deck left at Dragon and small. That reading needs
// PlayerHuman to be 0.
struct Choices {
  int yang = PlayerHuman, yin = PlayerHuman, mode = 0, style = StyleDragon, deck = DeckSmall;
};

// The state after the click is given in full, so a click that also disturbs another row fails its
// case.
struct SelectorCase {
  const char* what;
  Choices before;
  int row;
  int button;
  Choices after;
};

void Apply(const Choices& c) {
  gSystem->yangPlayerType = c.yang;
  gSystem->yinPlayerType = c.yin;
  gSystem->multiplayer = c.mode;
  gSystem->gameStyle = c.style;
  gSystem->deckSize = c.deck;
}

void ExpectChoices(const Choices& c, const char* what) {
  EXPECT_EQ(gSystem->yangPlayerType, c.yang) << what;
  EXPECT_EQ(gSystem->yinPlayerType, c.yin) << what;
  EXPECT_EQ(gSystem->multiplayer, c.mode) << what;
  EXPECT_EQ(gSystem->gameStyle, c.style) << what;
  EXPECT_EQ(gSystem->deckSize, c.deck) << what;
}

// Labels start at x 540; any point a little inside the label is on the button.
void ClickRow(int y, int button) {
  const int x = 548, py = y + 8;
  // MouseButton takes no position, so the pointer has to be on the row before the presses.
  script::MouseMove(x, py);
  if (button == kBoth) {
    // Both presses come before either release, so that one frame sees the two together; the case
    // expects left to win, with Adept going down to Acolyte.
    script::MouseButton(1, true);
    script::MouseButton(2, true);
    script::MouseButton(1, false);
    script::MouseButton(2, false);
  } else {
    script::Click(button, x, py);
  }
}

// Reaches the set-up screen straight from the splash.
Script& ToNewGame(Script& steps) {
  // Waits until the splash has no fade running before asking for the change; the empty OnScreen
  // step then holds later steps back until the set-up screen has arrived.
  return steps.When([] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeSpeed == 0; },
                    [] { gSystem->ChangeScreen(ScreenNewGame); })
      .OnScreen(ScreenNewGame, [] {});
}

TEST(NewGameScreenTest, SelectorRowsStepWrapAndIgnoreClicksWhileDisabled) {
  constexpr Choices kHumans{};
  const std::vector<SelectorCase> cases = {
      {"yang Master, right click wraps to Human", {PlayerMaster}, kYangRow, kRight, {PlayerHuman}},
      {"yang Human, left click wraps to Master", {}, kYangRow, kLeft, {PlayerMaster}},
      {"yin steps up", {PlayerHuman, PlayerAcolyte}, kYinRow, kRight, {PlayerHuman, PlayerAdept}},
      {"yin Human, left click wraps to Master", kHumans, kYinRow, kLeft, {PlayerHuman, PlayerMaster}},
      {"left and right in one frame step down", {PlayerAdept}, kYangRow, kBoth, {PlayerAcolyte}},
      {"play mode flips with both humans", kHumans, kModeRow, kLeft, {0, 0, 1}},
      {"play mode ignores clicks with a computer player", {0, PlayerNovice}, kModeRow, kRight,
       {0, PlayerNovice}},
      {"style Solitaire, right click wraps to Tutorial", {0, 0, 0, StyleSolitaire}, kStyleRow,
       kRight, {0, 0, 0, StyleTutorial}},
      {"style Tutorial, left click wraps to Solitaire", {0, 0, 0, StyleTutorial}, kStyleRow, kLeft,
       {0, 0, 0, StyleSolitaire}},
      {"deck wraps", kHumans, kDeckRow, kLeft, {0, 0, 0, StyleDragon, DeckLarge}},
      {"Tutorial: yang is disabled", {PlayerAdept, 0, 0, StyleTutorial}, kYangRow, kLeft,
       {PlayerAdept, 0, 0, StyleTutorial}},
      {"Tutorial: yin is disabled", {0, PlayerAdept, 0, StyleTutorial}, kYinRow, kRight,
       {0, PlayerAdept, 0, StyleTutorial}},
      {"Tutorial: play mode is disabled", {0, 0, 1, StyleTutorial}, kModeRow, kLeft,
       {0, 0, 1, StyleTutorial}},
      {"Tutorial: deck is disabled", {0, 0, 0, StyleTutorial, DeckLarge}, kDeckRow, kLeft,
       {0, 0, 0, StyleTutorial, DeckLarge}},
      {"Solitaire: yang is disabled", {PlayerNovice, 0, 0, StyleSolitaire}, kYangRow, kRight,
       {PlayerNovice, 0, 0, StyleSolitaire}},
      {"Solitaire: play mode is disabled", {0, 0, 0, StyleSolitaire}, kModeRow, kRight,
       {0, 0, 0, StyleSolitaire}},
      {"Solitaire: deck is enabled", {0, 0, 0, StyleSolitaire}, kDeckRow, kRight,
       {0, 0, 0, StyleSolitaire, DeckLarge}},
  };

  GameFolder folder;
  Script steps;
  ToNewGame(steps);
  for (const SelectorCase& c : cases) {
    // Steps run later, inside Run, and hold the case by reference, so the table must live until
    // then. Apply resets all five choices first, which keeps one case from leaning on the last,
    // and the check waits for the next step so that the program can take the click.
    steps.Then([&c] {
           Apply(c.before);
           ClickRow(c.row, c.button);
         })
        .Then([&c] { ExpectChoices(c.after, c.what); });
  }
  steps.Then([] {
    Apply({PlayerHuman, PlayerAdept, 0, StyleTutorial});
  }).Then([] { Shot("new-game-tutorial"); });
  EXPECT_TRUE(steps.Run());
}

TEST(NewGameScreenTest, TheStartButtonOpensTheLobbyForANetworkGameElsePlaysLocally) {
  GameFolder folder;
  Script steps;
  ToNewGame(steps)
      .Then([] {
        // Two humans with mode 1 make the network case; the same button at 548, 488 plays locally
        // once yin is a computer.
        Apply({PlayerHuman, PlayerHuman, 1, StyleDragon, DeckSmall});
      })
      .Then([] {
        Shot("new-game-network");
        script::Click(1, 548, 488);  // SETUP GAME
      })
      .Then([] {
        EXPECT_TRUE(Heading(ScreenNetworkLobby));
        EXPECT_FALSE(gGame);
        gSystem->ChangeScreen(ScreenNewGame);
      })
      .OnScreen(ScreenNewGame, [] { ClickRow(kYinRow, kLeft); })  // yin becomes the Master
      .Then([] {
        Shot("new-game-local");
        script::Click(1, 548, 488);  // now PLAY GAME
      })
      .Then([] {
        // ASSERT leaves this step on failure, before a null game would be read.
        ASSERT_TRUE(gGame);
        EXPECT_TRUE(Heading(ScreenGame));
        EXPECT_EQ(gGame->style, StyleDragon);
        EXPECT_EQ(gGame->multiplayer, 0) << "a local game";
        EXPECT_EQ(gGame->playerTypes[SideYin], PlayerMaster);
        EXPECT_EQ(gSystem->multiplayer, 1) << "the choice itself stays";
        // Ends the run here, with the game screen asked for but not played.
        gSystem->quit = 1;
      });
  EXPECT_TRUE(steps.Run());
  gGame.reset();
}

// Each choice differs from the defaults in Choices, so a start that fell back on one of them would
// show. Mode 1 is planted beside two computer players, and the game must still be local.
TEST(NewGameScreenTest, PlayGameStartsTheChosenGame) {
  GameFolder folder;
  Script steps;
  ToNewGame(steps)
      .Then([] { Apply({PlayerAdept, PlayerMaster, 1, StyleSnake, DeckLarge}); })
      .Then([] { script::Click(1, 548, 488); })
      .Then([] {
        ASSERT_TRUE(gGame);
        EXPECT_EQ(gGame->style, StyleSnake);
        EXPECT_EQ(gGame->deckSize, DeckLarge);
        EXPECT_EQ(gGame->playerTypes[SideYang], PlayerAdept);
        EXPECT_EQ(gGame->playerTypes[SideYin], PlayerMaster);
        EXPECT_EQ(gGame->multiplayer, 0);
        gSystem->quit = 1;
      });
  EXPECT_TRUE(steps.Run());
  gGame.reset();

  // The choices outlive the program.
  Script again;
  again.When([] { return gSystem != nullptr; }, [] {
    ExpectChoices({PlayerAdept, PlayerMaster, 1, StyleSnake, DeckLarge}, "after a restart");
  });
  EXPECT_TRUE(again.Run());
}

TEST(NewGameScreenTest, RestingOnAValueOffersItsTipAndMovingOnRestartsIt) {
  GameFolder folder;
  Script steps;
  ToNewGame(steps)
      .Then([] {
        Apply({PlayerHuman, PlayerHuman, 0, StyleTiger, DeckSmall});
        // x 700 lies on the value, right of the label that ClickRow aims at; the row's y gets the
        // same 8 added, so 390 becomes 398.
        script::MouseMove(700, kStyleRow + 8);
      })
      .Then([] { EXPECT_EQ(gToolTip->text, gGameStyleTips[StyleTiger]); })
      .Then([] { script::MouseMove(700, kDeckRow + 8); })
      .Then([] {
        EXPECT_EQ(gToolTip->text, gDeckSizeTips[DeckSmall]);
        script::MouseMove(900, 100);
      })
      .Then([] { EXPECT_EQ(gToolTip->text, u"") << "off every value the tip is forgotten"; });
  EXPECT_TRUE(steps.Run());
}

TEST(NewGameScreenTest, WithoutTipsTheTipLineStaysEmpty) {
  GameFolder folder;
  // Has to happen before Run, so that the start finds no tips to load.
  folder.Remove("tips.dat");
  Script steps;
  ToNewGame(steps).Then([] {
    EXPECT_EQ(gSystem->tipCount, 0);
    Shot("new-game-no-tips");
  });
  EXPECT_TRUE(steps.Run());
}

}  // namespace
