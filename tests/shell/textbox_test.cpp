/*
 * Drives a TTextBox with scripted keys, typed text and clicks, and checks its text, caret and
 * focus. A script call queues input, Frame delivers it, and the box's next Update takes it, so the
 * tests queue, call Frame, then Step. Create is given the initial text, a length limit (0 for
 * none), whether the box starts active, whether it takes digits only, and whether it keeps focus.
 * Position and size are passed anew to each Update, which returns the current text.
 */
#include "shell/TextBox.h"

#include <gtest/gtest.h>

#include "tests/shell/WidgetTestKit.h"

namespace {

namespace vk = platform::vk;
namespace script = platform::script;

// The box's rectangle in these tests: wide enough for any name.
constexpr int kX = 100, kY = 100, kW = 400, kH = 30, kInset = 4;

class TextBoxTest : public widgetkit::WidgetTest {
 protected:
  // One frame with the box: its update, then the end of the frame.
  String Step(TTextBox& box, int w = kW) {
    // Update must run before Frame: it takes the input an earlier Frame delivered.
    const String text = box.Update(kX, kY, w, kH, kInset);
    Frame();
    return text;
  }
  // An update takes one character at most, so 64 steps drain the queue with room to spare. A
  // longer string would need more steps.
  String TypeAll(TTextBox& box, const char* utf8, int w = kW) {
    script::TypeText(utf8);
    Frame();
    for (int i = 0; i < 64; ++i) Step(box, w);
    return box.Text();
  }
  // The press is only delivered here. The box acts on it in the Step that follows.
  void Key(int vkCode) {
    script::KeyPress(vkCode);
    Frame();
  }
};

TEST_F(TextBoxTest, TakesOneTypedCharacterPerFrame) {
  auto box = TTextBox::Create(u"", 0, 1, 0, 0);
  script::TypeText("abc");
  Frame();
  EXPECT_EQ(Step(*box), u"a");
  EXPECT_EQ(Step(*box), u"ab");
  EXPECT_EQ(Step(*box), u"abc");
  EXPECT_EQ(Step(*box), u"abc");
  EXPECT_EQ(box->length, 3);
  EXPECT_EQ(box->cursor, 3);
}

struct CharCase {
  const char* name;
  int digitsOnly;
  const char* typed;  // UTF-8, as the keyboard delivers it
  String kept;
};

class TextBoxCharsTest : public TextBoxTest, public testing::WithParamInterface<CharCase> {};

TEST_P(TextBoxCharsTest, KeepsOnlyAcceptedCharacters) {
  const CharCase& c = GetParam();
  auto box = TTextBox::Create(u"", 0, 1, c.digitsOnly, 0);
  EXPECT_EQ(TypeAll(*box, c.typed), c.kept);
}

// The parameter's name becomes part of the test name, so it must be unique and hold only letters,
// digits or underscores. The last literal is split before the 7 because a hex escape takes in as
// many hex digits as follow it.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TextBoxCharsTest,
    testing::Values(CharCase{"DigitsAndFullStops", 1, "192.168.0.1", u"192.168.0.1"},
                    CharCase{"DigitsBoxDropsLettersAndSpaces", 1, "1a 2b", u"12"},
                    CharCase{"AnyBoxTakesPrintableText", 0, "Kim Lee.", u"Kim Lee."},
                    CharCase{"AnyBoxTakesLatin1Letters", 0, "Jos\xC3\xA9", u"Jos\u00E9"},
                    // Above the accepted range whole characters are dropped,
                    // never pieces of their UTF-8 bytes.
                    CharCase{"EuroSignDroppedWhole", 0, "5\xE2\x82\xAC!", u"5!"},
                    CharCase{"EmojiDroppedWhole", 0, "a\xF0\x9F\x98\x80z", u"az"},
                    CharCase{"DigitsBoxDropsLatin1", 1, "\xC3\xA9" "7", u"7"}),
    [](const testing::TestParamInfo<CharCase>& info) { return info.param.name; });

TEST_F(TextBoxTest, LengthLimitDropsTheTwelfthCharacter) {
  auto box = TTextBox::Create(u"", 11, 1, 0, 0);
  EXPECT_EQ(TypeAll(*box, "ABCDEFGHIJKL"), u"ABCDEFGHIJK");
  // The initial text is taken whole even beyond the limit.
  auto longer = TTextBox::Create(u"ABCDEFGHIJKLMN", 11, 1, 0, 0);
  EXPECT_EQ(longer->length, 14);
  // With 14 characters the box is already past its limit of 11, so typing adds nothing, but the
  // surplus is not cut off either.
  EXPECT_EQ(TypeAll(*longer, "x"), u"ABCDEFGHIJKLMN");
}

