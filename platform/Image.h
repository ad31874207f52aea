// Images and frame strips, decoded once into RGBA pixels that stay on the CPU:
// the pixel-exact hit tests read them, and each display back end uploads its
// own texture the first time a frame is drawn on the current display.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

// Image flags, as the game passes them.
enum ImageFlag : int {
  kImageMasked = 1,
  kImageFiltered = 2,
  kImageMipmapped = 4,
  kImageDynamic = 8,
};
constexpr int kImageDefaultFlags = -1;  // masked + filtered

// Load state that applies to images loaded from now on.
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);
void SetAutoMidHandle(bool on);
bool AutoMidHandle();

struct TextureSlot;  // owned by the display back end

class Image {
 public:
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // A single image from a file (PNG or JPEG, told apart by content); none when
  // the file is missing or cannot be decoded.
  static std::shared_ptr<Image> Load(std::string_view gamePath, int flags = kImageDefaultFlags);
  // A strip of `count` cells of cellW x cellH cut row by row from one sheet,
  // starting with cell `first`.
  static std::shared_ptr<Image> LoadStrip(std::string_view gamePath, int cellW, int cellH,
                                          int first, int count, int flags = kImageDefaultFlags);
  // From decoded RGBA pixels (w x h, one frame per cell); for fonts and tests.
  static std::shared_ptr<Image> FromPixels(int w, int h, std::vector<uint8_t> rgba, bool hasAlpha,
                                           int flags = kImageFiltered);

  int Width() const { return cellW_; }
  int Height() const { return cellH_; }
  int Frames() const { return static_cast<int>(frames_.size()); }
  bool HasAlpha() const { return hasAlpha_; }
  int Flags() const { return flags_; }

  float HandleX() const { return handleX_; }
  float HandleY() const { return handleY_; }
  void SetHandle(float x, float y) { handleX_ = x; handleY_ = y; }
  void MidHandle() { SetHandle(cellW_ * 0.5f, cellH_ * 0.5f); }

  // RGBA of one frame, cellW x cellH, after masking.
  const std::vector<uint8_t>& FramePixels(int frame) const { return frames_[frame]; }
  // Alpha of one pixel of a frame; 0 outside the frame.
  int AlphaAt(int frame, int px, int py) const;

  // Back-end texture per frame, rebuilt for a new display on the next draw.
  TextureSlot* Texture(int frame) const;

 private:
  Image() = default;
  int cellW_ = 0, cellH_ = 0;
  bool hasAlpha_ = false;
  int flags_ = 0;
  float handleX_ = 0, handleY_ = 0;
  std::vector<std::vector<uint8_t>> frames_;
  mutable std::vector<std::unique_ptr<TextureSlot>> textures_;
  friend struct ImageFactory;
};

using ImagePtr = std::shared_ptr<Image>;

// Pixel-exact tests of a frame drawn at (x, y) with the current rotation, scale
// and the image's handle. A pixel counts when its alpha is at least 128; an
// image without alpha is solid.
bool ImageCoversPoint(const Image& image, int frame, float x, float y, float px, float py);
bool ImageTouchesRectPixels(const Image& image, int frame, float x, float y,
                            float rx, float ry, float rw, float rh);

}  // namespace platform
