// PNG and JPEG files: any bytes either decode within the size limits or are
// refused; a decoded image written as a PNG decodes to the same pixels.
#include <cstdint>
#include <span>

#include "fuzz/FuzzKit.h"
#include "platform/detail/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::detail;
  const auto image = DecodeImage(std::span<const uint8_t>(data, size));
  if (!image) return 0;
  FUZZ_REQUIRE(image->width >= 1 && image->height >= 1);
  FUZZ_REQUIRE(static_cast<uint32_t>(image->width) <= kMaxImageSide &&
               static_cast<uint32_t>(image->height) <= kMaxImageSide &&
               static_cast<uint64_t>(image->width) * image->height <= kMaxImagePixels);
  FUZZ_REQUIRE(image->rgba.size() == static_cast<size_t>(image->width) * image->height * 4);
  const auto png = EncodePng(image->rgba.data(), image->width, image->height, true);
  FUZZ_REQUIRE(png);
  const auto back = DecodeImage(*png);
  FUZZ_REQUIRE(back && back->width == image->width && back->height == image->height);
  FUZZ_REQUIRE(back->rgba == image->rgba);
  return 0;
}
