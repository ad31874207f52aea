// The generator makes the same bytes on every run, and laying out the game
// folder keeps what the game has changed there.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "tests/tools/AssetFiles.h"

namespace asset_checks {
namespace {

namespace fs = std::filesystem;

// One folder per process: two builds' checks may run on one machine at once.
fs::path Scratch(const std::string& name) {
  const fs::path dir =
      fs::temp_directory_path() / ("kelvara_asset_check_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

int RunCommand(const std::string& command) { return std::system(command.c_str()); }

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const fs::path& path) {
  const Bytes b = Slurp(path);
  return std::string(b.begin(), b.end());
}

// A second run, of a few files of every kind, matches the build's output.
TEST(Generation, IsDeterministic) {
  const fs::path out = Scratch("again");
  const std::string files = "data.dat,tips.dat,gfx/tiles.png,gfx/dialogue.jpg,sfx/fx_ko.ogg,click_menu.wav";
  ASSERT_EQ(RunCommand(std::string("\"") + KELVARA_ASSETGEN + "\" --assets \"" + (out / "a").string() + "\" --embedded \"" +
                (out / "e").string() + "\" --font \"" + EmbeddedPath("studimn.ttf").string() + "\" --only " + files),
            0);
  for (const char* rel : {"data.dat", "tips.dat", "gfx/tiles.png", "gfx/dialogue.jpg", "sfx/fx_ko.ogg"}) {
    EXPECT_EQ(Slurp(out / "a" / rel), Slurp(AssetPath(rel))) << rel;
  }
  EXPECT_EQ(Slurp(out / "e" / "click_menu.wav"), Slurp(EmbeddedPath("click_menu.wav")));
  fs::remove_all(out);
}

TEST(Generation, LayoutKeepsScoresAndConvertedSounds) {
  const fs::path dir = Scratch("layout");
  const fs::path pristine = dir / "assets", game = dir / "game";
  Write(pristine / "data.dat", "fresh");
  Write(pristine / "tips.dat", "tips");
  Write(pristine / "sfx/game1.ogg", "ogg1");
  Write(pristine / "sfx/game2.ogg", "ogg2");
  Write(game / "data.dat", "high scores");
  Write(game / "sfx/game1.wav", "converted");
  const std::string layout = std::string("\"") + KELVARA_CMAKE + "\" -DSOURCE=\"" + pristine.string() +
                             "\" -DTARGET=\"" + game.string() + "\" -P \"" + KELVARA_LAYOUT_SCRIPT + "\"";
  ASSERT_EQ(RunCommand(layout), 0);
  EXPECT_EQ(Read(game / "data.dat"), "high scores");
  EXPECT_EQ(Read(game / "tips.dat"), "tips");
  EXPECT_FALSE(fs::exists(game / "sfx/game1.ogg"));  // the game already converted it
  EXPECT_EQ(Read(game / "sfx/game2.ogg"), "ogg2");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace asset_checks
