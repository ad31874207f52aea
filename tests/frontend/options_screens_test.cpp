// The options menu and its two settings pages: volumes that step and stop at
// their ends, the tool-tip delay that goes round, the player prompt, and the
// switch between a window and the full screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "frontend/ToolTipDelayLabel.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/ToolTip.h"
#include "shell/Utils.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/support/Harness.h"

namespace {

using frontkit::Heading;
using frontkit::Script;
using frontkit::Shot;
using harness::GameFolder;
namespace script = platform::script;

// Opens a settings screen straight from the splash, sets the state by hand, clicks, and checks the
// effect in the next step. Table cases share one run, each resetting what it needs. Effects are
// looked for both in gSystem, which holds the settings, and in what uses them, such as gSfx,
// gToolTip or the display. Where a setting must last, a second Script starts over the same
// GameFolder and reads it back. The label case needs none of this and calls its function directly.
constexpr int kLeft = 1, kRight = 2;
constexpr int kMusicRow = 330, kEffectsRow = 360, kClickRow = 390, kFullScreenRow = 430;
constexpr int kDelayRow = 330, kPromptRow = 360;

// Straight from the splash to a screen, once it has faded in.
Script& Open(Script& steps, int screen) {
  return steps
      .When([] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeSpeed == 0; },
            [screen] { gSystem->ChangeScreen(screen); })
      .OnScreen(screen, [] {});
}

// Row buttons start at the label's x; a point a little inside is on the button.
void ClickRow(int labelX, int y, int button) { script::Click(button, labelX + 8, y + 8); }

// One level for each of the three sound groups, from 0 for off to 1 for the top.
struct Volumes {
  float music, effects, clicks;
};

// Each level lives twice, in the sound group and in gSystem; both are set so that a case starts
// with the two in agreement, and ExpectVolumes checks both.
void SetVolumes(const Volumes& v) {
  gSfx->music->SetVolume(v.music);
  gSfx->effects->SetVolume(v.effects);
  gSfx->clicks->SetVolume(v.clicks);
  gSystem->musicVolume = v.music;
  gSystem->effectsVolume = v.effects;
  gSystem->clickVolume = v.clicks;
}

void ExpectVolumes(const Volumes& v, const char* what) {
  EXPECT_FLOAT_EQ(gSfx->music->GetVolume(), v.music) << what;
  EXPECT_FLOAT_EQ(gSfx->effects->GetVolume(), v.effects) << what;
  EXPECT_FLOAT_EQ(gSfx->clicks->GetVolume(), v.clicks) << what;
  EXPECT_FLOAT_EQ(gSystem->musicVolume, v.music) << what;
  EXPECT_FLOAT_EQ(gSystem->effectsVolume, v.effects) << what;
  EXPECT_FLOAT_EQ(gSystem->clickVolume, v.clicks) << what;
}

TEST(OptionsScreensTest, TheButtonsLeadBetweenTheThreeScreensAndBackToTheMenu) {
  // x and y are the label's corner; ClickRow adds 8 to each, so 540, 320 is clicked at 548, 328.
  struct Route {
    int from;
    int x, y;
    int to;
  };
  const std::vector<Route> routes = {
      {ScreenOptions, 540, 320, ScreenAudioVideo},   {ScreenOptions, 540, 360, ScreenGameSettings},
      {ScreenOptions, 690, 480, ScreenMainMenu},     {ScreenAudioVideo, 540, 480, ScreenOptions},
      {ScreenAudioVideo, 690, 480, ScreenMainMenu},  {ScreenGameSettings, 535, 480, ScreenOptions},
      {ScreenGameSettings, 695, 480, ScreenMainMenu},
  };
  GameFolder folder;
  Script steps;
  Open(steps, ScreenOptions).Then([] { Shot("options"); });
  for (const Route& r : routes) {
    // Each route goes to its own start first, so the order of the table does not matter, and at
    // the end waits for its goal to arrive, so that the next change does not cut into a fade. The
    // route is held by reference and must outlive Run.
    steps.Then([&r] { gSystem->ChangeScreen(r.from); })
        .OnScreen(r.from, [&r] { ClickRow(r.x, r.y, kLeft); })
        .Then([&r] { EXPECT_TRUE(Heading(r.to)) << "from " << r.from << " at " << r.y; })
        .OnScreen(r.to, [] {});
  }
  EXPECT_TRUE(steps.Run());
}

