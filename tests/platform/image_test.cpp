// Loading images: masking, strips, handles, and files that are not images.
#include <gtest/gtest.h>

#include <array>

#include "DrawTestKit.h"
#include "platform/Image.h"
#include "tests/support/OversizedImages.h"

namespace platform {
namespace {

class ImageLoading : public ::testing::Test {
 protected:
  // The mask colour and automatic centring are global settings that outlive a test, so both go
  // back to the values the other tests start from.
  void TearDown() override {
    SetMaskColor(0, 0, 0);
    SetAutoMidHandle(false);
  }
  drawkit::ScratchFolder folder_;

  // Four pixels: black, magenta, white, and black at alpha 200.
  std::string FourPixels(const std::string& name, bool alpha) const {
    // Written without alpha, the fourth pixel is plain black, the same colour as the first. That
    // is why a black mask clears both ends of the row in the opaque file.
    return folder_.WritePng(name, 4, 1, {0, 0, 0, 255, 255, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 200},
                            alpha);
  }
  static std::array<int, 4> Alphas(const Image& image) {
    return {image.AlphaAt(0, 0, 0), image.AlphaAt(0, 1, 0), image.AlphaAt(0, 2, 0), image.AlphaAt(0, 3, 0)};
  }
};

// One picture is saved with and without an alpha channel and loaded under two masks. The alpha
// file keeps its own values, 200 included, although its first pixel has the mask colour.
TEST_F(ImageLoading, MaskColourOnlyClearsImagesWithoutAlpha) {
  const std::string opaque = FourPixels("opaque.png", false);
  const std::string withAlpha = FourPixels("alpha.png", true);

  EXPECT_EQ(Alphas(*Image::Load(opaque)), (std::array<int, 4>{0, 255, 255, 0}));  // black is the first mask
  EXPECT_EQ(Alphas(*Image::Load(withAlpha)), (std::array<int, 4>{255, 255, 255, 200}));
  // With kImageFiltered as the only flag no masking takes place, so black stays opaque.
  EXPECT_EQ(Alphas(*Image::Load(opaque, kImageFiltered)), (std::array<int, 4>{255, 255, 255, 255}));

  SetMaskColor(255, 0, 255);
  EXPECT_EQ(Alphas(*Image::Load(opaque)), (std::array<int, 4>{255, 0, 255, 255}));
  // HasAlpha stays false even though the mask has just made the magenta pixel transparent: masking
  // alone does not turn it on.
  EXPECT_FALSE(Image::Load(opaque)->HasAlpha());
  EXPECT_TRUE(Image::Load(withAlpha)->HasAlpha());
}

TEST_F(ImageLoading, JpegIsToldApartByContentAndMasked) {
  // A JPEG under a .png name: black stays black enough to be masked only where exact.
  const auto pixels = drawkit::Pixels(16, 16, [](int x, int) {
    return x < 8 ? std::array<int, 4>{0, 0, 0, 255} : std::array<int, 4>{255, 255, 255, 255};
  });
  // The colour edge at x = 8 falls on the border of JPEG's 8 x 8 blocks. Each block then has one
  // flat colour and black comes back exactly, which the exact mask comparison needs.
  const std::string path = folder_.Write("photo.png", *detail::EncodeJpeg(pixels.data(), 16, 16, 100));
  ImagePtr image = Image::Load(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 16);
  EXPECT_FALSE(image->HasAlpha());
  EXPECT_EQ(image->AlphaAt(0, 1, 1), 0);
  EXPECT_EQ(image->AlphaAt(0, 14, 1), 255);
}

TEST_F(ImageLoading, StripsAreCutRowByRowFromTheFirstCell) {
  // Three columns, two rows of 2 x 2 cells; the red channel numbers the cell.
  const std::string sheet = folder_.WritePng("sheet.png", 6, 4, drawkit::Pixels(6, 4, [](int x, int y) {
    // Integer division gives the cell's column and row: pixel (2, 3) is in column 1 of row 1, so
    // its red is 10 + 3 + 1 = 14.
    return std::array<int, 4>{10 + (y / 2) * 3 + x / 2, 0, 0, 255};
  }), true);
  // Cells of 2 x 2, starting at cell 2, three frames. They are cells 2, 3 and 4, so the strip runs
  // over the end of the first row into the second, with reds 12, 13 and 14.
  ImagePtr strip = Image::LoadStrip(sheet, 2, 2, 2, 3);
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->Frames(), 3);
  EXPECT_EQ(strip->Width(), 2);
  EXPECT_EQ(strip->Height(), 2);
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(strip->FramePixels(f)[0], 12 + f) << "frame " << f;
    // A frame has 2 x 2 pixels of four bytes, so offset 3 * 4 is the red of its bottom right
    // pixel. Checking both corners shows that whole cells were copied, not just their first row.
    EXPECT_EQ(strip->FramePixels(f)[3 * 4], 12 + f) << "last pixel of frame " << f;
  }
  // Starting at cell 4, three frames would need cells 4, 5 and 6, but the sheet ends at cell 5.
  EXPECT_FALSE(Image::LoadStrip(sheet, 2, 2, 4, 3)) << "more cells than the sheet holds";
  EXPECT_FALSE(Image::LoadStrip(sheet, 0, 2, 0, 1));
}

