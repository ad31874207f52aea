// The display around the drawing: letterboxing, and the notice box that must
// never wait for a click where no one can see it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/detail/RenderBackend.h"
#include "platform/detail/WindowSize.h"

namespace platform {
namespace {

TEST(Display, FullScreenScalesTheSceneToFitAndLetterboxesTheRest) {
  struct Case {
    int windowW, windowH;
    detail::SceneViewport expected;
  };
  for (const Case& c : std::vector<Case>{{1024, 768, {0, 0, 1024, 768}},
                                         {1920, 1080, {240, 0, 1440, 1080}},
                                         {1024, 1024, {0, 128, 1024, 768}},
                                         {800, 600, {0, 0, 800, 600}},
                                         {1280, 1024, {0, 32, 1280, 960}}}) {
    const detail::SceneViewport v = detail::FitScene(c.windowW, c.windowH);
    EXPECT_EQ(v.x, c.expected.x) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(v.y, c.expected.y) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(v.w, c.expected.w) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(v.h, c.expected.h) << c.windowW << "x" << c.windowH;
  }
}

TEST(Display, NoticeGoesToStderrWithoutWaitingWhenThereIsNoScreen) {
  ASSERT_TRUE(StartGraphics());  // the offscreen driver of the tests
  ::testing::internal::CaptureStderr();
  ShowNotice("Kelvara", "Unable to find data.dat");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Unable to find data.dat"), std::string::npos);
}

TEST(Display, TheTwoBackEndsAreOfferedHonestly) {
  ASSERT_TRUE(StartGraphics());
  EXPECT_TRUE(DriverAvailable(Driver::Renderer2D));
  SetDriver(Driver::OpenGL);
  EXPECT_EQ(CurrentDriver(), Driver::OpenGL);
  // Where OpenGL is offered, a display really opens on it.
  if (DriverAvailable(Driver::OpenGL)) {
    EXPECT_TRUE(OpenDisplay(kSceneWidth, kSceneHeight, 0, 60));
    CloseDisplay();
  }
  SetDriver(Driver::Renderer2D);
}

// The pointer as the window system reports it: window pixels, a real mouse.
std::pair<int, int> PointerAtWindowPixel(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
  PollEvents();
  return {MouseX(), MouseY()};
}

// A full-screen window need not get the size SDL asked for: an X server
// without a window manager leaves it as it was made, and a window manager may
// change it later. The letterbox and the pointer go by the size it really has.
class RealWindowSize : public ::testing::TestWithParam<Driver> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGraphics());
    if (!DriverAvailable(GetParam())) GTEST_SKIP() << "no such back end on this machine";
    script::Reset();
    SetDriver(GetParam());
  }
  void TearDown() override {
    CloseDisplay();
    SetDriver(Driver::Renderer2D);
    script::Reset();
  }
};

TEST_P(RealWindowSize, TheLetterboxAndThePointerFollowTheSizeTheWindowHas) {
  struct Case {
    const char* when;
    int w, h;
    detail::SceneViewport view;
  };
  const std::vector<Case> cases = {
      {"as made, never resized", 1024, 768, {0, 0, 1024, 768}},
      {"resized later", 1280, 1024, {0, 32, 1280, 960}},
      {"resized to a wide desktop", 1920, 1080, {240, 0, 1440, 1080}},
  };
  bool open = false;
  for (const Case& c : cases) {
    script::WindowSystemResizes(c.w, c.h);
    if (!open) {
      // Read back once the window exists; SDL's own figure is what it asked for.
      ASSERT_TRUE(OpenDisplay(kSceneWidth, kSceneHeight, 32, 60));
      open = true;
    }
    PollEvents();
    const detail::SceneViewport v = detail::DisplayViewport();
    EXPECT_EQ(v.x, c.view.x) << c.when;
    EXPECT_EQ(v.y, c.view.y) << c.when;
    EXPECT_EQ(v.w, c.view.w) << c.when;
    EXPECT_EQ(v.h, c.view.h) << c.when;
    // The scene's corners and centre, where the window shows them.
    EXPECT_EQ(PointerAtWindowPixel(v.x, v.y), std::make_pair(0, 0)) << c.when;
    EXPECT_EQ(PointerAtWindowPixel(v.x + v.w / 2, v.y + v.h / 2), std::make_pair(512, 384)) << c.when;
    EXPECT_EQ(PointerAtWindowPixel(v.x + v.w - 1, v.y + v.h - 1), std::make_pair(1023, 767)) << c.when;
    Present();
  }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, RealWindowSize,
                         ::testing::Values(Driver::Renderer2D, Driver::OpenGL),
                         [](const auto& info) {
                           return info.param == Driver::OpenGL ? std::string("OpenGL")
                                                               : std::string("Renderer2D");
                         });

}  // namespace
}  // namespace platform
