/*
 * Drives a movable text panel with a scripted pointer and checks its wrapping, its dragging and
 * the pixels and platform state its drawing leaves. Scripted input reaches the panel in two steps:
 * Frame() samples it, then the next Draw() acts on it, and the fixture's helpers keep that order.
 * The panels are 300 by 150 images placed at (100, 100) with a border of 10, so coordinates in the
 * tests follow from those numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Strings.h"
#include "shell/Constants.h"
#include "shell/Dialogue.h"
#include "tests/shell/WidgetTestKit.h"

namespace {

namespace script = platform::script;
using widgetkit::Pixels;
using widgetkit::Rgb;

constexpr int kPanelW = 300, kPanelH = 150;

platform::ImagePtr PanelImage() {
  // Each byte is 255, which gives an opaque white panel that can be grabbed anywhere on its image.
  return platform::Image::FromPixels(kPanelW, kPanelH,
                                     std::vector<uint8_t>(kPanelW * kPanelH * 4, 255), false);
}

class DialogueTest : public widgetkit::WidgetTest {
 protected:
  std::unique_ptr<TDialogue> Panel(const String& text = u"Drag me.") {
    return TDialogue::Create(100, 100, 10, PanelImage(), gGameText->Font(1), text, 0.2f);
  }
  // The owner's frame: the panel draws, then the frame ends.
  void Step(TDialogue& panel) {
    panel.Draw();
    Frame();
  }
  void Move(TDialogue& panel, int x, int y) {
    script::MouseMove(x, y);
    // This Frame() samples the scripted move before Step() draws; without it the panel would still
    // act on the old position.
    Frame();
    Step(panel);
  }
  void Button(TDialogue& panel, bool down) {
    script::MouseButton(1, down);
    Frame();
    Step(panel);
  }
};

std::vector<String> Words(const String& text) {
  std::vector<String> words;
  String word;
  // The added space flushes the last word. Runs of spaces give no empty words, because an empty
  // word is not stored.
  for (char16_t c : text + u" ") {
    if (c == u' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

TEST_F(DialogueTest, WrapsASystemTextWithinThePanel) {
  const String& text = gNewTileTips[TileKelvara];
  auto panel = Panel(text);
  gGameText->UseFont(0);
  EXPECT_EQ(panel->textWidth, kPanelW - 2 * 10 - 1);
  EXPECT_EQ(platform::CurrentImageFont(), gGameText->Font(0));  // font given back
  // The measuring helpers use the current font, so the panel's own font must be set before heights
  // and widths are compared.
  platform::SetImageFont(gGameText->Font(1));
  EXPECT_EQ(panel->lineHeight, LineHeightPx());
  ASSERT_GT(panel->LineCount(), 4);
  // Lines count from 1 and entry 0 stays empty, which is why the loops below run up to and
  // including LineCount().
  EXPECT_EQ(panel->lines[0], u"");
  String joined;
  for (int i = 1; i <= panel->LineCount(); ++i) {
    const String& line = panel->lines[i];
    // A full stop or comma may cross the width; nothing else does.
    const bool endsInMark = !line.empty() && (line.back() == u'.' || line.back() == u',');
    const String body = endsInMark ? line.substr(0, line.size() - 1) : line;
    EXPECT_LE(TextWidthPx(body), panel->textWidth) << platform::ToUtf8(line);
    joined += line + u" ";
  }
  // Every word arrives, in order; the markers are gone and leave empty lines.
  String unmarked = text;
  // A marker is two characters, a backslash and an n. The first becomes a space and the second is
  // erased, so words on either side stay apart.
  for (size_t at; (at = unmarked.find(u"\\n")) != String::npos;) {
    unmarked[at] = u' ';
    unmarked.erase(at + 1, 1);
  }
  // Words are compared rather than whole strings, since wrapping may drop or add spaces at the
  // line ends.
  EXPECT_EQ(Words(joined), Words(unmarked));
  int empty = 0;
  for (int i = 1; i <= panel->LineCount(); ++i) empty += panel->lines[i].empty() ? 1 : 0;
  EXPECT_EQ(empty, 2);  // one per pair of markers
}

TEST_F(DialogueTest, TwoHundredCharacterWordIsBrokenToFit) {
  auto panel = Panel(String(200, u'M'));
  platform::SetImageFont(gGameText->Font(1));
  ASSERT_GT(panel->LineCount(), 1);
  String joined;
  for (int i = 1; i <= panel->LineCount(); ++i) {
    EXPECT_LE(TextWidthPx(panel->lines[i]), panel->textWidth);
    // An empty line here would mean that the word was first moved down whole before being cut.
    EXPECT_FALSE(panel->lines[i].empty());
    joined += panel->lines[i];
  }
  EXPECT_EQ(joined, String(200, u'M'));
}

// The grab lies 50 pixels right of and below the panel's corner, and that offset is kept. A
// pointer at (200, 180) puts the panel at (150, 130); one at x 1023 would put it at 973, which is
// limited to 1024 - 300 = 724.
struct DragCase {
  const char* name;
  int toX, toY;  // the pointer, having grabbed the panel at (150, 150)
  int x, y;      // where the panel ends up
};

class DialogueDragTest : public DialogueTest, public testing::WithParamInterface<DragCase> {};

TEST_P(DialogueDragTest, FollowsThePointerAndStaysOnScreen) {
  const DragCase& c = GetParam();
  auto panel = Panel();
  script::MouseMove(150, 150);
  Button(*panel, true);
  // dragX takes the pointer's x when the panel is grabbed and is -1 while no drag is going on.
  EXPECT_EQ(panel->dragX, 150);
  Move(*panel, c.toX, c.toY);
  EXPECT_EQ(panel->x, c.x);
  EXPECT_EQ(panel->y, c.y);
  Button(*panel, false);
  EXPECT_EQ(panel->dragX, -1);
  Move(*panel, c.toX + 20, c.toY + 20);  // released: the panel stays
  EXPECT_EQ(panel->x, c.x);
  EXPECT_EQ(panel->y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, DialogueDragTest,
    testing::Values(DragCase{"Within", 200, 180, 150, 130}, DragCase{"Left", 0, 150, 0, 100},
                    DragCase{"Top", 150, 0, 100, 0},
                    DragCase{"Right", 1023, 150, 1024 - kPanelW, 100},
                    DragCase{"Bottom", 150, 767, 100, 768 - kPanelH},
                    DragCase{"Corner", 1023, 767, 1024 - kPanelW, 768 - kPanelH}),
    [](const testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST_F(DialogueTest, TheOpeningPressCannotDragIt) {
  script::MouseMove(150, 150);
  script::MouseButton(1, true);
  Frame();
  auto panel = Panel();
  // Must come before the first Draw(), because a button already held over the panel would
  // otherwise start a drag.
  panel->HoldDragUntilRelease();
  Step(*panel);
  Move(*panel, 250, 200);
  EXPECT_EQ(panel->x, 100);
  Button(*panel, false);
  EXPECT_EQ(panel->mouseReleased, 1);
  Button(*panel, true);
  Move(*panel, 300, 200);
  // The second press grabs at x 250, so moving to 300 shifts the panel by 50, from 100 to 150.
  EXPECT_EQ(panel->x, 150);
}

TEST_F(DialogueTest, ButtonHeldOutsideThenMovedOntoThePanelDrags) {
  auto panel = Panel();
  script::MouseMove(20, 20);
  Button(*panel, true);
  EXPECT_EQ(panel->dragX, -1);
  // A held button is enough to grab; no new press is needed. The jump onto the panel only starts
  // the drag, and the next 20 pixels are the first to move it.
  Move(*panel, 150, 150);
  EXPECT_EQ(panel->dragX, 150);
  Move(*panel, 170, 150);
  EXPECT_EQ(panel->x, 120);
}

TEST_F(DialogueTest, TransparentPixelsOfTheImageDoNotGrab) {
  std::vector<uint8_t> rgba(kPanelW * kPanelH * 4, 255);
  for (int y = 0; y < kPanelH; ++y)
    for (int x = 0; x < 20; ++x) rgba[(y * kPanelW + x) * 4 + 3] = 0;  // clear left strip
  auto panel = TDialogue::Create(100, 100, 10,
                                 platform::Image::FromPixels(kPanelW, kPanelH, rgba, true),
                                 gGameText->Font(1), u"x", 0.2f);
  // x 105 is column 5 of the image, inside the clear strip of 20 columns.
  script::MouseMove(105, 150);
  Button(*panel, true);
  EXPECT_EQ(panel->dragX, -1);
}

TEST_F(DialogueTest, DrawsAtItsFadeBelowTheCurrentAlpha) {
  auto panel = Panel(u"WWWW");
  // Parks the pointer away from the panel, which ends at (400, 250).
  MoveTo(900, 700);
  Clear();
  platform::SetAlpha(1.0f);
  gGameText->UseFont(0);
  panel->Draw();
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f);
  EXPECT_EQ(platform::CurrentImageFont(), gGameText->Font(0));
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ((Rgb{r, g, b}), (Rgb{255, 255, 255}));
  const Pixels px;
  // Near the bottom right corner there is no text, so this is the bare panel: 255 * (1 - 0.2) =
  // 204.
  EXPECT_NEAR(px.At(100 + kPanelW - 2, 100 + kPanelH - 2).r, 204, 2);
  // The text in black at the same alpha, over the panel's 204: 41.
  const int darkest = [&] {
    // The text starts at (110, 110), inside the border. Glyph edges are blended, so only the
    // darkest pixel shows the full text alpha: 204 * 0.2 is about 41.
    int m = 255;
    for (int y = 110; y < 130; ++y)
      for (int x = 110; x < 160; ++x) m = std::min(m, px.At(x, y).r);
    return m;
  }();
  EXPECT_NEAR(darkest, 41, 3);
}

}  // namespace
