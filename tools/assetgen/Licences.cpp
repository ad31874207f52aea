// docs/Licences.txt: the libraries inside the game and the tools it is made
// with, each with its licence in short, then the whole licence texts of the
// libraries as their Debian packages give them (kept in tools/licences).
#include <iterator>
#include <string>

#include "assetgen/DataFiles.h"

namespace assetgen {
namespace {

struct Credit {
  const char* name;
  const char* licence;
  const char* file;  // in tools/licences; none for tools, which do not ship
};

constexpr Credit kLibraries[] = {
    {"SDL2", "zlib licence", "SDL2.txt"},
    {"SDL2_mixer", "zlib licence", "SDL2_mixer.txt"},
    {"FreeType", "FreeType Licence (FTL)", "FreeType.txt"},
    {"libpng", "libpng licence", "libpng.txt"},
    {"zlib", "zlib licence", "zlib.txt"},
    {"libjpeg-turbo", "IJG licence, BSD 3-clause and zlib licence", "libjpeg-turbo.txt"},
    {"libogg", "BSD 3-clause", "libogg.txt"},
    {"libvorbis", "BSD 3-clause", "libvorbis.txt"},
    {"ENet", "MIT licence", "ENet.txt"},
    {"libcurl", "curl licence (MIT style)", "libcurl.txt"},
    {"libX11", "MIT/X11 licence", "libX11.txt"},
    {"DejaVu fonts", "Bitstream Vera licence (the font of the game)", "DejaVu.txt"},
};

constexpr Credit kTools[] = {
    {"GCC", "GPL 3 or later, with the GCC Runtime Library Exception", nullptr},
    {"CMake", "BSD 3-clause", nullptr},
    {"Ninja", "Apache 2.0", nullptr},
    {"cairo (draws the pictures)", "LGPL 2.1 or MPL 1.1", nullptr},
    {"libvorbisenc (encodes the music and sounds)", "BSD 3-clause", nullptr},
    {"GoogleTest (the tests)", "BSD 3-clause", nullptr},
};

std::string Listed(const char* heading, const Credit* credits, std::size_t count) {
  std::string text = std::string(heading) + "\n\n";
  for (std::size_t i = 0; i < count; ++i) {
    text += std::string("  ") + credits[i].name + ": " + credits[i].licence + "\n";
  }
  return text + "\n";
}

}  // namespace

Bytes LicencesDocument() {
  std::string text =
      "Kelvara - licences\n"
      "==================\n\n"
      "Kelvara was designed, programmed, drawn and composed by the Kelvara team.\n"
      "Every picture, sound and text of the game is made by the team's own code.\n\n";
  text += Listed("Libraries inside the game", kLibraries, std::size(kLibraries));
  text += Listed("Tools the game is made with (they do not ship with it)", kTools, std::size(kTools));
  for (const Credit& library : kLibraries) {
    const Bytes whole = ReadFile(std::string(KELVARA_LICENCE_DIR) + "/" + library.file);
    text += std::string(76, '-') + "\n" + library.name + "\n" + std::string(76, '-') + "\n\n";
    text.append(whole.begin(), whole.end());
    text += "\n";
  }
  return ToBytes(text);
}

}  // namespace assetgen
