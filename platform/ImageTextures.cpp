// Image frames on the display's textures. The frames of a strip go into one
// texture, each in a cell with a one-texel rim that repeats its edge, so that
// linear sampling at a frame's border sees what a texture of its own would
// (clamped edges) and never the neighbouring frame.
#include "platform/detail/ImageTextures.h"

#include <algorithm>

namespace platform::detail {
namespace {

// Gives each frame of an image a slot that says which texture to draw from. MakeTextureSlots picks
// either a FrameTexture per frame or one StripTexture for all, owned by slot 0 and borrowed by the
// others, with CellUv setting each frame's part of it. Both kinds refer to the image's own pixels
// instead of copying them, so the image must outlive its slots, and slots that share a texture
// must be dropped together.
constexpr int kMaxAtlasSide = 4096;

class FrameTexture final : public TextureSource {
 public:
  FrameTexture(const Image& image, int frame)
      : pixels_(image.FramePixels(frame)),
        texture_(image.Width(), image.Height(), (image.Flags() & kImageFiltered) != 0,
                 (image.Flags() & kImageMipmapped) != 0) {}
  TextureId TextureFor(bool maskVariant) override { return texture_.Get(pixels_.data(), maskVariant); }

 private:
  const std::vector<uint8_t>& pixels_;
  DisplayTexture texture_;
};

class StripTexture final : public TextureSource {
 public:
  StripTexture(const Image& image, int columns, int rows)
      : image_(image),
        columns_(columns),
        width_(columns * (image.Width() + 2)),
        height_(rows * (image.Height() + 2)),
        texture_(width_, height_, (image.Flags() & kImageFiltered) != 0, false) {}

  TextureId TextureFor(bool maskVariant) override {
    // Passes a builder instead of pixels, so the assembled sheet is not stored here beside the
    // image's frames.
    return texture_.GetWith(maskVariant, [this] { return Pixels(); });
  }

  // The added 1 steps over the rim. With 30 x 30 frames in 4 columns, cells are 32 wide and the
  // texture 128; frame 5 is in column 1, so u runs from 33/128 to 63/128.
  void CellUv(int frame, TextureSlot& slot) const {
    const int cw = image_.Width() + 2, ch = image_.Height() + 2;
    const float x = static_cast<float>((frame % columns_) * cw + 1), y = static_cast<float>((frame / columns_) * ch + 1);
    slot.u0 = x / width_;
    slot.v0 = y / height_;
    slot.u1 = (x + image_.Width()) / width_;
    slot.v1 = (y + image_.Height()) / height_;
  }

 private:
  std::vector<uint8_t> Pixels() const {
    const int w = image_.Width(), h = image_.Height(), cw = w + 2, ch = h + 2;
    std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4, 0);
    for (int f = 0; f < image_.Frames(); ++f) {
      const uint8_t* src = image_.FramePixels(f).data();
      const int left = (f % columns_) * cw, top = (f / columns_) * ch;
      for (int row = 0; row < ch; ++row) {
        // Maps the rim to the nearest real row: for h = 30, rows 0 and 1 both read source row 0,
        // and rows 30 and 31 both read row 29.
        const int sy = std::clamp(row - 1, 0, h - 1);
        uint8_t* dst = out.data() + (static_cast<size_t>(top + row) * width_ + left) * 4;
        for (int col = 0; col < cw; ++col) {
          const int sx = std::clamp(col - 1, 0, w - 1);
          std::copy_n(src + (static_cast<size_t>(sy) * w + sx) * 4, 4, dst + col * 4);
        }
      }
    }
    return out;
  }

  const Image& image_;
  // Members are initialised in declaration order, so these must stay ahead of texture_, which is
  // built from the width and height.
  int columns_, width_, height_;
  DisplayTexture texture_;
};

}  // namespace

void MakeTextureSlots(const Image& image, std::vector<std::unique_ptr<TextureSlot>>& slots) {
  const int frames = image.Frames();
  slots.clear();
  slots.resize(static_cast<size_t>(frames));
  const int cw = image.Width() + 2, ch = image.Height() + 2;
  // A cell wider than the limit would give 0 columns; raising it to 1 keeps the next line from
  // dividing by zero, and the width test below then rules out sharing.
  const int columns = std::clamp(kMaxAtlasSide / cw, 1, std::max(frames, 1));
  // Rounds up: 130 frames in 128 columns take 2 rows.
  const int rows = (frames + columns - 1) / columns;
  // Mip-maps of a shared texture would blend neighbouring frames.
  const bool shared = frames > 1 && !(image.Flags() & kImageMipmapped) && columns * cw <= kMaxAtlasSide &&
                      rows * ch <= kMaxAtlasSide;
  for (int f = 0; f < frames; ++f) {
    auto slot = std::make_unique<TextureSlot>();
    if (!shared) {
      slot->owned = std::make_unique<FrameTexture>(image, f);
    } else if (f == 0) {
      slot->owned = std::make_unique<StripTexture>(image, columns, rows);
    }
    // While frame 0 is handled, slots[0] is still null, so it takes the strip it has just made;
    // later frames borrow that one.
    slot->source = shared ? slots[0] ? slots[0]->source : slot->owned.get() : slot->owned.get();
    if (shared) static_cast<const StripTexture*>(slot->source)->CellUv(f, *slot);
    slots[static_cast<size_t>(f)] = std::move(slot);
  }
}

}  // namespace platform::detail
