// Shared by the drawing tests: an off-screen display per back end, images
// written on the fly, and pixel comparisons.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/detail/ImageCodec.h"

namespace drawkit {

// A scratch folder for image files, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("kelvara_draw_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(File(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return File(name);
  }
  std::string WritePng(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba,
                       bool alpha) const {
    return Write(name, *platform::detail::EncodePng(rgba.data(), w, h, alpha));
  }

 private:
  std::filesystem::path path_;
  static inline int counter_ = 0;
};

// Pixels of a w x h image from a function of (x, y) giving RGBA.
template <typename F>
std::vector<uint8_t> Pixels(int w, int h, F rgbaAt) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::array<int, 4> c = rgbaAt(x, y);
      for (int i = 0; i < 4; ++i) out[(static_cast<size_t>(y) * w + x) * 4 + i] = static_cast<uint8_t>(c[i]);
    }
  }
  return out;
}

inline bool OpenFor(platform::Driver driver) {
  if (!platform::StartGraphics() || !platform::DriverAvailable(driver)) return false;
  platform::SetDriver(driver);
  return platform::OpenDisplay(platform::kSceneWidth, platform::kSceneHeight, 0, 60);
}

inline std::array<int, 4> PixelAt(int x, int y) {
  const std::vector<uint8_t> p = platform::ReadPixels(x, y, 1, 1);
  return {p[0], p[1], p[2], p[3]};
}

inline std::vector<uint8_t> Scene() {
  return platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight);
}

}  // namespace drawkit
