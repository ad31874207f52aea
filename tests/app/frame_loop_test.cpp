// The real program, start to end, headless: fades, the global keys, the pause,
// the close request and the files left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "shell/Globals.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "tests/support/Harness.h"
#include "tests/support/OversizedImages.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/shell/SoundTestKit.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace {

using harness::GameFolder;
using harness::RunProgram;
namespace vk = platform::vk;
namespace script = platform::script;

TEST(FrameLoopTest, TheSplashFadesInAfterFourTransparentFrames) {
  GameFolder folder;
  std::vector<float> fade;
  const int code = RunProgram([&](int frame) {
    fade.push_back(gSystem->fadeLevel);
    if (frame == 40) script::RequestClose();
  });
  EXPECT_EQ(code, 0);
  ASSERT_GE(fade.size(), 30u);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(fade[i], 1.0f) << "frame " << i + 1;
  // 25 frame units each way: frames of 17 ms are 1.02 units, so the 25th clears it.
  int framesToClear = 0;
  while (fade[4 + framesToClear] > 0.0f) ++framesToClear;
  EXPECT_EQ(framesToClear + 1, 25);
}

TEST(FrameLoopTest, EscGoesToTheMainMenuAndFromThereQuits) {
  GameFolder folder;
  std::vector<int> screens;
  const int code = RunProgram([&](int frame) {
    screens.push_back(gSystem->screen);
    if (frame == 40) gSystem->ChangeScreen(ScreenCredits);
    if (frame == 100) script::KeyPress(vk::Escape);
    if (frame == 160) script::KeyPress(vk::Escape);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(screens[90], ScreenCredits);
  EXPECT_EQ(screens[150], ScreenMainMenu);
  EXPECT_LT(screens.size(), 240u) << "the second Esc quits";
  EXPECT_TRUE(folder.Exists("options.dat"));
}

TEST(FrameLoopTest, EscIsIgnoredOnTheSplashAndWhileInputIsBlocked) {
  GameFolder folder;
  std::vector<int> screens;
  RunProgram([&](int frame) {
    screens.push_back(gSystem->screen);
    if (frame == 30) script::KeyPress(vk::Escape);  // splash: not read, flushed by the menu
    if (frame == 60) gSystem->ChangeScreen(ScreenMainMenu);
    if (frame == 120) gSystem->ChangeScreen(ScreenCredits);
    if (frame == 180) {
      gSystem->inputBlocked = 1;
      script::KeyPress(vk::Escape);
    }
    if (frame == 200) script::RequestClose();  // kept until input opens again
    if (frame == 230) gSystem->quit = 1;
  });
  EXPECT_EQ(screens[110], ScreenMainMenu);
  EXPECT_EQ(screens[175], ScreenCredits);
  EXPECT_EQ(screens[225], ScreenCredits);
}

TEST(FrameLoopTest, FTogglesTheFrameRateAndF12WritesAScreenshot) {
  GameFolder folder;
  std::vector<int> shown;
  RunProgram([&](int frame) {
    shown.push_back(gSystem->showFps);
    if (frame == 40 || frame == 60) script::KeyPress(vk::F);
    if (frame == 70) {
      script::KeyPress(vk::F12);
      script::KeyPress(vk::F12);  // several presses in one frame write one file
    }
    if (frame == 80) script::RequestClose();
  });
  EXPECT_EQ(shown[45], 1);
  EXPECT_EQ(shown[65], 0);
  int grabs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("grab", 0) == 0 && entry.path().extension() == ".jpg") ++grabs;
  }
  EXPECT_EQ(grabs, 1);
}

TEST(FrameLoopTest, PauseWaitsForAKeyAndLeavesThePausedTimeOut) {
  GameFolder folder;
  float factorAfterPause = 0;
  script::SetWaitKeyAnswer(vk::Space);
  RunProgram([&](int frame) {
    if (frame == 30) {
      gGame = std::make_unique<TGame>();
      gSystem->ChangeScreen(ScreenGame);
    }
    if (frame == 100) script::KeyPress(vk::P);
    // The pause screen's own present: a minute passes before the key comes.
    if (frame == 101) platform::AdvanceClock(60000);
    if (frame == 102) factorAfterPause = gTimer->frameFactor;
    if (frame == 110) gSystem->quit = 1;
  });
  EXPECT_GT(factorAfterPause, 0.0f);
  EXPECT_LT(factorAfterPause, 2.0f);
}