TEST(OptionsScreensTest, VolumeRowsStepByAQuarterAndStopAtTheirEnds) {
  struct VolumeCase {
    const char* what;
    Volumes before;
    int row, button;
    Volumes after;
    const char* name;  // the stepped row's volume name
  };
  // The stepped volume moves by 0.25 and is held between 0 and 1: 0.75 goes up to 1.0, while 1.0
  // stays. The other two must not move. The last case has to end at 0.5, 0.75, 0.75, as the
  // restart below expects those values.
  const std::vector<VolumeCase> cases = {
      {"music at the top stays there", {1.0f, 0.75f, 0.5f}, kMusicRow, kRight, {1.0f, 0.75f, 0.5f},
       "Max"},
      {"music at a quarter goes off", {0.25f, 0.75f, 0.5f}, kMusicRow, kLeft, {0.0f, 0.75f, 0.5f},
       "Off"},
      {"music off stays off", {0.0f, 0.75f, 0.5f}, kMusicRow, kLeft, {0.0f, 0.75f, 0.5f}, "Off"},
      {"effects from the defaults go to the top, music stays", {0.5f, 0.75f, 0.5f}, kEffectsRow,
       kRight, {0.5f, 1.0f, 0.5f}, "Max"},
      {"clicks step down", {0.5f, 0.75f, 0.5f}, kClickRow, kLeft, {0.5f, 0.75f, 0.25f}, "Low"},
      {"clicks step up", {0.5f, 0.75f, 0.5f}, kClickRow, kRight, {0.5f, 0.75f, 0.75f}, "High"},
  };
  GameFolder folder;
  Script steps;
  Open(steps, ScreenAudioVideo).Then([] { Shot("audio-video"); });
  for (const VolumeCase& c : cases) {
    steps.Then([&c] {
           SetVolumes(c.before);
           ClickRow(540, c.row, c.button);
         })
        .Then([&c] {
          ExpectVolumes(c.after, c.what);
          const String name = c.row == kMusicRow     ? gSfx->music->VolumeName()
                              : c.row == kEffectsRow ? gSfx->effects->VolumeName()
                                                     : gSfx->clicks->VolumeName();
          EXPECT_EQ(platform::ToUtf8(name), c.name) << c.what;
          EXPECT_EQ(gSystem->lastSelectorResult, 0) << "the click is over";
        });
  }
  EXPECT_TRUE(steps.Run());

  // The last volumes are what the next start finds.
  Script again;
  // ExpectVolumes reads through both pointers, so both must exist first.
  again.When([] { return gSystem && gSfx; },
             [] { ExpectVolumes({0.5f, 0.75f, 0.75f}, "after a restart"); });
  EXPECT_TRUE(again.Run());
}

// A patch of the scene away from every text: the background alone.
std::vector<uint8_t> Backdrop() { return platform::ReadPixels(40, 600, 64, 64); }

TEST(OptionsScreensTest, FullScreenReopensTheDisplayAtEachToggleAndKeepsTheImages) {
  GameFolder folder;  // starts in a window
  int generation = 0;
  std::vector<uint8_t> windowed;
  Script steps;
  Open(steps, ScreenAudioVideo)
      .Then([&] {
        EXPECT_EQ(gSystem->colourDepth, 0);
        // The depth the toggle switches to; colourDepth itself is 0 in a window.
        gSystem->fullScreenDepth = 24;
        generation = platform::DisplayGeneration();
        // Taken before the click, to compare pixel for pixel with the picture after each
        // reopening.
        windowed = Backdrop();
        ClickRow(540, kFullScreenRow, kLeft);
      })
      .Then([&] {
        EXPECT_EQ(gSystem->colourDepth, 24);
        EXPECT_EQ(platform::DisplayGeneration(), generation + 1) << "reopened at the click";
        EXPECT_EQ(Backdrop(), windowed) << "the images draw on the new display";
        Shot("audio-video-full-screen");
        ClickRow(540, kFullScreenRow, kRight);  // clicks reach the scaled scene too
      })
      .Then([&] {
        EXPECT_EQ(gSystem->colourDepth, 0) << "back in a window";
        // Counted from the same starting number as before: one reopening for each of the two
        // clicks, left or right.
        EXPECT_EQ(platform::DisplayGeneration(), generation + 2);
        EXPECT_EQ(Backdrop(), windowed);
      });
  EXPECT_TRUE(steps.Run());
}

