// Every label of every screen stands out from the art behind it: the menus,
// the game screen of every style with either side to move, the result screen
// and the name entry. The labels are found as the screens draw them, so a
// label added, moved or restyled is measured too; what is drawn faded (a
// disabled button or value) is left out, as it is not meant to stand out.
#include <gtest/gtest.h>

#include <functional>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/support/Harness.h"
#include "tests/support/LabelContrast.h"
#include "tests/support/PixelGrounds.h"

namespace {

using frontkit::Script;
using frontkit::Settled;
using frontkit::Shot;
using harness::GameFolder;

// WCAG asks 4.5:1 of body text.
constexpr double kFloor = 4.5;
// The event ticker lays a white box under its line, lighter under yang's
// white text than under yin's black, so no one ground gives both sides more
// than about 3.8:1; its line is large text, for which WCAG asks 3:1.
constexpr double kTickerFloor = 3.75;

void Nothing() {}
bool Always() { return true; }

struct Visit {
  std::string name;
  int screen;
  std::function<void()> prepare = Nothing;  // before the screen is entered
  std::function<void()> arrived = Nothing;  // once it shows and is ready
  std::function<bool()> ready = Always;     // before `arrived`
  std::function<bool()> shown = Always;     // after it: the frame to measure has come
  double floor = kFloor;
  // Labels that are not measured: under the name entry's highlight, say.
  std::function<bool(const contrast::DrawnText&)> leftOut = [](const contrast::DrawnText&) { return false; };
  // What else the frame measured must show.
  std::function<void(const contrast::Recorder&)> check = [](const contrast::Recorder&) {};
};

// Measures the labels of the last frame; the lowest is reported, any below
// the limit fails.
void Measure(const Visit& visit, const contrast::Recorder& recorder) {
  std::vector<contrast::DrawnText> labels = recorder.ShownLabels();
  std::erase_if(labels, visit.leftOut);
  ASSERT_FALSE(labels.empty()) << visit.name << " shows no label";
  const contrast::DrawnText* lowest = nullptr;
  for (const contrast::DrawnText& label : labels) {
    const double ratio = label.Contrast();
    EXPECT_GE(ratio, visit.floor) << visit.name << ": \"" << label.Utf8() << "\" at (" << label.x << ", "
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
        .When([&visit] { return Settled(visit.screen) && visit.ready(); }, [&visit] { visit.arrived(); })
        .When(visit.shown, Nothing)
        .Then([&visit, &recorder] {
          Measure(visit, recorder);
          SCOPED_TRACE(visit.name);
          visit.check(recorder);
        });
  }
  // A game's intro takes some 140 frames; no visit takes twice that.
  EXPECT_TRUE(steps.Run(300 * static_cast<int>(visits.size() + 1)));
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

// The game is past its intro and takes input.
bool BoardReady() {
  return Settled(ScreenGame) && gGame && gGame->introDelay == 0 && gSystem->inputBlocked == 0;
}

std::vector<std::uint8_t> Screen() {
  return platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight);
}
grounds::Rgb ScreenPixel(int x, int y) {
  return grounds::PixelAt(platform::ReadPixels(x, y, 1, 1), 1, 0, 0);
}
// The console's lacquer where the game writes nothing: below yin's row of
// scores, left of its first figures.
grounds::Rgb ConsoleGround() { return ScreenPixel(600, 145); }

// The fourth page pictures the score area as the game beside it shows it.
TEST(ScreenContrastTest, EveryHelpPageReadsClearlyUnderItsButtons) {
  std::vector<Visit> visits;
  for (int page = 1; page <= 4; ++page) {
    visits.push_back({"help-" + std::to_string(page), ScreenHelp, Nothing,
                      [page] { gSystem->ShowHelpPage(page); }});
  }
  grounds::Rgb console;
  Visit game{"game-beside-help", ScreenGame};
  game.ready = BoardReady;
  game.check = [&console](const contrast::Recorder&) { console = ConsoleGround(); };
  visits.insert(visits.begin() + 3, game);
  visits.back().check = [&console](const contrast::Recorder&) {
    const grounds::ScorePicture picture =
        grounds::FindScorePicture(Screen(), platform::kSceneWidth, platform::kSceneHeight, console);
    grounds::ExpectTheConsolesScoreArea(picture, console);
    const double ground = contrast::Luminance(console.r, console.g, console.b);
    std::cout << std::fixed << std::setprecision(2) << "  help-4 score picture " << picture.Width() << " x "
              << picture.Height() << " on the console's " << console << ", " << picture.rows.size()
              << " rows of figures, white " << contrast::Ratio(1.0, ground) << ":1, black "
              << contrast::Ratio(0.0, ground) << ":1\n";
  };
  Tour(visits, true);
}

// Score rows full of figures, one and two digits, Seng and Ko, both sides.
void FillScores(TGame& g) {
  for (int side = SideYang; side <= SideYin; ++side) {
    for (int kind = TileWood; kind <= TileWater; ++kind) {
      g.scores[kind][kSeng][side] = kind - TileWood + side;
      g.scores[kind][kKo][side] = kind == TileWater ? 12 : kind - TileWood;
    }
  }
}

// The console frames the score area, with a rule between the hand and the
// scores and one between yang's row and yin's, only where one is drawn.
void ExpectScoreFrame(bool framed) {
  const grounds::Rgb ground = ConsoleGround();
  for (auto [x, y] : {std::pair{512, 100}, {700, 110}}) {
    EXPECT_EQ(!(ScreenPixel(x, y) == ground), framed) << "the console at (" << x << ", " << y << ")";
  }
}

// A game of the style with `side` to move: a human's turn, or with `computer`
// the computer's, which writes its level under the turn line. Its move takes
// more frames than the measuring does.
Visit GameScreen(int style, int side, int yinType, bool prompt = false) {
  const std::string who = side == SideYang ? "yang" : "yin";
  Visit v{"game-" + platform::ToUtf8(gGameStyleNames[style]) + "-" + who + (prompt ? "-prompt" : ""),
          ScreenGame};
  v.prepare = [style, yinType] { gGame = TGame::Create(style, DeckSmall, PlayerHuman, yinType, 0); };
  v.ready = BoardReady;
  v.arrived = [side, prompt] {
    gGame->current = side;
    gGame->FillHand();
    gGame->promptPending = prompt ? 1 : 0;
    FillScores(*gGame);
  };
  v.check = [style](const contrast::Recorder&) { ExpectScoreFrame(style != StyleSolitaire); };
  return v;
}

// A line of the event ticker in the side's style, measured once it holds.
Visit Ticker(int style, int side) {
  Visit v = GameScreen(style, SideYang, PlayerNovice);
  v.name = "ticker-" + platform::ToUtf8(gGameStyleNames[style]) + (side == SideYang ? "-yang" : "-yin");
  v.arrived = [side] { gGame->ticker.Add(gSideNames[side] + u" Earth Tile Created", side); };
  v.shown = [] { return gGame->ticker.current && gGame->ticker.alpha >= 1.0f; };
  v.floor = kTickerFloor;
  v.leftOut = [](const contrast::DrawnText& t) { return t.y != 743; };
  return v;
}

// Ends the game held with the side ahead; a winning human is asked for a name.
Visit Result(const std::string& name, int winner) {
  Visit v{name, ScreenGameOver};
  v.prepare = [winner] {
    FillScores(*gGame);
    gGame->scores[TileFire][kSeng][winner] += 10;
    gGame->ComputeBonuses();
    gGame->EndGame();
    gGame->gameSeconds = 754;
  };
  return v;
}

Visit NewGame(int style, int yinType) {
  Visit v{"start-" + platform::ToUtf8(gGameStyleNames[style]), ScreenGame};
  v.prepare = [style, yinType] { gGame = TGame::Create(style, DeckSmall, PlayerHuman, yinType, 0); };
  v.ready = BoardReady;
  return v;
}

TEST(ScreenContrastTest, EveryStylesGameScreenReadsClearlyForEitherSideToMove) {
  std::vector<Visit> visits;
  for (int style : {StyleTutorial, StyleDragon, StyleSnake, StyleTiger, StyleSolitaire}) {
    visits.push_back(GameScreen(style, SideYang, PlayerNovice));
    // A lesson's or a Solitaire game's computer has no turn of its own to
    // show here, so yin is a human there.
    const bool computer = style != StyleTutorial && style != StyleSolitaire;
    visits.push_back(GameScreen(style, SideYin, computer ? PlayerNovice : PlayerHuman));
  }
  visits.push_back(GameScreen(StyleDragon, SideYang, PlayerHuman, true));
  visits.push_back(GameScreen(StyleDragon, SideYin, PlayerHuman, true));
  for (int style : {StyleTutorial, StyleSnake}) {
    visits.push_back(Ticker(style, SideYang));
    visits.push_back(Ticker(style, SideYin));
  }
  Tour(visits);
}

grounds::Rgb Ground(const contrast::DrawnText& label) {
  return grounds::Commonest(label.behind, label.w, 0, 0, label.w - 1, label.h - 1);
}

// Solitaire's tally stands on the table's plate, as the winner line does.
TEST(ScreenContrastTest, TheResultOfAWonGameAndTheNameEntryReadClearly) {
  Visit nameEntry{"name-entry", ScreenHighScores, [] { gSystem->highScoreStyle = StyleDragon; }};
  nameEntry.ready = [] { return gSystem->nameEntryPending != 0; };
  grounds::Rgb plate;
  Visit yangWins = Result("result-yang-wins", SideYang);
  yangWins.check = [&plate](const contrast::Recorder& recorder) {
    const contrast::DrawnText* winner = recorder.Find("YANG PLAYER (HUMAN) WINS");
    ASSERT_TRUE(winner);
    plate = Ground(*winner);
  };
  Visit solitaire = Result("result-solitaire", SideYang);
  solitaire.check = [&plate](const contrast::Recorder& recorder) {
    for (const char* line :
         {"Game over, you removed 0 yin tiles", "You took 12 minutes, 34 seconds to play this game"}) {
      const contrast::DrawnText* tally = recorder.Find(line);
      ASSERT_TRUE(tally) << line;
      EXPECT_EQ(Ground(*tally), plate) << line;
      std::cout << std::fixed << std::setprecision(2) << "  \"" << line << "\" on the plate "
                << Ground(*tally) << " " << tally->Contrast() << ":1\n";
    }
  };
  const std::vector<Visit> visits = {
      NewGame(StyleTiger, PlayerNovice),
      Result("result-yin-wins", SideYin),
      NewGame(StyleDragon, PlayerNovice),
      yangWins,
      nameEntry,
      NewGame(StyleSolitaire, PlayerNovice),
      solitaire,
  };
  Tour(visits);
}

}  // namespace
