/*
 * Feeds scripted pointer and button events through the once-per-frame sampling and checks the
 * sampled fields, the two hit tests and the drawn pointer. What is scripted between two frames is
 * gathered by the next Frame(), and the button fields are then indexed by number, 1 for left and 2
 * for right. MoveTo() runs a frame of its own, so the new position can be tested right after it.
 */
#include "shell/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/WidgetTestKit.h"

namespace {

namespace script = platform::script;

class MouseTest : public widgetkit::WidgetTest {};

// One frame of left-button input, as a short word: "d" down, "u" up, in order.
struct ButtonFrames {
  const char* name;
  std::vector<std::string> frames;
  // One entry for each frame, so these must be as long as frames. An empty word there is a frame
  // without input.
  std::vector<int> pressed, held, released;
};

class MouseButtonsTest : public MouseTest, public testing::WithParamInterface<ButtonFrames> {};

TEST_P(MouseButtonsTest, SamplesPressHeldAndReleasedOncePerFrame) {
  const ButtonFrames& c = GetParam();
  std::vector<int> pressed, held, released;
  for (const std::string& frame : c.frames) {
    for (char e : frame) script::MouseButton(1, e == 'd');
    Frame();
    pressed.push_back(gMouse->pressed[1]);
    held.push_back(gMouse->held[1]);
    released.push_back(gMouse->released[1]);
  }
  EXPECT_EQ(pressed, c.pressed);
  EXPECT_EQ(held, c.held);
  EXPECT_EQ(released, c.released);
  EXPECT_EQ(gMouse->pressed[2], 0);
}

// pressed counts the presses since the last frame, and held is the state at the frame's end.
// released is 1 only if the button was held at the end of the previous frame and is up now, so
// "du" in one frame gives 0, and so does "ud" after a hold.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MouseButtonsTest,
    testing::Values(
        ButtonFrames{"ClickWithinOneFrame", {"du", "", ""}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        ButtonFrames{"TwoClicksWithinOneFrame", {"dudu", ""}, {2, 0}, {0, 0}, {0, 0}},
        ButtonFrames{"HeldOverSeveralFrames",
                     {"d", "", "", "u", ""},
                     {1, 0, 0, 0, 0},
                     {1, 1, 1, 0, 0},
                     {0, 0, 0, 1, 0}},
        ButtonFrames{"ReleasedAndPressedAgain", {"d", "ud", "u"}, {1, 1, 0}, {1, 1, 0}, {0, 0, 1}}),
    [](const testing::TestParamInfo<ButtonFrames>& info) { return info.param.name; });

TEST_F(MouseTest, RightButtonIsSampledApart) {
  script::MouseButton(2, true);
  Frame();
  EXPECT_EQ(gMouse->pressed[2], 1);
  EXPECT_EQ(gMouse->held[2], 1);
  EXPECT_EQ(gMouse->pressed[1], 0);
  script::MouseButton(2, false);
  Frame();
  EXPECT_EQ(gMouse->released[2], 1);
}

TEST_F(MouseTest, OutsideTheWindowNothingIsSampled) {
  MoveTo(300, 200);
  script::PointerLeaves();
  script::MouseMove(10, 10);
  script::MouseButton(1, true);
  script::MouseButton(1, false);
  Frame();
  EXPECT_EQ(gMouse->visible, 0);
  // The last position inside the window is kept while the pointer is away.
  EXPECT_EQ(gMouse->x, 300);
  EXPECT_EQ(gMouse->pressed[1], 0);
  script::PointerEnters();
  Frame();
  EXPECT_EQ(gMouse->visible, 1);
  // On return the position is the one moved to while outside.
  EXPECT_EQ(gMouse->x, 10);
  EXPECT_EQ(gMouse->pressed[1], 1);  // the press made outside is counted now
}

TEST_F(MouseTest, TakesOneWindowEventPerUpdate) {
  script::PointerLeaves();
  script::PointerEnters();
  // Both events are waiting after this one poll, yet each Update() takes only one, so leaving and
  // coming back needs two updates to show.
  platform::PollEvents();
  gMouse->Update();
  EXPECT_EQ(gMouse->visible, 0);
  gMouse->Update();
  EXPECT_EQ(gMouse->visible, 1);
}

TEST_F(MouseTest, RectangleTestIsHalfOpen) {
  MoveTo(110, 220);
  EXPECT_EQ(gMouse->IsInRect(110, 220, 1, 1), 1);
  // A width of 11 from 100 covers columns 100 to 110, so the pointer at 110 is in; a width of 10
  // ends at 109.
  EXPECT_EQ(gMouse->IsInRect(100, 200, 11, 21), 1);
  EXPECT_EQ(gMouse->IsInRect(100, 200, 10, 21), 0);
  EXPECT_EQ(gMouse->IsInRect(100, 200, 11, 20), 0);
  EXPECT_EQ(gMouse->IsInRect(111, 200, 50, 50), 0);
  EXPECT_EQ(gMouse->IsInRect(100, 221, 50, 50), 0);
}

TEST_F(MouseTest, ImageTestIsPixelExactAndHonoursTheHandle) {
  // 3 x 3, opaque only in the middle column.
  std::vector<uint8_t> rgba(3 * 3 * 4, 255);
  for (int y = 0; y < 3; ++y) {
    // Four bytes make a pixel and the last is its alpha, hence the + 3.
    rgba[(y * 3 + 0) * 4 + 3] = 0;
    rgba[(y * 3 + 2) * 4 + 3] = 127;
  }
  auto image = platform::Image::FromPixels(3, 3, std::move(rgba), true);
  ASSERT_TRUE(image);
  MoveTo(51, 41);
  // The pointer at (51, 41) over an image at (50, 40) looks at pixel (1, 1), in the opaque column.
  EXPECT_EQ(gMouse->IsOverImage(*image, 50, 40, 0), 1);
  EXPECT_EQ(gMouse->IsOverImage(*image, 51, 40, 0), 0);  // transparent column
  EXPECT_EQ(gMouse->IsOverImage(*image, 49, 40, 0), 0);  // alpha 127
  image->SetHandle(1, 1);
  // The handle shifts the image up and left by one, so drawing it at (51, 41) covers the same
  // place as the first check.
  EXPECT_EQ(gMouse->IsOverImage(*image, 51, 41, 0), 1);
}

TEST_F(MouseTest, PointerIsDrawnWithItsHotSpotOnThePosition) {
  gMouse->image = platform::Image::FromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255), true);
  gMouse->image->SetHandle(2, 1);
  Clear();
  // The frame run by MoveTo() draws the pointer, so the screen has to be cleared before it.
  MoveTo(200, 100);
  const widgetkit::Pixels px;
  const auto drawn = px.Unlike({}, 150, 50, 250, 150);
  // The hot spot (2, 1) puts the top left corner at (198, 99). The bounds are inclusive, so four
  // pixels end at 201 and 102.
  EXPECT_EQ(drawn.left, 198);
  EXPECT_EQ(drawn.top, 99);
  EXPECT_EQ(drawn.right, 201);
  EXPECT_EQ(drawn.bottom, 102);
}

}  // namespace
