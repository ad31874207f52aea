// Screenshots: the back buffer read back and written as a JPEG that loads again.
#include <gtest/gtest.h>

#include "DrawTestKit.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace platform {
namespace {

TEST(Capture, TheBackBufferRoundTripsThroughAJpegFile) {
  ASSERT_TRUE(drawkit::OpenFor(Driver::Renderer2D));
  SetClearColor(0, 0, 160);
  Clear();
  SetBlend(Blend::Solid);
  SetColor(240, 200, 20);
  // Only the top-left quarter of the 1024 x 768 scene is filled, so a flipped or mirrored file
  // would show yellow in the wrong corner.
  DrawRect(0, 0, 512, 384);
  drawkit::ScratchFolder folder;
  const std::string path = folder.File("grab123.jpg");
  ASSERT_TRUE(SaveJpeg(path, ReadPixels(0, 0, kSceneWidth, kSceneHeight), kSceneWidth, kSceneHeight, 85));
  CloseDisplay();

  ImagePtr shot = Image::Load(path, 0);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->Width(), kSceneWidth);
  ASSERT_EQ(shot->Height(), kSceneHeight);
  const auto& px = shot->FramePixels(0);
  auto near = [&](int x, int y, int r, int g, int b) {
    const uint8_t* p = &px[(static_cast<size_t>(y) * kSceneWidth + x) * 4];
    // JPEG is lossy, so each channel may be off by up to 8 and still count as the same colour.
    return std::abs(p[0] - r) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
  };
  EXPECT_TRUE(near(100, 100, 240, 200, 20));
  EXPECT_TRUE(near(900, 700, 0, 0, 160));
  // Three bytes cannot fill the stated size, so the call has to return false instead of reading
  // past the end of the vector.
  EXPECT_FALSE(SaveJpeg(path, {1, 2, 3}, kSceneWidth, kSceneHeight, 85)) << "too few pixels";
}

}  // namespace
}  // namespace platform
