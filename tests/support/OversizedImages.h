// Small, valid image files whose headers claim a size far beyond any picture
// of the game: what a damaged or hostile installation file looks like.
#pragma once
#include <cstdint>
#include <vector>

namespace oversized {

// A tiny PNG whose header (with a correct checksum) claims width x height.
std::vector<uint8_t> Png(uint32_t width, uint32_t height);
// A tiny baseline JPEG whose frame header claims width x height (each below 65536).
std::vector<uint8_t> Jpeg(uint32_t width, uint32_t height);

}  // namespace oversized
