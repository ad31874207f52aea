// The help pages opened from a game, and the credits with their web link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/Credits.h"
#include "game/Game.h"
#include "platform/Headless.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/Music.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/support/Harness.h"
#include "tests/support/LabelContrast.h"

namespace {

using frontkit::Heading;
using frontkit::Script;
using frontkit::Settled;
using frontkit::Shot;
using harness::GameFolder;
namespace script = platform::script;

constexpr int kLeft = 1, kRight = 2;
// Centres of the help screen's buttons, a little below their tops.
constexpr int kPrevX = 430, kMenuX = 512, kNextX = 590, kPageRowY = 663;
constexpr int kContinueX = 512, kContinueY = 708;
// The game screen's help button, the last of its column of four.
constexpr int kGameHelpX = 993, kGameHelpY = 132;

// Acts as soon as the splash has faded in.
Script& FromSplash(Script& steps, std::function<void()> act) {
  // Only queues the step. act runs later, inside Run, so whatever it captures by reference must
  // still be alive then.
  return steps.When(
      [] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeSpeed == 0; },
      std::move(act));
}

// A hot-seat game between two humans, on its screen with its intro over.
Script& StartGame(Script& steps) {
  // The second step does nothing itself: it holds back whatever the caller chains next until the
  // intro is over, since a step's condition is tried only after the step before it has acted. The
  // game lands in the global gGame, which the tests reset after their run.
  return FromSplash(steps, [] {
           gGame = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerHuman, 0);
         })
      .When([] { return Settled(ScreenGame) && gGame->introDelay == 0; }, [] {});
}

// A failed ASSERT here leaves only this function, not the step that called it. The script notices
// the fatal failure at its next frame and quits the program.
void ExpectPage(int page, const char* what) {
  EXPECT_EQ(gSystem->helpPage, page) << what;
  // Must stay fatal: the line below reads through the image, which is null when a page has none.
  ASSERT_TRUE(gSystem->helpImage) << what;
  EXPECT_EQ(gSystem->helpImage->Width(), 1024) << what;
}

TEST(HelpScreenTest, PagesTurnRoundBothWaysAtEitherClick) {
  struct Turn {
    const char* what;
    int x, button, page;
  };
  // Each row starts from the page the row before left. From page 1 the expected pages run 4, 1, 2,
  // 3, 2, so a row added or moved changes what the later ones must expect.
  const std::vector<Turn> turns = {
      {"Prev on page 1 shows page 4", kPrevX, kLeft, 4},
      {"Next on page 4 shows page 1", kNextX, kLeft, 1},
      {"a right click on Next turns too", kNextX, kRight, 2},
      {"Next", kNextX, kLeft, 3},
      {"a right click on Prev turns back", kPrevX, kRight, 2},
  };
  GameFolder folder;
  Script steps;
  StartGame(steps)
      .Then([] { script::Click(kLeft, kGameHelpX, kGameHelpY); })
      .OnScreen(ScreenHelp, [] {
        ExpectPage(1, "the help opens at page 1");
        Shot("help-1");
      });
  // The queued steps run after this loop has ended. Their reference to t stays good because it
  // names an element of turns, which outlives Run and must not grow in between.
  for (const Turn& t : turns) {
    // Click and check are separate steps because the script waits kSettleFrames between them,
    // which the click needs to reach the button and turn the page.
    steps.Then([&t] { script::Click(t.button, t.x, kPageRowY); })
        .Then([&t] {
          ExpectPage(t.page, t.what);
          EXPECT_EQ(gSystem->screen, ScreenHelp) << t.what;
          Shot("help-" + std::to_string(t.page));
        });
  }
  // EXPECT rather than ASSERT, so that a stalled run still gets to the reset below.
  EXPECT_TRUE(steps.Run());
  gGame.reset();
}

TEST(HelpScreenTest, ContinueGameReturnsToTheSameGameAndItsMusicAndTheNextVisitStartsAtPageOne) {
  GameFolder folder;
  // Kept only to compare addresses, never read through.
  const TGame* game = nullptr;
  int track = -1;
  Script steps;
  StartGame(steps)
      .Then([&] {
        game = gGame.get();
        track = gSfx->music->currentTrack;
        gSystem->ChangeScreen(ScreenHelp);
      })
      .OnScreen(ScreenHelp, [] { script::Click(kLeft, kNextX, kPageRowY); })
      .Then([] {
        ExpectPage(2, "turned once");
        script::Click(kLeft, kContinueX, kContinueY);
      })
      .Then([] { EXPECT_TRUE(Heading(ScreenGame)); })
      .OnScreen(ScreenGame, [&] {
        EXPECT_EQ(gGame.get(), game) << "the game that opened the help";
        EXPECT_EQ(gSfx->music->currentTrack, track) << "its music plays on";
        EXPECT_FALSE(gSystem->helpImage) << "the page is dropped on leaving";
        gSystem->ChangeScreen(ScreenHelp);
      })
      .OnScreen(ScreenHelp, [] {
        // The first visit was left at page 2, so page 1 here shows that the page starts over and
        // is not remembered.
        ExpectPage(1, "opened again");
        script::Click(kLeft, kMenuX, kPageRowY);
      })
      .Then([] { EXPECT_TRUE(Heading(ScreenMainMenu)); })
      .OnScreen(ScreenMainMenu, [&] { EXPECT_EQ(gGame.get(), game) << "held for CONTINUE GAME"; });
  EXPECT_TRUE(steps.Run());
  gGame.reset();
}

