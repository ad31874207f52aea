// How an image's frames are laid out on the display's textures.
#pragma once
#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/detail/RenderBackend.h"

namespace platform::detail {

// Fills every slot: a strip's frames share one texture (so that a board of
// tiles is one batch), a single image or a mip-mapped strip gets one per frame.
void MakeTextureSlots(const Image& image, std::vector<std::unique_ptr<TextureSlot>>& slots);

}  // namespace platform::detail
