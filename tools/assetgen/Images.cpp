#include "assetgen/Asset.h"

namespace assetgen {

void AddImages(std::vector<Asset>& out, const Edition& edition) {}

}  // namespace assetgen