TEST(FrameLoopTest, TheCloseRequestQuitsAndWritesTheFiles) {
  GameFolder folder;
  folder.Remove("options.dat");
  const int code = RunProgram([&](int frame) {
    if (frame == 3) script::RequestClose();  // stored during the transparent frames
  });
  EXPECT_EQ(code, 0);
  const std::string options = folder.Read("options.dat");
  int lines = 0;
  for (size_t at = options.find("\r\n"); at != std::string::npos; at = options.find("\r\n", at + 2)) {
    ++lines;
  }
  EXPECT_EQ(lines, 31);
  EXPECT_EQ(folder.Read("data.dat").size(), 965u);
}

// However it arrives, a close request ends the program within the frames of
// one fade-out, with its files written: during the pause, while input is
// blocked, and while the splash fades out towards the main menu.
TEST(FrameLoopTest, ACloseRequestIsNeverLost) {
  constexpr int kQuitFrames = 60;  // a fade-out takes 25 frames at 17 ms
  bool splashAsked = false;
  const struct {
    const char* name;
    // Acts at each frame; returns true at the frame from which the quit may come.
    std::function<bool(int frame)> act;
  } cases[] = {
      {"during the pause",
       [](int frame) {
         if (frame == 30) {
           gGame = std::make_unique<TGame>();
           gSystem->ChangeScreen(ScreenGame);
         }
         if (frame == 100) script::KeyPress(vk::P);
         // The pause's own present: the window is closed instead of a key pressed.
         if (frame == 101) script::RequestClose();
         return frame >= 101;
       }},
      {"while input is blocked",
       [](int frame) {
         if (frame == 40) gSystem->ChangeScreen(ScreenCredits);
         if (frame == 100) gSystem->inputBlocked = 1;
         if (frame == 102) script::RequestClose();
         if (frame == 130) gSystem->inputBlocked = 0;
         return frame >= 130;
       }},
      {"while the splash moves on",
       [&splashAsked](int) {
         if (gSystem->screen == ScreenSplash && gSystem->targetScreen == ScreenMainMenu && !splashAsked) {
           splashAsked = true;
           script::RequestClose();
         }
         return splashAsked;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameFolder folder;
    folder.Remove("options.dat");
    int allowedFrom = 0, lastFrame = 0;
    bool menuReached = false;
    const int code = RunProgram([&](int frame) {
      lastFrame = frame;
      menuReached |= gSystem->screen == ScreenMainMenu;
      if (c.act(frame) && allowedFrom == 0) allowedFrom = frame;
      if (allowedFrom == 0) {
        EXPECT_EQ(gSystem->quit, 0) << "frame " << frame;
      }
    }, 15, 400);  // past this the harness itself ends a program that hung
    EXPECT_EQ(code, 0);
    ASSERT_GT(allowedFrom, 0);
    EXPECT_LT(lastFrame - allowedFrom, kQuitFrames);
    EXPECT_FALSE(menuReached) << "nothing takes the place of the quit";
    EXPECT_TRUE(folder.Exists("options.dat"));
  }
}

// Whatever factor the timer last measured, a fade ends: here the floor of two
// updates in one millisecond, kept for the whole fade.
TEST(FrameLoopTest, AFadeEndsWhateverTheLastFrameMeasured) {
  GameFolder folder;
  int asked = 0, entered = 0;
  RunProgram([&](int frame) {
    if (frame == 40) {
      gSystem->ChangeScreen(ScreenCredits);
      asked = frame;
    }
    if (asked && gSystem->fadeSpeed > 0.0f) gTimer->frameFactor = 1e-11f;
    if (asked && !entered && gSystem->screen == ScreenCredits) {
      entered = frame;
      gSystem->quit = 1;
    }
  }, 15, 1000);
  ASSERT_GT(entered, 0) << "the fade-out never ended";
  EXPECT_LT(entered - asked, 250);
}

TEST(FrameLoopTest, TheStartRemovesWhatAKilledRunLeftHalfWrittenAndNothingElse) {
  GameFolder folder;
  const std::vector<std::string> halfWritten = {".options.dat.kelvara-Qw3rty", ".data.dat.kelvara-Zz9Yy8",
                                                ".quicksave.dat.kelvara-q1w2e3",
                                                "sfx/.theme_loop.wav.kelvara-a1B2c3",
                                                "sfx/.fx_ko.wav.kelvara-AAAAAA"};
  const std::vector<std::string> players = {
      ".notes.txt", ".bashrc.backup", ".options.dat.bak", "sfx/.theme.wav.backup",
      ".fx_ko.wav.kelvara-Ab12Cd", ".options.dat.backup", ".quicksave.dat.backup", ".data.dat.Backup",
      "sfx/.theme_loop.wav.backup", ".options.dat.kelvara", "sfx/.fx_ko.wav.kelvara-12"};
  for (const auto& name : halfWritten) folder.Write(name, "half written");
  for (const auto& name : players) folder.Write(name, "the player's own");
  bool goneAtTheFirstFrame = false;
  RunProgram([&](int frame) {
    if (frame == 1) {
      goneAtTheFirstFrame = std::none_of(halfWritten.begin(), halfWritten.end(),
                                         [&](const std::string& name) { return folder.Exists(name); });
    }
    if (frame == 3) script::RequestClose();
  });
  EXPECT_TRUE(goneAtTheFirstFrame);
  for (const auto& name : players) EXPECT_TRUE(folder.Exists(name)) << name;
}

// Peak resident memory, in kB, from now on: the kernel's high-water mark is
// brought down to what the process holds now.
long long ResetPeakResidentKb() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return harness::ProcStatusKb("VmHWM:");
}

struct MenuRun {
  int menuFrame = 0;      // the first frame of the settled main menu
  long long peakKb = 0;   // resident memory the run added at its peak
  int effectsLoaded = 0;  // of the four converted effects
  int clicksLoaded = 0;   // of the five embedded clicks
};

// Starts the program, waits for the main menu, lets the music try its
// tracks for a second and closes.
MenuRun RunToTheMainMenu() {
  MenuRun run;
  const long long before = ResetPeakResidentKb();
  RunProgram([&](int frame) {
    if (run.menuFrame == 0 && frontkit::Settled(ScreenMainMenu)) {
      run.menuFrame = frame;
      for (const TSoundFx& fx : gSfx->effects->sounds) run.effectsLoaded += fx.sound ? 1 : 0;
      for (const TSoundFx& fx : gSfx->clicks->sounds) run.clicksLoaded += fx.sound ? 1 : 0;
    }
    if (run.menuFrame != 0 && frame == run.menuFrame + 60) script::RequestClose();
  }, 15, 2000);
  run.peakKb = harness::ProcStatusKb("VmHWM:") - before;
  return run;
}

// Every converted sound replaced by the worst file of its kind: those the
// loader takes cost what its bounds allow and play, the others are missing,
// and the main menu comes at the frame it comes at with the shipped sounds.
TEST(FrameLoopTest, SoundsAtTheLoadersBoundsCostWhatTheyAllowAndTheMainMenuComesAsItDoes) {
  const char* const converted[] = {"theme_loop", "game1", "game2", "end", "fx_seng", "fx_ko", "fx_transform"};
  constexpr uint64_t kFileBound = 32 << 20;
  const struct {
    const char* what;
    int rate, channels, bits;
    uint64_t dataBytes;
    bool loads;
  } cases[] = {
      // 2000 bytes at 1 Hz: the mixer's own conversion made 1.4 GB of each.
      {"1 Hz", 1, 1, 8, 2000, false},
      // The mixer's own loader wrapped its int buffer size and crashed.
      {"384 kHz, 2^28 + 4096 bytes", 384000, 1, 8, (1 << 28) + 4096, false},
      {"4000 Hz at the mixer's bound", 4000, 1, 8, 760871, true},
      {"eight channels at the file's bound", 48000, 8, 16, kFileBound - 44, true},
  };
  MenuRun intact;
  {
    GameFolder folder;
    intact = RunToTheMainMenu();
  }
  ASSERT_GT(intact.menuFrame, 0);
  EXPECT_EQ(intact.effectsLoaded, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder folder;
    for (const char* name : converted) {
      soundtest::WriteSparseWav(folder.Path() / "sfx" / (std::string(name) + ".wav"), c.rate, c.channels, c.bits,
                                c.dataBytes);
    }
    const MenuRun run = RunToTheMainMenu();
    for (const char* name : converted) {
      EXPECT_EQ(std::filesystem::file_size(folder.Path() / "sfx" / (std::string(name) + ".wav")), 44 + c.dataBytes)
          << name << " is kept as it was";
    }
    EXPECT_EQ(run.menuFrame, intact.menuFrame);
    EXPECT_EQ(run.effectsLoaded, c.loads ? 4 : 0);
    EXPECT_EQ(run.clicksLoaded, 5) << "the mixer itself works";
    // Four effects and a music track at 32 MB each, the start's 80 MB (160 MB
    // under the sanitizers), and one file read while its samples are made.
    EXPECT_LT(run.peakKb, 600 * 1024);
  }
}

using FrameLoopDeathTest = ::testing::Test;

// Every file of a folder with its size and the time it was last written.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Listing(
    const std::filesystem::path& root) {
  std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files[entry.path().lexically_relative(root).string()] = {entry.file_size(), entry.last_write_time()};
    }
  }
  return files;
}