TEST(OptionsScreensTest, AFullScreenThatCannotOpenShowsAsTheWindowItFellBackTo) {
  GameFolder folder;  // starts in a window
  int generation = 0;
  Script steps;
  Open(steps, ScreenAudioVideo)
      .Then([&] {
        gSystem->fullScreenDepth = 24;
        generation = platform::DisplayGeneration();
        // Set before the click, so that the toggle's own attempt is the one refused.
        script::RefuseFullScreen(true);
        ClickRow(540, kFullScreenRow, kLeft);
      })
      .Then([&] {
        // The count goes up even though full screen failed, as the fallback window is a newly
        // opened display too; colourDepth must then report the window, not the wish.
        EXPECT_EQ(platform::DisplayGeneration(), generation + 1) << "a window opened instead";
        EXPECT_EQ(gSystem->colourDepth, 0);
        EXPECT_EQ(platform::ToUtf8(YesNoLabel(gSystem->colourDepth)), "No");
        script::RefuseFullScreen(false);
      });
  EXPECT_TRUE(steps.Run());
  // The next start opens the window it had, without trying the refused depth.
  EXPECT_NE(folder.Read("options.dat").find("gfxDepth:\t0\r\n"), std::string::npos);
}

TEST(OptionsScreensTest, ToolTipDelayGoesRoundInHalfSecondsAndReachesTheToolTip) {
  struct DelayCase {
    int before, button, after;
  };
  // 500 is added or taken away; a result above 2000 becomes 0 and one below 0 becomes 2000. So
  // 1501 + 500 = 2001 gives 0, 750 - 500 gives 250, and -40 + 500 gives 460: values off the
  // half-second grid are stepped from where they are, not rounded. The huge ones end at the same
  // two limits.
  const std::vector<DelayCase> cases = {
      {0, kRight, 500},     {500, kRight, 1000}, {1000, kRight, 1500}, {1500, kRight, 2000},
      {2000, kRight, 0},    {0, kLeft, 2000},    {500, kLeft, 0},      {1, kRight, 501},
      {1001, kRight, 1501}, {1501, kRight, 0},   {750, kLeft, 250},    {-40, kRight, 460},
      {1 << 30, kRight, 0}, {-(1 << 30), kLeft, 2000},
  };
  GameFolder folder;
  Script steps;
  Open(steps, ScreenGameSettings).Then([] { Shot("game-settings"); });
  for (const DelayCase& c : cases) {
    steps.Then([&c] {
           // Just the setting is written, not gToolTip, so the delay checked there in the next
           // step must have come through the click.
           gSystem->toolTipDelay = c.before;
           ClickRow(535, kDelayRow, c.button);
         })
        .Then([&c] {
          EXPECT_EQ(gSystem->toolTipDelay, c.after) << "from " << c.before;
          EXPECT_EQ(gToolTip->delay, c.after) << "from " << c.before;
        });
  }
  EXPECT_TRUE(steps.Run());
}

TEST(ToolTipDelayLabelTest, WholeSecondsAloneAndOtherDelaysWithOneDecimalCut) {
  struct LabelCase {
    int delay;
    const char* label;
  };
  // Tenths are cut, not rounded: 750 reads 0.7 and 1999 reads 1.9. Off is for exactly 0, as 1
  // already reads 0.0 seconds, and 1000 takes the singular.
  const std::vector<LabelCase> cases = {
      {0, "Off"},          {500, "0.5 seconds"}, {1000, "1 second"},   {1500, "1.5 seconds"},
      {2000, "2 seconds"}, {750, "0.7 seconds"}, {1, "0.0 seconds"},   {501, "0.5 seconds"},
      {1999, "1.9 seconds"}, {3000, "3 seconds"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(platform::ToUtf8(ToolTipDelayLabel(c.delay)), c.label) << c.delay;
  }
}

TEST(OptionsScreensTest, PlayerPromptFlipsAtEitherClickAndItsValueExplainsItself) {
  GameFolder folder;
  Script steps;
  Open(steps, ScreenGameSettings)
      .Then([] {
        gSystem->playerPrompt = 1;
        gSystem->toolTipDelay = 500;
        // The setting and the tool tip keep separate delays, so writing the field needs this call
        // beside it.
        gToolTip->SetDelay(500);
        ClickRow(535, kPromptRow, kLeft);
      })
      .Then([] {
        EXPECT_EQ(gSystem->playerPrompt, 0);
        ClickRow(535, kPromptRow, kRight);
      })
      .Then([] {
        EXPECT_EQ(gSystem->playerPrompt, 1);
        script::MouseMove(700, kPromptRow + 8);  // on "Yes"
      })
      .Then([] { EXPECT_EQ(gToolTip->text, gPlayerPromptTips[1]); })
      .Then([] { gSystem->playerPrompt = 0; })
      .Then([] { EXPECT_EQ(gToolTip->text, gPlayerPromptTips[0]) << "the tip follows the value"; });
  EXPECT_TRUE(steps.Run());

  Script again;
  // The first run ended with the prompt at 0, so that is what the new start must find.
  again.When([] { return gSystem != nullptr; }, [] { EXPECT_EQ(gSystem->playerPrompt, 0); });
  EXPECT_TRUE(again.Run());
}

}  // namespace
