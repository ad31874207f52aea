// PNG and JPEG to and from RGBA pixels.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::detail {

// The game's largest images are 1530 pixels wide and 1024 x 768; a file that
// claims more than this on a side, or more pixels in all, is refused before a
// pixel is allocated. The limits leave room over the largest, yet such an
// image decodes in well under a second and takes 16 MB.
constexpr uint32_t kMaxImageSide = 4096;
constexpr uint64_t kMaxImagePixels = uint64_t{2048} * 2048;

struct DecodedImage {
  int width = 0, height = 0;
  bool hasAlpha = false;
  std::vector<uint8_t> rgba;
};

// PNG or JPEG, told apart by the file's signature; none for anything else, a
// damaged file or one beyond kMaxImageSide or kMaxImagePixels.
std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes);
// Baseline JPEG of RGBA pixels (alpha dropped) at quality 1..100.
std::optional<std::vector<uint8_t>> EncodeJpeg(const uint8_t* rgba, int width, int height, int quality);
// An RGBA PNG (for tests and tools that need a file).
std::optional<std::vector<uint8_t>> EncodePng(const uint8_t* rgba, int width, int height, bool alpha);

}  // namespace platform::detail
