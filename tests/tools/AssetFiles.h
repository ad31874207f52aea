// Reading the generated installation in the asset checks.
#pragma once
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace asset_checks {

using Bytes = std::vector<std::uint8_t>;

inline std::filesystem::path AssetPath(const std::string& rel) { return std::filesystem::path(KELVARA_ASSET_DIR) / rel; }
inline std::filesystem::path EmbeddedPath(const std::string& rel) {
  return std::filesystem::path(KELVARA_EMBED_DIR) / rel;
}

inline Bytes Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, not an error, so callers should check the
  // size before indexing.
  return Bytes{std::istreambuf_iterator<char>(in), {}};
}

struct Rgba {
  int width = 0, height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> px;  // 4 bytes a pixel
  // Does no bounds check. In an image 10 pixels wide, (3, 2) reads byte 23 * 4 + 3 = 95.
  int Alpha(int x, int y) const { return px[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

inline Rgba ReadPng(const std::string& rel) {
  Rgba img;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string path = AssetPath(rel).string();
  if (!png_image_begin_read_from_file(&image, path.c_str())) return img;
  // Has to be read before the format is replaced by RGBA, which would report alpha for every file.
  img.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  img.width = static_cast<int>(image.width);
  img.height = static_cast<int>(image.height);
  img.px.resize(PNG_IMAGE_SIZE(image));
  // A failed read leaves width and height at zero, as an unopened file does, so callers can test
  // the size alone.
  if (!png_image_finish_read(&image, nullptr, img.px.data(), 0, nullptr)) img.width = img.height = 0;
  return img;
}

// Both readers need all their bytes inside the vector. The bytes 44 AC 00 00 in hexadecimal give
// 44100 through Le32.
inline unsigned Le16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
inline unsigned Le32(const Bytes& b, std::size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }

}  // namespace asset_checks
