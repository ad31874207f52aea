// The files compiled into the program (the click sounds and the font). The
// definition is generated at build time by the asset generator.
#pragma once
#include <cstddef>
#include <span>

namespace platform {

struct EmbeddedBlob {
  const char* name;  // the registered name, e.g. "_include\\click_menu.wav"
  const unsigned char* data;
  std::size_t size;
};

std::span<const EmbeddedBlob> BuiltInFiles();

}  // namespace platform
