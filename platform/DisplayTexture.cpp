// Textures that follow the display: each display generation gets its own,
// made on first use from the pixels their owner keeps.
#include <vector>

#include "platform/Graphics.h"
#include "platform/detail/RenderBackend.h"

namespace platform::detail {
namespace {

// Alpha cut at one half; false when every alpha was 0 or 255 already.
bool CutAlpha(const uint8_t* rgba, int w, int h, std::vector<uint8_t>& out) {
  const size_t bytes = static_cast<size_t>(w) * h * 4;
  out.assign(rgba, rgba + bytes);
  bool changed = false;
  for (size_t i = 3; i < bytes; i += 4) {
    const uint8_t cut = out[i] >= 128 ? 255 : 0;
    changed |= cut != out[i];
    out[i] = cut;
  }
  return changed;
}

}  // namespace

DisplayTexture::~DisplayTexture() {
  RenderBackend* backend = ActiveBackend();
  if (!backend || generation_ != DisplayGeneration()) return;
  FlushBatch();  // the pending batch may still draw with these
  for (TextureId id : ids_) {
    if (id) backend->DestroyTexture(id);
  }
}

void DisplayTexture::Invalidate() {
  stale_[0] = stale_[1] = true;
  maskShared_ = false;
}

bool DisplayTexture::Ready(bool& maskVariant, TextureId& id) {
  id = 0;
  if (!ActiveBackend()) return true;
  if (generation_ != DisplayGeneration()) {
    generation_ = DisplayGeneration();
    ids_[0] = ids_[1] = 0;
    stale_[0] = stale_[1] = false;
    maskShared_ = false;
  }
  if (maskVariant && maskShared_) maskVariant = false;
  const int i = maskVariant ? 1 : 0;
  id = ids_[i];
  return id && !stale_[i];
}

TextureId DisplayTexture::Upload(const uint8_t* rgba, bool maskVariant) {
  RenderBackend* backend = ActiveBackend();
  FlushBatch();
  std::vector<uint8_t> cut;
  const uint8_t* pixels = rgba;
  if (maskVariant) {
    if (!CutAlpha(rgba, w_, h_, cut)) {
      maskShared_ = true;
      if (ids_[1]) backend->DestroyTexture(ids_[1]);
      ids_[1] = 0;
      return Get(rgba, false);
    }
    pixels = cut.data();
  }
  const int i = maskVariant ? 1 : 0;
  if (ids_[i]) {
    backend->UpdateTexture(ids_[i], w_, h_, pixels);
  } else {
    ids_[i] = backend->CreateTexture(w_, h_, pixels, linear_, mipmap_);
  }
  stale_[i] = false;
  return ids_[i];
}

}  // namespace platform::detail
