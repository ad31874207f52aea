// The records, tips and click files a fresh installation ships.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "shell/RecordsFormat.h"
#include "tests/tools/AssetFiles.h"

namespace asset_checks {
namespace {

struct Row {
  std::string name;
  int side, opponent, deck;
  long long seconds;
  int score;
};

Row ReadRow(const Bytes& file, int style, int rank) {
  const std::uint8_t* r = file.data() + records::RecordOffset(style, rank);
  long long seconds = 0;
  std::memcpy(&seconds, r + records::kOffSeconds, 8);  // little-endian machine
  return {std::string(reinterpret_cast<const char*>(r + records::kOffName), records::kNameLength),
          r[records::kOffSide], r[records::kOffOpponent], r[records::kOffDeck], seconds,
          r[records::kOffScore] / 2};
}

TEST(Records, FreshFileHasTheLayoutAndEndMarker) {
  const Bytes file = Slurp(AssetPath("data.dat"));
  ASSERT_EQ(file.size(), records::kFileSize);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "data");
  EXPECT_EQ(file.back(), records::kEndMarker);
  for (int style = 1; style <= records::kStyles; ++style) {
    for (int rank = 1; rank <= records::kRanks; ++rank) {
      const Row row = ReadRow(file, style, rank);
      EXPECT_EQ(row.name.size(), 11u);
      EXPECT_TRUE(row.side == 1 || row.side == 2);
      EXPECT_TRUE(row.deck == 0 || row.deck == 1);
    }
  }
}

// Every row must fall to a modest real win, and rows must be in rank order.
TEST(Records, EveryRowIsBeatable) {
  const Bytes file = Slurp(AssetPath("data.dat"));
  ASSERT_EQ(file.size(), records::kFileSize);
  for (int style = 1; style <= 3; ++style) {
    for (int rank = 1; rank <= records::kRanks; ++rank) {
      const Row row = ReadRow(file, style, rank);
      // A win by 20 points against a Novice with the small deck.
      EXPECT_TRUE(20 >= row.score && 1 >= row.opponent && 0 <= row.deck) << style << "/" << rank;
      if (rank > 1) {
        EXPECT_LE(row.score, ReadRow(file, style, rank - 1).score);
      }
    }
  }
  for (int rank = 1; rank <= records::kRanks; ++rank) {
    const Row row = ReadRow(file, 4, rank);
    EXPECT_GT(row.seconds, 0);
    // A small-deck clearance in ten minutes.
    EXPECT_TRUE(600 <= row.seconds && 0 >= row.deck) << rank;
    if (rank > 1) {
      EXPECT_GE(row.seconds, ReadRow(file, 4, rank - 1).seconds);
    }
  }
}

// The opaque span of the new-game panel on a screen row, in screen x: the
// image is drawn with its centre at (672, 552).
struct Span {
  int left = 0, right = -1;
};
Span PanelSpanOnRow(int screenY) {
  const Rgba panel = ReadPng("gfx/menu_options.png");
  const int left = 672 - panel.width / 2, top = 552 - panel.height / 2;
  Span span;
  const int row = screenY - top;
  if (row < 0 || row >= panel.height) return span;
  for (int x = 0; x < panel.width; ++x) {
    if (panel.Alpha(x, row) < 250) continue;
    if (span.right < span.left) span.left = left + x;
    span.right = left + x;
  }
  return span;
}

// The tip line is "Tip: " + tip, centred at (695, 720) at 16 pixels in the
// game font, on the new-game panel: it must stay on the panel, inside its
// border. Lines of 10 characters or fewer would be skipped by the reader.
TEST(Tips, CountLengthAndEveryTipInsideThePanelInTheGameFont) {
  constexpr int kTipX = 695, kTipY = 720, kLineHeight = 19, kBorder = 12;
  const Span top = PanelSpanOnRow(kTipY), bottom = PanelSpanOnRow(kTipY + kLineHeight);
  ASSERT_LE(top.left, top.right) << "the panel reaches the tip line";
  const int left = std::max(top.left, bottom.left) + kBorder;
  const int right = std::min(top.right, bottom.right) - kBorder;
  const Bytes text = Slurp(AssetPath("tips.dat"));
  const Bytes font = Slurp(EmbeddedPath("studimn.ttf"));
  FT_Library library;
  FT_Face face;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ASSERT_EQ(FT_New_Memory_Face(library, font.data(), static_cast<FT_Long>(font.size()), 0, &face), 0);
  ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 16), 0);
  std::istringstream lines(std::string(text.begin(), text.end()));
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_GT(line.size(), 10u) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos);
    // Measured as the game measures: hard-edged glyphs, advances summed.
    double width = 0;
    for (unsigned char c : "Tip: " + line) {
      ASSERT_EQ(FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
      width += face->glyph->advance.x / 64.0;
    }
    const int start = kTipX - static_cast<int>(width) / 2;
    EXPECT_GE(start, left) << line;
    EXPECT_LE(start + width, right) << line << " ends " << start + width - right << " px past the panel";
    ++count;
  }
  EXPECT_GE(count, 15);
  EXPECT_LE(count, 30);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

TEST(EmbeddedFont, HoldsLatin1AndTheEnDash) {
  const Bytes font = Slurp(EmbeddedPath("studimn.ttf"));
  FT_Library library;
  FT_Face face;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  ASSERT_EQ(FT_New_Memory_Face(library, font.data(), static_cast<FT_Long>(font.size()), 0, &face), 0);
  for (FT_ULong c = 32; c <= 255; ++c) {
    if (c >= 127 && c < 160) continue;  // control codes
    EXPECT_NE(FT_Get_Char_Index(face, c), 0u) << c;
  }
  EXPECT_NE(FT_Get_Char_Index(face, 0x2013), 0u);
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

TEST(Clicks, ArePcmMono44100SixteenBitOfClickLength) {
  for (const char* name : {"click_menu.wav", "click_button.wav", "click_tile_pick.wav", "click_tile_swap.wav",
                           "click_tile_place.wav"}) {
    SCOPED_TRACE(name);
    const Bytes wav = Slurp(EmbeddedPath(name));
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le16(wav, 20), 1u);       // PCM
    EXPECT_EQ(Le16(wav, 22), 1u);       // mono
    EXPECT_EQ(Le32(wav, 24), 44100u);   // rate
    EXPECT_EQ(Le16(wav, 34), 16u);      // bits
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    const unsigned samples = Le32(wav, 40) / 2;
    EXPECT_EQ(wav.size(), 44u + samples * 2);
    const double ms = samples * 1000.0 / 44100;
    EXPECT_GE(ms, 30);
    EXPECT_LE(ms, 150);
    int peak = 0;
    for (unsigned i = 0; i < samples; ++i) peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(Le16(wav, 44 + 2 * i)))));
    EXPECT_GT(peak, 3000);   // audible
    EXPECT_LT(peak, 32767);  // not clipped
  }
}

}  // namespace
}  // namespace asset_checks
