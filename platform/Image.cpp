// Loading images and strips: decode, mask, cut into frames, place the handle.
#include "platform/Image.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/detail/ImageCodec.h"
#include "platform/detail/ImageTextures.h"

namespace platform {
namespace {

// Turns image files or raw pixels into Image objects that hold one RGBA buffer per frame. Load and
// LoadStrip get their pixels through LoadDecoded, FromPixels takes the caller's buffer, and all
// three mask before they cut frames and finish in ImageFactory::Make. The mask colour and the
// mid-handle switch are process-wide and read while an image is being made, so changing them
// leaves existing images as they are. Texture slots stay empty until Texture is first asked for
// one.
struct LoadState {
  uint8_t mask[3] = {0, 0, 0};
  bool autoMidHandle = false;
};

LoadState& Loading() {
  static LoadState state;
  return state;
}

// Must run before any flag is tested: the default is -1, which has every bit set and would also
// read as mipmapped and dynamic. It becomes 1 | 2 = 3.
int EffectiveFlags(int flags) { return flags == kImageDefaultFlags ? kImageMasked | kImageFiltered : flags; }

// Masking only concerns images without an alpha channel of their own.
void ApplyMask(detail::DecodedImage& image, int flags) {
  // Callers see hasAlpha stay false after masking, although masked pixels now have alpha 0.
  if (!(flags & kImageMasked) || image.hasAlpha) return;
  const uint8_t* m = Loading().mask;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    if (image.rgba[i] == m[0] && image.rgba[i + 1] == m[1] && image.rgba[i + 2] == m[2]) image.rgba[i + 3] = 0;
  }
}

std::optional<detail::DecodedImage> LoadDecoded(std::string_view gamePath, int flags) {
  const std::optional<Bytes> bytes = ReadFileBytes(gamePath);
  if (!bytes) return std::nullopt;
  std::optional<detail::DecodedImage> image = detail::DecodeImage(*bytes);
  if (image) ApplyMask(*image, flags);
  return image;
}

std::vector<uint8_t> CutCell(const detail::DecodedImage& sheet, int cellX, int cellY, int cellW, int cellH) {
  std::vector<uint8_t> cell(static_cast<size_t>(cellW) * cellH * 4);
  for (int row = 0; row < cellH; ++row) {
    const uint8_t* src = sheet.rgba.data() + ((static_cast<size_t>(cellY) + row) * sheet.width + cellX) * 4;
    std::copy_n(src, static_cast<size_t>(cellW) * 4, cell.data() + static_cast<size_t>(row) * cellW * 4);
  }
  return cell;
}

}  // namespace

struct ImageFactory {
  // The constructor is private, so this friend builds the object with new; std::make_shared could
  // not reach it.
  static std::shared_ptr<Image> Make(int cellW, int cellH, bool hasAlpha, int flags,
                                     std::vector<std::vector<uint8_t>> frames) {
    std::shared_ptr<Image> image(new Image());
    image->cellW_ = cellW;
    image->cellH_ = cellH;
    image->hasAlpha_ = hasAlpha;
    image->flags_ = flags;
    image->frames_ = std::move(frames);
    // One null slot per frame, so that Texture can index the vector before anything has been
    // drawn.
    image->textures_.resize(image->frames_.size());
    // Needs the cell size set above: a 32 x 20 cell gets the handle (16, 10).
    if (Loading().autoMidHandle) image->MidHandle();
    return image;
  }
};

void SetMaskColor(int r, int g, int b) {
  uint8_t* m = Loading().mask;
  m[0] = static_cast<uint8_t>(std::clamp(r, 0, 255));
  m[1] = static_cast<uint8_t>(std::clamp(g, 0, 255));
  m[2] = static_cast<uint8_t>(std::clamp(b, 0, 255));
}

void GetMaskColor(int& r, int& g, int& b) {
  r = Loading().mask[0];
  g = Loading().mask[1];
  b = Loading().mask[2];
}

void SetAutoMidHandle(bool on) { Loading().autoMidHandle = on; }
bool AutoMidHandle() { return Loading().autoMidHandle; }

