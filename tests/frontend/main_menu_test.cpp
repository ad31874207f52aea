// The way in: the splash, the first-run welcome, and the main menu's buttons.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "platform/Headless.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/support/Harness.h"

namespace {

using frontkit::Heading;
using frontkit::Script;
using frontkit::Settled;
using frontkit::Shot;
using harness::GameFolder;
namespace script = platform::script;

// The whole-seconds count at the moment the splash asks for the main menu.
int SecondsWhenTheSplashLeaves(bool click) {
  int seconds = -1;
  Script steps;
  if (click) {
    steps.When([] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeLevel < 0.5f; },
               [] {
                 Shot("splash");
                 script::Click(1, 200, 200);
               });
  }
  steps.When([] { return gSystem && Heading(ScreenMainMenu); }, [&] { seconds = gTimer->seconds; })
      .OnScreen(ScreenMainMenu, [] {});
  EXPECT_TRUE(steps.Run());
  return seconds;
}

TEST(SplashTest, AClickInTheFirstSecondLeavesForTheMainMenu) {
  GameFolder folder;
  EXPECT_EQ(SecondsWhenTheSplashLeaves(true), 0);
}

TEST(SplashTest, WithoutInputItLeavesWhenTheSecondsReachFour) {
  GameFolder folder;
  EXPECT_EQ(SecondsWhenTheSplashLeaves(false), 4);
}

TEST(MainMenuTest, TheFirstRunWelcomesAndItsMainMenuButtonShowsTheMenu) {
  GameFolder folder;
  Script steps;
  steps.OnScreen(ScreenMainMenu,
                 [] {
                   EXPECT_EQ(gSystem->playedBefore, 0);
                   Shot("welcome");
                   script::Click(1, 670, 303);  // where NEW GAME will be: nothing there yet
                 })
      .Then([] {
        EXPECT_FALSE(Heading(ScreenNewGame));
        script::Click(1, 666, 493);  // MAIN MENU
      })
      .Then([] {
        EXPECT_EQ(gSystem->playedBefore, 1);
        Shot("main-menu");
        script::Click(1, 670, 303);  // NEW GAME
      })
      .OnScreen(ScreenNewGame, [] {});
  EXPECT_TRUE(steps.Run());

  // Every normal end records the program as played: the next start has the menu.
  Script again;
  again.OnScreen(ScreenMainMenu, [] { EXPECT_EQ(gSystem->playedBefore, 1); });
  EXPECT_TRUE(again.Run());
}

TEST(MainMenuTest, PlayTutorialStartsTheTutorialAgainstTheNovice) {
  GameFolder folder;
  Script steps;
  steps.OnScreen(ScreenMainMenu, [] { script::Click(1, 666, 443); })
      .Then([] {
        ASSERT_TRUE(gGame);
        EXPECT_EQ(gGame->style, StyleTutorial);
        EXPECT_EQ(gGame->deckSize, DeckLarge);
        EXPECT_EQ(gGame->playerTypes[SideYang], PlayerHuman);
        EXPECT_EQ(gGame->playerTypes[SideYin], PlayerNovice);
        EXPECT_TRUE(Heading(ScreenGame));
      });
  EXPECT_TRUE(steps.Run());
}

TEST(MainMenuTest, ContinueGameWaitsForAHeldGamesIntroAndTakesEitherButton) {
  GameFolder folder;
  frontkit::MarkPlayedBefore(folder);
  Script steps;
  steps.OnScreen(ScreenMainMenu,
                 [] {
                   EXPECT_EQ(gSystem->quickSaveExists, 0);
                   script::Click(1, 670, 343);  // no game, no quick save: disabled
                 })
      .Then([] {
        EXPECT_FALSE(gGame);
        EXPECT_EQ(gSystem->fadeSpeed, 0.0f);
        gGame = std::make_unique<TGame>();
        gGame->introDelay = gTimer->seconds + 60;
        script::Click(1, 670, 343);  // the held game's intro is not over
      })
      .Then([] {
        EXPECT_EQ(gSystem->fadeSpeed, 0.0f);
        gGame->introDelay = gTimer->seconds;
        script::Click(2, 670, 343);  // a right click acts like a left one
      })
      .Then([] {
        EXPECT_TRUE(Heading(ScreenGame));
        // The held game was never set up: stop before its screen runs.
        gSystem->quit = 1;
      });
  EXPECT_TRUE(steps.Run());
  gGame.reset();
}

TEST(MainMenuTest, ClicksDuringTheFadeInDoNothingAndTheButtonsLeadOnward) {
  GameFolder folder;
  frontkit::MarkPlayedBefore(folder);
  Script steps;
  steps.When([] { return gSystem && gSystem->screen == ScreenMainMenu; },
             [] { script::Click(1, 670, 383); })  // HIGH SCORES while the menu fades in
      .Then([] {
        EXPECT_EQ(gSystem->targetScreen, ScreenMainMenu);
        EXPECT_LT(gSystem->fadeSpeed, 0.0f) << "still fading in";
      })
      .OnScreen(ScreenMainMenu, [] { script::Click(2, 670, 383); })
      .OnScreen(ScreenHighScores, [] { gSystem->ChangeScreen(ScreenMainMenu); })
      .OnScreen(ScreenMainMenu, [] { script::Click(1, 670, 423); })
      .OnScreen(ScreenOptions, [] { gSystem->ChangeScreen(ScreenMainMenu); })
      .OnScreen(ScreenMainMenu, [] { script::Click(1, 670, 463); })
      .OnScreen(ScreenCredits, [] { gSystem->ChangeScreen(ScreenMainMenu); })
      .OnScreen(ScreenMainMenu, [] { script::Click(1, 670, 503); })
      .Then([] { EXPECT_TRUE(Heading(ScreenQuit)); });
  EXPECT_TRUE(steps.Run());
}

}  // namespace
