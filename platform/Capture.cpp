// Screenshots: pixels read back from the scene, written as a JPEG file.
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/detail/ImageCodec.h"

namespace platform {

bool SaveJpeg(std::string_view gamePath, const std::vector<uint8_t>& rgba, int w, int h, int quality) {
  if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
  const auto jpeg = detail::EncodeJpeg(rgba.data(), w, h, quality);
  return jpeg && WriteFileAtomic(gamePath, *jpeg);
}

}  // namespace platform
