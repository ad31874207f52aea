// Reading the generated installation in the asset checks.
#pragma once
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
  return Bytes{std::istreambuf_iterator<char>(in), {}};
}

inline unsigned Le16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
inline unsigned Le32(const Bytes& b, std::size_t at) { return Le16(b, at) | (Le16(b, at + 2) << 16); }

}  // namespace asset_checks