TEST_F(TextBoxTest, WidthLimitDropsWhatWouldNotFit) {
  // The inset counts on both sides, so exactly three W's fit: a text as wide as the free space is
  // accepted, and the fourth W is dropped.
  const int w = 2 * kInset + TextWidthPx(u"WWW");
  auto box = TTextBox::Create(u"", 0, 1, 0, 0);
  EXPECT_EQ(TypeAll(*box, "WWWW", w), u"WWW");
  EXPECT_LE(TextWidthPx(box->Text()), w - 2 * kInset);
}

// The caret starts behind the initial text, at 4. Two Lefts make it ab|cd, X gives abX|cd, Delete
// removes the c after the caret and Backspace the X before it, leaving ab|d with the caret at 2.
TEST_F(TextBoxTest, EditsAtTheCaret) {
  auto box = TTextBox::Create(u"abcd", 0, 1, 0, 0);
  Key(vk::Left);
  Step(*box);
  Key(vk::Left);
  Step(*box);
  EXPECT_EQ(box->textBefore, u"ab");
  EXPECT_EQ(box->textAfter, u"cd");
  EXPECT_EQ(TypeAll(*box, "X"), u"abXcd");
  Key(vk::Delete);
  EXPECT_EQ(Step(*box), u"abXd");
  Key(vk::Backspace);
  EXPECT_EQ(Step(*box), u"abd");
  EXPECT_EQ(box->cursor, 2);
  EXPECT_EQ(box->length, 3);
  Key(vk::Right);
  Step(*box);
  Key(vk::Right);  // already at the end
  Step(*box);
  EXPECT_EQ(box->cursor, 3);
  EXPECT_EQ(box->textAfter, u"");
}

// Both presses arrive in the same frame. From ab|cd the first update removes b, and the Delete
// press must survive until the second update, which removes c.
TEST_F(TextBoxTest, OneEditingKeyActsPerFrame) {
  auto box = TTextBox::Create(u"abcd", 0, 1, 0, 0);
  box->MoveCursor(-2);
  script::KeyPress(vk::Backspace);
  script::KeyPress(vk::Delete);
  Frame();
  EXPECT_EQ(Step(*box), u"acd");  // Backspace acts, Delete waits
  EXPECT_EQ(Step(*box), u"ad");
}

// With the caret at 0 Backspace has nothing to remove. It must not hold up Delete, and its press
// must not linger and delete something in a later frame.
TEST_F(TextBoxTest, KeyThatCannotActIsStillUsedUp) {
  auto box = TTextBox::Create(u"ab", 0, 1, 0, 0);
  box->MoveCursor(-2);
  script::KeyPress(vk::Backspace);  // nothing left of the caret
  script::KeyPress(vk::Delete);
  Frame();
  EXPECT_EQ(Step(*box), u"b");  // the Backspace press is read, then Delete acts
  EXPECT_EQ(platform::KeyHit(vk::Backspace), 0);
}

// The two boxes differ in the last argument of Create: with 1 the box stays active after Enter.
// Only one box is updated after each press, so neither can take the other's Enter.
TEST_F(TextBoxTest, EnterReportsAndDropsFocusUnlessKept) {
  auto name = TTextBox::Create(u"Kim", 11, 1, 0, 0);
  auto chat = TTextBox::Create(u"hi", 0, 1, 0, 1);
  Key(vk::Enter);
  Step(*name);
  EXPECT_EQ(name->WasEntered(), 1);
  EXPECT_EQ(name->IsActive(), 0);
  Step(*name);
  EXPECT_EQ(name->WasEntered(), 0);  // reported for one update only

  Key(vk::Enter);
  Step(*chat);
  EXPECT_EQ(chat->WasEntered(), 1);
  EXPECT_EQ(chat->IsActive(), 1);
}

// Left on the emptied box must leave the caret at 0. A position left over from "old" would put the
// new letters, or the split into textBefore and textAfter, in the wrong place.
TEST_F(TextBoxTest, ClearPutsTheCaretAtTheStart) {
  auto box = TTextBox::Create(u"old", 0, 1, 0, 1);
  box->Clear();
  Key(vk::Left);
  Step(*box);
  EXPECT_EQ(box->cursor, 0);
  EXPECT_EQ(TypeAll(*box, "ab"), u"ab");
  Key(vk::Left);
  Step(*box);
  EXPECT_EQ(box->textBefore, u"a");
  EXPECT_EQ(box->textAfter, u"b");
}

struct ClickCase {
  int px, py;
  int activeAfter;
};