// Defined here because the header only forward-declares TextureSlot, and unique_ptr needs the
// complete type to destroy it.
Image::~Image() = default;

std::shared_ptr<Image> Image::Load(std::string_view gamePath, int flags) {
  flags = EffectiveFlags(flags);
  std::optional<detail::DecodedImage> decoded = LoadDecoded(gamePath, flags);
  if (!decoded) return nullptr;
  std::vector<std::vector<uint8_t>> frames;
  frames.push_back(std::move(decoded->rgba));
  return ImageFactory::Make(decoded->width, decoded->height, decoded->hasAlpha, flags, std::move(frames));
}

std::shared_ptr<Image> Image::LoadStrip(std::string_view gamePath, int cellW, int cellH, int first,
                                        int count, int flags) {
  if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
  flags = EffectiveFlags(flags);
  std::optional<detail::DecodedImage> sheet = LoadDecoded(gamePath, flags);
  if (!sheet) return nullptr;
  // Partial cells at the right and bottom edges are ignored: a 100 x 64 sheet of 32 x 32 cells has
  // 3 columns and 2 rows. A sheet smaller than a cell gives no cells, so the check below returns
  // before the loop could divide by zero columns.
  const int columns = sheet->width / cellW;
  const int rows = sheet->height / cellH;
  // A strip that asks for more cells than the sheet holds is a broken file.
  if (static_cast<long long>(first) + count > static_cast<long long>(columns) * rows) return nullptr;
  std::vector<std::vector<uint8_t>> frames;
  frames.reserve(static_cast<size_t>(count));
  for (int cell = first; cell < first + count; ++cell) {
    // With 3 columns, cell 4 is column 1 of row 1, so its pixels start at (32, 32) for 32 x 32
    // cells.
    frames.push_back(CutCell(*sheet, (cell % columns) * cellW, (cell / columns) * cellH, cellW, cellH));
  }
  return ImageFactory::Make(cellW, cellH, sheet->hasAlpha, flags, std::move(frames));
}

std::shared_ptr<Image> Image::FromPixels(int w, int h, std::vector<uint8_t> rgba, bool hasAlpha, int flags) {
  const size_t frameBytes = static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) * 4;
  if (frameBytes == 0 || rgba.size() < frameBytes) return nullptr;
  flags = EffectiveFlags(flags);
  // The height spans all frames stacked on each other. Braced initialisers run left to right, so
  // the size is read before the vector is moved from.
  detail::DecodedImage all{w, static_cast<int>(rgba.size() / (static_cast<size_t>(w) * 4)), hasAlpha,
                           std::move(rgba)};
  if (!hasAlpha) {
    // Must come before ApplyMask, which marks masked pixels by setting alpha to 0; the other order
    // would make them opaque again.
    for (size_t i = 3; i < all.rgba.size(); i += 4) all.rgba[i] = 255;
  }
  ApplyMask(all, flags);
  std::vector<std::vector<uint8_t>> frames;
  // Bytes left over after the last whole frame are dropped.
  for (size_t offset = 0; offset + frameBytes <= all.rgba.size(); offset += frameBytes) {
    frames.emplace_back(all.rgba.begin() + static_cast<std::ptrdiff_t>(offset),
                        all.rgba.begin() + static_cast<std::ptrdiff_t>(offset + frameBytes));
  }
  return ImageFactory::Make(w, h, hasAlpha, flags, std::move(frames));
}

int Image::AlphaAt(int frame, int px, int py) const {
  if (frame < 0 || frame >= Frames() || px < 0 || py < 0 || px >= cellW_ || py >= cellH_) return 0;
  return frames_[frame][(static_cast<size_t>(py) * cellW_ + px) * 4 + 3];
}

TextureSlot* Image::Texture(int frame) const {
  if (frame < 0 || frame >= Frames()) return nullptr;
  // One call fills the slots of all frames, so a null slot means that none has been made yet. The
  // image keeps ownership of the slot returned.
  if (!textures_[frame]) detail::MakeTextureSlots(*this, textures_);
  return textures_[frame].get();
}

}  // namespace platform
