/*
 * Checks line wrapping on its own, with a measuring callback in place of a font, so that widths
 * can be worked out by hand. A table of short texts sets out the break rules, and a separate test
 * cuts one very long word to show that wrapping ends and loses no character.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/Dialogue.h"

namespace {

// Every character 10 pixels wide; a panel 99 pixels wide fits nine.
int TenEach(const String& s) { return static_cast<int>(s.size()) * 10; }

struct WrapCase {
  const char* name;
  String text;
  int maxWidth;
  std::vector<String> lines;
};

class WrapLinesTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapLinesTest, BreaksAsPlayersReadIt) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(WrapLines(c.text, c.maxWidth, TenEach), c.lines);
}

// At width 99 nine characters measure 90 and fit, while ten measure 100 and do not. A comma or
// full stop in tenth place still stays on its line. The markers in the texts are a backslash and
// an n, not a line feed.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrapLinesTest,
    testing::Values(
        WrapCase{"EmptyTextIsOneEmptyLine", u"", 99, {u""}},
        WrapCase{"ShortTextStaysWhole", u"Hello.", 99, {u"Hello."}},
        WrapCase{"TwoMarkersLeaveAnEmptyLine", u"One.\\n\\nTwo.", 990, {u"One.", u"", u"Two."}},
        WrapCase{"MarkerClosingTheTextIsNotShown", u"Done.\\n", 990, {u"Done."}},
        WrapCase{"CrossingWordMovesDownWhole", u"aaaa bbbbbb", 99, {u"aaaa", u"bbbbbb"}},
        WrapCase{"CrossingCommaStaysUp", u"aaaaaaaaa, bb", 99, {u"aaaaaaaaa,", u"bb"}},
        WrapCase{"CrossingFullStopStaysUp", u"aaaaaaaaa. bb", 99, {u"aaaaaaaaa.", u"bb"}},
        WrapCase{"BreaksAfterLastFittingSpace", u"aa bb cc dd ee", 99, {u"aa bb cc", u"dd ee"}},
        WrapCase{"SpacesAroundLinesAreTrimmed", u"  hi  \\n\tthere ", 990, {u"hi", u"there"}},
        WrapCase{"UnbrokenRunBreaksAtLastFit", u"abcdefghijkl", 99, {u"abcdefghi", u"jkl"}},
        WrapCase{"RunAfterAWordStartsItsOwnLine", u"ab cdefghijklmn", 99,
                 {u"ab", u"cdefghijk", u"lmn"}},
        WrapCase{"CharacterWiderThanPanelTakesALine", u"abc", 5, {u"a", u"b", u"c"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

}  // namespace

TEST(WrapLinesRunTest, TwoHundredCharacterWordEnds) {
  // With no space to break at, the word has to be cut by width alone.
  const String word(200, u'w');
  const std::vector<String> lines = WrapLines(word, 99, TenEach);
  ASSERT_EQ(lines.size(), 23u);  // 22 full lines of nine and one of two
  String joined;
  for (const String& line : lines) {
    EXPECT_LE(TenEach(line), 99);
    joined += line;
  }
  EXPECT_EQ(joined, word);
}
