/*
 * Makes image files whose headers claim a chosen size while their data holds only an 8 by 8
 * picture. Both builders encode that real picture first and then overwrite the size fields in
 * place, so the rest of the file stays as the encoder wrote it. PNG also needs its header checksum
 * renewed.
 */
#include "tests/support/OversizedImages.h"

#include <stdexcept>

#include "platform/detail/ImageCodec.h"

namespace oversized {
namespace {

void PutBe(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int size) {
  // Writes the highest byte first: 300 in two bytes becomes 1, 44.
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * (size - 1 - i)));
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, which applies the
    // polynomial only when that bit was set.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::vector<uint8_t> SmallPicture() { return std::vector<uint8_t>(8 * 8 * 4, 120); }

}  // namespace

std::vector<uint8_t> Png(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = *platform::detail::EncodePng(SmallPicture().data(), 8, 8, true);
  // Signature (8), then IHDR: length (4), "IHDR" (4), width, height, ..., CRC.
  constexpr size_t kIhdrType = 12, kWidth = 16, kHeight = 20, kCrc = 29;
  PutBe(bytes, kWidth, width, 4);
  PutBe(bytes, kHeight, height, 4);
  // Comes after both sizes because the checksum covers them: 17 bytes, from the chunk type up to
  // the checksum.
  PutBe(bytes, kCrc, Crc32(bytes.data() + kIhdrType, kCrc - kIhdrType), 4);
  return bytes;
}

std::vector<uint8_t> Jpeg(uint32_t width, uint32_t height) {
  std::vector<uint8_t> bytes = *platform::detail::EncodeJpeg(SmallPicture().data(), 8, 8, 90);
  // The baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
  for (size_t at = 2; at + 9 < bytes.size(); ++at) {
    if (bytes[at] == 0xFF && bytes[at + 1] == 0xC0) {
      PutBe(bytes, at + 5, height, 2);
      PutBe(bytes, at + 7, width, 2);
      return bytes;
    }
  }
  throw std::logic_error("no frame header in the encoded JPEG");
}

}  // namespace oversized