// The stop leaves the folder as it found it: no settings, records or
// temporaries written. The child is forked, so it stops in this very folder.
TEST(FrameLoopDeathTest, AMissingStyleBackgroundOrConsoleStopsTheStart) {
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const char* missing : {"gfx/bg_tiger.jpg", "gfx/bg_overlay_solitaire.png"}) {
    SCOPED_TRACE(missing);
    GameFolder folder;
    folder.Remove(missing);
    const auto before = Listing(folder.Path());
    EXPECT_EXIT(RunProgram({}), ::testing::ExitedWithCode(255),
                "ERROR: Missing data file\\(s\\). Please reinstall.");
    EXPECT_EQ(Listing(folder.Path()), before);
  }
}

// A start from a folder that only looks like it could hold the game, a home
// folder say, stops without deleting a thing. The child is forked, not started
// anew, so it runs in this very folder.
TEST(FrameLoopDeathTest, AStartOutsideAnInstallationDeletesNothing) {
  GTEST_FLAG_SET(death_test_style, "fast");
  GameFolder home(GameFolder::Start::Empty);
  const std::vector<std::string> names = {".bash_history.backup", ".options.dat.kelvara-Ab12Cd",
                                          ".data.dat.kelvara-Zz9Yy8", "sfx/.theme_loop.wav.kelvara-a1B2c3",
                                          "sfx/.theme.wav.backup", "options.dat"};
  std::filesystem::create_directory(home.Path() / "sfx");
  for (const auto& name : names) home.Write(name, "the player's own");
  EXPECT_EXIT(RunProgram({}), ::testing::ExitedWithCode(255),
              "ERROR: Missing data file\\(s\\). Please reinstall.");
  for (const auto& name : names) EXPECT_TRUE(home.Exists(name)) << name;
}

