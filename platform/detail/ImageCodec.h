// PNG and JPEG to and from RGBA pixels.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::detail {

// No image of the game is larger than the scene; a file that claims more than
// this on a side is refused unread.
constexpr uint32_t kMaxImageSide = 8192;

struct DecodedImage {
  int width = 0, height = 0;
  bool hasAlpha = false;
  std::vector<uint8_t> rgba;
};

// PNG or JPEG, told apart by the file's signature; none for anything else, a
// damaged file or one larger than kMaxImageSide on a side.
std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes);
// Baseline JPEG of RGBA pixels (alpha dropped) at quality 1..100.
std::optional<std::vector<uint8_t>> EncodeJpeg(const uint8_t* rgba, int width, int height, int quality);
// An RGBA PNG (for tests and tools that need a file).
std::optional<std::vector<uint8_t>> EncodePng(const uint8_t* rgba, int width, int height, bool alpha);

}  // namespace platform::detail
