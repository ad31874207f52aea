// Image fonts: every character the game's texts use draws, measures add up,
// smooth fonts are anti-aliased and hard-edged ones are not.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "DrawTestKit.h"
#include "platform/Font.h"
#include "platform/Graphics.h"

namespace platform {
namespace {

// The tests need this font on the machine; without it SetUp fails and the test body is skipped.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kFontFile));
    ASSERT_TRUE(drawkit::OpenFor(Driver::Renderer2D));
    SetBlend(Blend::Alpha);
  }
  void TearDown() override {
    // SetImageFont takes a plain pointer to a font the test body owns. That font is gone by the
    // time TearDown runs, so the setting is cleared.
    SetImageFont(nullptr);
    CloseDisplay();
  }

  // The distinct grey levels of a text drawn white on black.
  static std::set<int> Inks(ImageFont& font, const String& text) {
    // Clearing first keeps the ink of an earlier text out of the count. Pixels are four bytes
    // each, so the loop steps by 4 and reads the first channel, which is enough for grey.
    Clear();
    SetImageFont(&font);
    DrawText(text, 10, 10);
    std::set<int> levels;
    const auto pixels = ReadPixels(0, 0, 300, 60);
    for (size_t i = 0; i < pixels.size(); i += 4) levels.insert(pixels[i]);
    return levels;
  }
};

TEST_F(Fonts, EveryLatin1CharacterAndTheEnDashDraw) {
  auto font = ImageFont::Load(kFontFile, 20, false);
  ASSERT_TRUE(font);
  String all;
  for (char16_t c = 0x21; c <= 0xFF; ++c) {
    if (c >= 0x7F && c <= 0xA0) continue;  // control characters and the no-break space
    all.push_back(c);
  }
  all.push_back(u'\u2013');
  for (char16_t c : all) {
    EXPECT_GT(font->TextWidth(String(1, c)), 0) << static_cast<int>(c);
    // A blank area has a single level, the background, so a second level proves that something was
    // drawn.
    EXPECT_GT(Inks(*font, String(1, c)).size(), 1u) << "no ink for " << static_cast<int>(c);
  }
}

TEST_F(Fonts, WidthIsTheSumOfAdvancesAndHeightTheFontsHeight) {
  auto font = ImageFont::Load(kFontFile, 16, false);
  ASSERT_TRUE(font);
  const String text = u"Kelvara \u2013 Wy\u00e9";
  float sum = 0;
  // Characters are measured one at a time, so the equality holds only if neighbours do not change
  // each other's advance (no kerning).
  for (char16_t c : text) sum += font->TextWidth(String(1, c));
  EXPECT_FLOAT_EQ(font->TextWidth(text), sum);
  EXPECT_EQ(font->TextWidth(u""), 0);
  EXPECT_GE(font->TextHeight(), 16);
  EXPECT_LE(font->TextHeight(), 22);
  SetImageFont(font.get());
  EXPECT_EQ(TextHeight(u"x"), font->TextHeight());
  EXPECT_EQ(TextWidth(text), sum);
}

TEST_F(Fonts, SmoothFontsAreAntiAliasedAndHardEdgedOnesAreNot) {
  auto hard = ImageFont::Load(kFontFile, 12, false);
  auto smooth = ImageFont::Load(kFontFile, 12, true);
  ASSERT_TRUE(hard && smooth);
  // Exactly black and white: one in-between level would add a third member to the set.
  EXPECT_EQ(Inks(*hard, u"Soft edges?"), (std::set<int>{0, 255}));
  EXPECT_GT(Inks(*smooth, u"Soft edges?").size(), 4u);
}

TEST_F(Fonts, AFileThatIsNoFontGivesNone) {
  drawkit::ScratchFolder folder;
  EXPECT_FALSE(ImageFont::Load(folder.Write("font.ttf", {1, 2, 3, 4, 5}), 12, true));
  EXPECT_FALSE(ImageFont::Load(folder.File("missing.ttf"), 12, true));
  // The font file is good here; size 0 alone makes the load fail.
  EXPECT_FALSE(ImageFont::Load(kFontFile, 0, true));
}

}  // namespace
}  // namespace platform