TEST_F(ImageLoading, HandleIsTopLeftOrTheCentreWhenAutomaticCentringIsOn) {
  const std::string path = folder_.WritePng("odd.png", 7, 5, std::vector<uint8_t>(7 * 5 * 4, 255), true);
  ImagePtr plain = Image::Load(path);
  EXPECT_EQ(plain->HandleX(), 0);
  EXPECT_EQ(plain->HandleY(), 0);
  SetAutoMidHandle(true);
  ImagePtr centred = Image::Load(path);
  EXPECT_FLOAT_EQ(centred->HandleX(), 3.5f);
  EXPECT_FLOAT_EQ(centred->HandleY(), 2.5f);
  // Two cells of 3 fit in the width of 7 and one column is left over. The handle is half a frame's
  // width, 1.5, not half the sheet's, 3.5.
  ImagePtr strip = Image::LoadStrip(path, 3, 5, 0, 2);
  EXPECT_FLOAT_EQ(strip->HandleX(), 1.5f);
}

TEST_F(ImageLoading, AnythingButAnImageGivesNone) {
  const std::string good = FourPixels("good.png", true);
  const auto bytes = *detail::EncodePng(std::vector<uint8_t>(64 * 64 * 4, 90).data(), 64, 64, true);
  // These bytes open like a real JPEG, so the data looks like one at the start and fails only
  // further in. The loop then adds a fixed pattern, so each run sees the same bytes.
  std::vector<uint8_t> jpegGarbage = {0xFF, 0xD8, 0xFF, 0xE0};
  for (int i = 0; i < 200; ++i) jpegGarbage.push_back(static_cast<uint8_t>(i * 37 + 11));
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> broken = {
      {"empty.png", {}},
      {"truncated.png", std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2))},
      {"random.png", {7, 1, 99, 200, 3, 3, 3, 250, 12, 0, 0, 1}},
      {"damaged.jpg", jpegGarbage},
  };
  for (const auto& [name, content] : broken) {
    const std::string path = folder_.Write(name, content);
    EXPECT_FALSE(Image::Load(path)) << name;
    EXPECT_FALSE(Image::LoadStrip(path, 1, 1, 0, 1)) << name;
  }
  EXPECT_FALSE(Image::Load(folder_.File("missing.png")));
  // The good file was written to the same folder, so the refusals above come from the contents and
  // not from the folder.
  EXPECT_TRUE(Image::Load(good));
}

TEST_F(ImageLoading, AHeaderClaimingMoreThan4096OnASideOrFourMillionPixelsIsRefusedAndTheLimitsLoad) {
  // The area limit is 4096 * 1024 = 4194304 pixels. The 2049 x 2048 case has both sides within
  // bounds but 2048 pixels too many; 1 x 4097 has few pixels but one side too long. Each limit
  // must therefore be checked on its own.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } refused[] = {
      {"wide.png", oversized::Png(1000000, 1073)},  // 4.3 GB of pixels in 65 bytes
      {"tall.png", oversized::Png(1, 4097)},
      {"square.png", oversized::Png(2049, 2048)},
      {"huge.jpg", oversized::Jpeg(65315, 65496)},
      {"bomb.jpg", oversized::Jpeg(8192, 8192)},  // 268 MB of pixels in under 300 bytes
      {"wide.jpg", oversized::Jpeg(4097, 1)},
      {"band.jpg", oversized::Jpeg(4096, 1025)},
  };
  for (const auto& [name, bytes] : refused) {
    const std::string path = folder_.Write(name, bytes);
    EXPECT_FALSE(detail::DecodeImage(bytes)) << name;
    EXPECT_FALSE(Image::Load(path)) << name;
    EXPECT_FALSE(Image::LoadStrip(path, 1, 1, 0, 1)) << name;
  }
  // The limits themselves are images like any other, a short file's missing
  // rows decoding grey.
  const std::vector<uint8_t> band(4096 * 1024 * 4, 200);
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    int width, height;
  } accepted[] = {
      {"band.png", *detail::EncodePng(band.data(), 4096, 1024, true), 4096, 1024},
      {"band.jpg", *detail::EncodeJpeg(band.data(), 1024, 4096, 90), 1024, 4096},
      {"square.jpg", oversized::Jpeg(2048, 2048), 2048, 2048},
  };
  for (const auto& [name, bytes, width, height] : accepted) {
    const auto image = detail::DecodeImage(bytes);
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, width) << name;
    EXPECT_EQ(image->height, height) << name;
  }
}

}  // namespace
}  // namespace platform