TEST(HelpScreenTest, AMissingPageShowsNoImageAndTheButtonsStillWork) {
  GameFolder folder;
  // Page 4 is one click from the opening page, as Prev on page 1 wraps round to it.
  folder.Remove("gfx/help_4.png");
  Script steps;
  StartGame(steps)
      .Then([] { gSystem->ChangeScreen(ScreenHelp); })
      .OnScreen(ScreenHelp, [] { script::Click(kLeft, kPrevX, kPageRowY); })
      .Then([] {
        // ExpectPage would fail here, as it demands an image. The page number still moves to 4, so
        // Next leads on to page 1.
        EXPECT_EQ(gSystem->helpPage, 4);
        EXPECT_FALSE(gSystem->helpImage);
        Shot("help-missing");
        script::Click(kLeft, kNextX, kPageRowY);
      })
      .Then([] { ExpectPage(1, "past the missing page"); });
  EXPECT_TRUE(steps.Run());
  gGame.reset();
}

TEST(CreditsScreenTest, TheLinkOpensTheSiteOncePerClickAndTheCreditsStay) {
  GameFolder folder;
  std::vector<std::string> opened;
  Script steps;
  FromSplash(steps,
             [&] {
               script::OnOpenWithSystem([&opened](std::string_view target) {
                 opened.emplace_back(target);
                 return true;
               });
               gSystem->ChangeScreen(ScreenCredits);
             })
      .OnScreen(ScreenCredits, [] {
        Shot("credits");
        script::Click(kLeft, 512, 601);
      })
      .Then([&] {
        // Comparing the whole list checks the address and also that one click opened it just once.
        EXPECT_EQ(opened, std::vector<std::string>{std::string(kWebSiteAddress)});
        EXPECT_TRUE(Settled(ScreenCredits)) << "the game goes on beside the browser";
        script::Click(kRight, 512, 601);
      })
      .Then([&] {
        // The right click counts like the left one, making two. The count must still be two after
        // the click on a name.
        EXPECT_EQ(opened.size(), 2u);
        script::Click(kLeft, 512, 440);  // a name, not a button
      })
      .Then([&] {
        EXPECT_EQ(opened.size(), 2u);
        EXPECT_TRUE(Settled(ScreenCredits));
        script::Click(kLeft, 512, 663);  // Main Menu
      })
      .Then([] { EXPECT_TRUE(Heading(ScreenMainMenu)); });
  EXPECT_TRUE(steps.Run());
  // The hook holds a reference to the local list opened, so it must be gone before this test
  // returns.
  script::OnOpenWithSystem(nullptr);
}

// The credits read as a list: no two lines cross, every line stays inside the
// ring of the background, and each library named on the screen has its whole
// licence in the file the screen names, in the game folder.
TEST(CreditsScreenTest, LinesStandApartInsideTheRingAndTheLibrariesHaveTheirLicencesInTheGameFolder) {
  GameFolder folder;
  contrast::Recorder recorder;
  std::vector<contrast::DrawnText> lines;
  Script steps;
  // Runs ahead of the step of the same frame, so the last step asks for the recorded lines just
  // after FrameEnds.
  steps.EveryFrame([&recorder] { recorder.FrameEnds(); });
  FromSplash(steps,
             [&recorder] {
               recorder.Listen();
               gSystem->ChangeScreen(ScreenCredits);
             })
      .OnScreen(ScreenCredits, [] {})
      .Then([&] { lines = recorder.Last(); });
  EXPECT_TRUE(steps.Run());
  // Fatal, because with no lines recorded the loops below would check nothing and pass.
  ASSERT_GE(lines.size(), 20u);
  // The ring of the background: centre (512, 420), inner edge 350 pixels out.
  constexpr double kRingX = 512, kRingY = 420, kInside = 340;
  for (size_t i = 0; i < lines.size(); ++i) {
    const contrast::DrawnText& a = lines[i];
    // A circle is convex, so a box whose four corners lie inside it lies inside altogether. A
    // corner at (812, 580) is 300 across and 160 down from the centre, exactly 340 away, and
    // already fails.
    for (int cx : {a.x, a.x + a.w}) {
      for (int cy : {a.y, a.y + a.h}) {
        EXPECT_LT(std::hypot(cx - kRingX, cy - kRingY), kInside) << "\"" << a.Utf8() << "\" reaches the ring";
      }
    }
    // Starting at i + 1 takes each pair once and never compares a line with itself.
    for (size_t j = i + 1; j < lines.size(); ++j) {
      EXPECT_FALSE(a.Overlaps(lines[j].x, lines[j].y, lines[j].w, lines[j].h))
          << "\"" << a.Utf8() << "\" crosses \"" << lines[j].Utf8() << "\"";
    }
  }
  const std::string licences = folder.Read("docs/Licences.txt");
  bool namesTheFile = false;
  for (const contrast::DrawnText& line : lines) {
    // Comes before the filter below, because the line naming the file may stand outside the band
    // of library lines.
    namesTheFile |= line.Utf8().find("docs/Licences.txt") != std::string::npos;
    // A library line reads "name, name (licence, licence)".
    const std::string text = line.Utf8();
    const size_t open = text.find(" (");
    if (open == std::string::npos || line.y < 430 || line.y > 520) continue;
    std::string names = text.substr(0, open);
    // Splits at each ", ". For "a, bc" the first name ends at 1 and the next starts at 3; no comma
    // follows, so min gives the length 5, the name is "bc", and at becomes 7, which ends the loop.
    for (size_t at = 0; at <= names.size();) {
      const size_t comma = std::min(names.find(", ", at), names.size());
      const std::string name = names.substr(at, comma - at);
      // With the newline, the name has to end a line of the file; a mention in the middle of a
      // sentence does not count.
      EXPECT_NE(licences.find(name + "\n"), std::string::npos) << name << " has its licence in the file";
      at = comma + 2;
    }
  }
  EXPECT_TRUE(namesTheFile);
  EXPECT_GT(licences.size(), 50000u) << "the whole texts, not only their names";
}

}  // namespace