// Runs the program in this (death-test) child with its writable private memory
// (heap and anonymous mappings) capped at what it holds now plus `budgetMb`,
// and ends the child with its exit code. An allocation past the cap fails as
// it would on a machine without the memory.
[[noreturn]] void RunWithinMemory(long long budgetMb, const std::function<void(int)>& onFrame) {
  const long long dataKb = harness::ProcStatusKb("VmData:");
  const rlim_t cap = static_cast<rlim_t>((dataKb + budgetMb * 1024) * 1024);
  const rlimit limit{cap, cap};
  setrlimit(RLIMIT_DATA, &limit);
  std::_Exit(RunProgram(onFrame));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST(FrameLoopDeathTest, AnImageBeyondTheLimitsIsAMissingFileAndTheLargestTakenFitsASmallMemoryBudget) {
  if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer reserves terabytes of address space";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr long long kBudgetMb = 400;
  // The main menu shown for a few frames, its background drawn.
  const auto closeOnTheMenu = [](int) {
    static int menuFrames = 0;
    if (frontkit::Settled(ScreenMainMenu) && ++menuFrames == 10) script::RequestClose();
  };
  {
    GameFolder folder;
    EXPECT_EXIT(RunWithinMemory(kBudgetMb, closeOnTheMenu), ::testing::ExitedWithCode(0), "")
        << "the intact installation does not start within the budget";
  }
  {
    GameFolder folder;
    const std::vector<uint8_t> largest = oversized::Jpeg(2048, 2048);  // the largest image taken
    folder.Write("gfx/bg_menu.jpg", std::string(largest.begin(), largest.end()));
    EXPECT_EXIT(RunWithinMemory(kBudgetMb, closeOnTheMenu), ::testing::ExitedWithCode(0), "")
        << "the largest image that loads does not fit the budget";
  }
  const struct {
    const char* file;
    std::vector<uint8_t> bytes;
  } damaged[] = {
      {"gfx/bg_menu.jpg", oversized::Jpeg(65315, 65496)},    // 17 GB
      {"gfx/bg_circle.jpg", oversized::Jpeg(8192, 8192)},    // 268 MB
      {"gfx/dialogue.jpg", oversized::Jpeg(65040, 7943)},    // 2 GB
      {"gfx/bg_overlay.png", oversized::Png(1000000, 1073)},  // 4 GB
  };
  for (const auto& [file, bytes] : damaged) {
    GameFolder folder;
    folder.Write(file, std::string(bytes.begin(), bytes.end()));
    EXPECT_EXIT(RunWithinMemory(kBudgetMb, {}), ::testing::ExitedWithCode(255),
                "ERROR: Missing data file\\(s\\). Please reinstall.")
        << file;
  }
}

}  // namespace
