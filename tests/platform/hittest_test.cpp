// Pixel-exact hit tests against the current rotation, scale and the handle.
#include <gtest/gtest.h>

#include <array>

#include "DrawTestKit.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace platform {
namespace {

// 8 x 4: the left half transparent, the right half opaque, except one texel at
// alpha 128 and one at 127 in the top row of the left half.
ImagePtr HalfImage() {
  return Image::FromPixels(8, 4, drawkit::Pixels(8, 4, [](int x, int y) {
    int a = x >= 4 ? 255 : 0;
    if (x == 1 && y == 0) a = 128;
    if (x == 2 && y == 0) a = 127;
    return std::array<int, 4>{255, 255, 255, a};
  }), true);
}

class HitTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetRotation(0);
    SetScale(1, 1);
  }
};

TEST_F(HitTest, PointsCountTexelsOfAlphaFrom128) {
  ImagePtr image = HalfImage();
  struct Case {
    float px, py;
    bool hit;
  };
  // Drawn at (100, 50) with the handle at the top left.
  for (const Case& c : std::vector<Case>{{100, 50, false}, {101, 50, true}, {102, 50, false}, {104, 50, true},
                                         {107.9f, 53.9f, true}, {108, 50, false}, {99, 50, false}, {105, 54, false}}) {
    EXPECT_EQ(ImageCoversPoint(*image, 0, 100, 50, c.px, c.py), c.hit) << c.px << "," << c.py;
  }
  EXPECT_FALSE(ImageCoversPoint(*image, 1, 100, 50, 104, 50)) << "no such frame";
}

TEST_F(HitTest, ImageWithoutAlphaIsSolid) {
  ImagePtr image = Image::FromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 0), false, kImageFiltered);
  EXPECT_TRUE(ImageCoversPoint(*image, 0, 0, 0, 0, 0));
  EXPECT_TRUE(ImageTouchesRectPixels(*image, 0, 0, 0, 3, 3, 5, 5));
}

TEST_F(HitTest, RotationAndScaleTurnAboutTheHandle) {
  ImagePtr image = HalfImage();
  image->MidHandle();  // (4, 2): the opaque half lies right of the drawing position
  EXPECT_TRUE(ImageCoversPoint(*image, 0, 100, 100, 102, 100));
  EXPECT_FALSE(ImageCoversPoint(*image, 0, 100, 100, 97, 100));
  SetRotation(180);  // now it lies left
  EXPECT_FALSE(ImageCoversPoint(*image, 0, 100, 100, 102, 100));
  EXPECT_TRUE(ImageCoversPoint(*image, 0, 100, 100, 97, 100));
  SetRotation(90);  // and below
  EXPECT_TRUE(ImageCoversPoint(*image, 0, 100, 100, 100, 102));
  EXPECT_FALSE(ImageCoversPoint(*image, 0, 100, 100, 100, 97));
  SetRotation(0);
  SetScale(2, 2);
  EXPECT_TRUE(ImageCoversPoint(*image, 0, 100, 100, 107, 100));
  EXPECT_FALSE(ImageCoversPoint(*image, 0, 100, 100, 108, 100));
  SetScale(0, 0);
  EXPECT_FALSE(ImageCoversPoint(*image, 0, 100, 100, 100, 100));
}

TEST_F(HitTest, RectanglesTouchOnlyThroughCountedTexels) {
  ImagePtr image = HalfImage();
  // Drawn at (10, 10): the opaque half covers x 14..17.
  EXPECT_FALSE(ImageTouchesRectPixels(*image, 0, 10, 10, 0, 11, 14, 30));
  EXPECT_TRUE(ImageTouchesRectPixels(*image, 0, 10, 10, 0, 11, 15, 30));
  EXPECT_TRUE(ImageTouchesRectPixels(*image, 0, 10, 10, 11, 10, 1, 1)) << "the texel at alpha 128";
  EXPECT_FALSE(ImageTouchesRectPixels(*image, 0, 10, 10, 12, 10, 1, 1)) << "the texel at alpha 127";
  EXPECT_FALSE(ImageTouchesRectPixels(*image, 0, 10, 10, 18, 10, 10, 10));
  EXPECT_FALSE(ImageTouchesRectPixels(*image, 0, 10, 10, 14, 10, 0, 4)) << "empty rectangle";
  SetRotation(180);  // about the top-left handle: the opaque half now covers x 2..5, y 6..9
  EXPECT_TRUE(ImageTouchesRectPixels(*image, 0, 10, 10, 3, 7, 1, 1));
  EXPECT_FALSE(ImageTouchesRectPixels(*image, 0, 10, 10, 14, 10, 4, 4));
}

}  // namespace
}  // namespace platform