class TextBoxClickTest : public TextBoxTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(TextBoxClickTest, ClickInsideTheClosedRectangleTakesFocus) {
  const ClickCase& c = GetParam();
  auto box = TTextBox::Create(u"", 0, 0, 0, 0);
  script::Click(1, c.px, c.py);
  Frame();
  Step(*box);
  EXPECT_EQ(box->IsActive(), c.activeAfter);
}

// The far edges belong to the box: x runs from 100 to 500 and y from 100 to 130, both ends
// included. So (500, 130) takes focus, while x = 501, y = 131 and x = 99 do not.
INSTANTIATE_TEST_SUITE_P(
    Edges, TextBoxClickTest,
    testing::Values(ClickCase{kX + 10, kY + 10, 1}, ClickCase{kX, kY, 1},
                    ClickCase{kX + kW, kY + kH, 1}, ClickCase{kX + kW + 1, kY + 5, 0},
                    ClickCase{kX + 5, kY + kH + 1, 0}, ClickCase{kX - 1, kY + 5, 0}));

TEST_F(TextBoxTest, ClickElsewhereDropsFocusOnlyWithoutKeepFocus) {
  auto name = TTextBox::Create(u"", 0, 1, 0, 0);
  auto chat = TTextBox::Create(u"", 0, 1, 0, 1);
  script::Click(1, 900, 700);
  Frame();
  // Update is called directly because Step would end the frame between the two boxes, and both
  // have to see the same click.
  name->Update(kX, kY, kW, kH, kInset);
  chat->Update(kX, kY, kW, kH, kInset);
  EXPECT_EQ(name->IsActive(), 0);
  EXPECT_EQ(chat->IsActive(), 1);
}

// The text and the Enter press are delivered while the box is inactive. Without the flush in
// SetActive, the next update would take the x and report Enter.
TEST_F(TextBoxTest, ActivatingThrowsAwayPendingInput) {
  auto box = TTextBox::Create(u"", 0, 0, 0, 0);
  script::TypeText("xyz");
  script::KeyPress(vk::Enter);
  Frame();
  box->SetActive(1);
  Step(*box);
  EXPECT_EQ(box->Text(), u"");
  EXPECT_EQ(box->WasEntered(), 0);
  // An inactive box takes nothing either.
  auto idle = TTextBox::Create(u"", 0, 0, 0, 0);
  EXPECT_EQ(TypeAll(*idle, "q"), u"");
}

// The caret changes only after more than 500 ms: at exactly 500 it still shows, one millisecond
// later it is hidden. The typed k brings it back with no clock advance, so typing itself shows it.
TEST_F(TextBoxTest, CaretBlinksEveryHalfSecondAndShowsAfterTyping) {
  auto box = TTextBox::Create(u"", 0, 0, 0, 0);
  box->SetActive(1);
  EXPECT_EQ(box->caretShown, 1);
  platform::AdvanceClock(500);
  Step(*box);
  EXPECT_EQ(box->caretShown, 1);
  platform::AdvanceClock(1);
  Step(*box);
  EXPECT_EQ(box->caretShown, 0);
  platform::AdvanceClock(501);
  Step(*box);
  EXPECT_EQ(box->caretShown, 1);
  platform::AdvanceClock(501);
  Step(*box);
  EXPECT_EQ(box->caretShown, 0);
  script::TypeText("k");
  Frame();
  Step(*box);
  EXPECT_EQ(box->caretShown, 1);
}

TEST_F(TextBoxTest, DrawsTextAndCaretInTheCurrentColour) {
  auto box = TTextBox::Create(u"Hi", 0, 1, 0, 0);
  Clear();
  platform::SetColor(255, 255, 255);
  box->Update(kX, kY, kW, kH, 0);
  const widgetkit::Pixels px;
  // With an inset of 0 the text begins at kX, and the caret stands one pixel beyond the text's
  // width. It is two pixels wide and ends above the box's bottom row.
  const int caretX = kX + TextWidthPx(u"Hi") + 1;
  EXPECT_EQ(px.At(caretX, kY + kH / 2), (widgetkit::Rgb{255, 255, 255}));
  EXPECT_EQ(px.At(caretX + 1, kY + 1), (widgetkit::Rgb{255, 255, 255}));
  EXPECT_EQ(px.At(caretX + 2, kY + kH / 2), (widgetkit::Rgb{0, 0, 0}));
  EXPECT_EQ(px.At(caretX, kY + kH - 1), (widgetkit::Rgb{0, 0, 0}));
  const auto text = px.Unlike({}, kX, kY, caretX - 1, kY + kH);
  ASSERT_FALSE(text.Empty());
  EXPECT_GE(text.left, kX);
  EXPECT_LE(text.right, caretX - 1);
}

}  // namespace
