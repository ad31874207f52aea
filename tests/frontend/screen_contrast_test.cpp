// Every label of every front-end screen stands out from the art behind it.
// The labels are found as the screens draw them, so a label added, moved or
// restyled is measured too; what is drawn faded (a disabled button or value)
// is left out, as it is not meant to stand out.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/support/Harness.h"
#include "tests/support/LabelContrast.h"

namespace {

using frontkit::Script;
using frontkit::Settled;
using frontkit::Shot;
using harness::GameFolder;

// WCAG asks 4.5:1 of body text; below 3:1 even large text reads poorly.
constexpr double kFailBelow = 3.0;

struct Visit {
  std::string name;
  int screen;
  std::function<void()> prepare;  // before the screen is entered
  std::function<void()> arrived;  // once it shows, before the frame that is measured
};

void Nothing() {}

// Measures the labels of the last frame; the lowest is reported, any below
// the limit fails.
void Measure(const Visit& visit, const contrast::Recorder& recorder) {
  const std::vector<contrast::DrawnText> labels = recorder.ShownLabels();
  ASSERT_FALSE(labels.empty()) << visit.name << " shows no label";
  const contrast::DrawnText* lowest = nullptr;
  for (const contrast::DrawnText& label : labels) {
    const double ratio = label.Contrast();
    EXPECT_GE(ratio, kFailBelow) << visit.name << ": \"" << label.Utf8() << "\" at (" << label.x << ", "
                                 << label.y << ") reads at " << ratio << ":1";
    if (!lowest || ratio < lowest->Contrast()) lowest = &label;
  }
  std::cout << std::fixed << std::setprecision(2) << "  " << visit.name << ": " << labels.size()
            << " labels, lowest \"" << lowest->Utf8() << "\" " << lowest->Contrast() << ":1\n";
  Shot("contrast-" + visit.name);
}

// Visits the screens in turn, straight from the splash; with a game held, as
// the help screen needs one to go back to.
void Tour(const std::vector<Visit>& visits, bool holdAGame = false) {
  GameFolder folder;
  contrast::Recorder recorder;
  Script steps;
  steps.EveryFrame([&recorder] { recorder.FrameEnds(); })
      .When([] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeSpeed == 0; },
            [&recorder, holdAGame] {
              recorder.Listen();
              if (holdAGame) gGame = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerHuman, 0);
            })
      .When([holdAGame] { return !holdAGame || (Settled(ScreenGame) && gGame->introDelay == 0); }, Nothing);
  for (const Visit& visit : visits) {
    steps.Then([&visit] {
           visit.prepare();
           gSystem->ChangeScreen(visit.screen);
         })
        .OnScreen(visit.screen, [&visit] { visit.arrived(); })
        .Then([&visit, &recorder] { Measure(visit, recorder); });
  }
  EXPECT_TRUE(steps.Run());
  gGame.reset();
}

TEST(ScreenContrastTest, MenusSettingsTablesAndCreditsReadClearly) {
  const std::vector<Visit> visits = {
      {"welcome", ScreenMainMenu, [] { gSystem->playedBefore = 0; }, Nothing},
      {"main-menu", ScreenMainMenu, [] { gSystem->playedBefore = 1; }, Nothing},
      {"new-game", ScreenNewGame,
       [] {
         gSystem->yangPlayerType = PlayerHuman;
         gSystem->yinPlayerType = PlayerAcolyte;
         gSystem->gameStyle = StyleDragon;
         gSystem->deckSize = DeckSmall;
       },
       Nothing},
      {"new-game-network", ScreenNewGame,
       [] {
         gSystem->yinPlayerType = PlayerHuman;
         gSystem->multiplayer = 1;
         gSystem->gameStyle = StyleSolitaire;
         gSystem->deckSize = DeckLarge;
       },
       Nothing},
      {"options", ScreenOptions, Nothing, Nothing},
      {"audio-video", ScreenAudioVideo, Nothing, Nothing},
      {"game-settings", ScreenGameSettings, Nothing, Nothing},
      {"high-scores", ScreenHighScores, [] { gSystem->highScoreStyle = StyleDragon; }, Nothing},
      {"high-scores-solitaire", ScreenHighScores, [] { gSystem->highScoreStyle = StyleSolitaire; },
       Nothing},
      {"credits", ScreenCredits, Nothing, Nothing},
  };
  Tour(visits);
}

TEST(ScreenContrastTest, EveryHelpPageReadsClearlyUnderItsButtons) {
  std::vector<Visit> visits;
  for (int page = 1; page <= 4; ++page) {
    visits.push_back({"help-" + std::to_string(page), ScreenHelp, Nothing,
                      [page] { gSystem->ShowHelpPage(page); }});
  }
  Tour(visits, true);
}

}  // namespace
