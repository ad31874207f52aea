// The display around the drawing: letterboxing, and the notice box that must
// never wait for a click where no one can see it.
#include <gtest/gtest.h>

#include "platform/Graphics.h"
#include "platform/detail/RenderBackend.h"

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

}  // namespace
}  // namespace platform
