// The widgets inside the real program: the frame loop fades the screens and
// samples the pointer, and a stand-in screen (run at every presented frame)
// shows a button, a tool tip area, a message panel and a text box in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "shell/Dialogue.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/System.h"
#include "shell/TextBox.h"
#include "shell/ToolTip.h"
#include "tests/support/Harness.h"

namespace {

namespace script = platform::script;

// The brightest red of a rectangle of the frame drawn so far.
int Brightest(int x, int y, int w, int h) {
  const auto rgba = platform::ReadPixels(x, y, w, h);
  int m = 0;
  for (size_t i = 0; i < rgba.size(); i += 4) m = std::max<int>(m, rgba[i]);
  return m;
}

struct ButtonFrame {
  float fade;
  int pressed;
  int result;
};

// What the stand-in screen saw, phase by phase.
struct Seen {
  std::vector<ButtonFrame> duringFade;
  int hoverResult = 99, hoverBrightest = 0, restBrightest = 0;
  int leftResult = 0, rightResult = 0;
  int pointerInAreaAt = -1, tipFirstShownAt = -1, lastHiddenAt = -1;
  int panelW = 0, panelH = 0, panelX = -1, panelY = -1, panelXAfterRelease = -1;
  std::vector<String> typed;
};

class Screen {
 public:
  explicit Screen(Seen& seen) : seen_(seen) {}

  void operator()(int frame) {
    // The stand-in screen is dark, as the game's screens are, so that the
    // widgets' shades can be read.
    if (gSystem->screen == ScreenCredits) platform::SetClearColor(0, 0, 0);
    const int t = frame - phaseStart_;
    switch (phase_) {
      case 0: return Start(frame, t);
      case 1: return ClickDuringFade(frame);
      case 2: return HoverAndClick(frame, t);
      case 3: return ToolTip(frame, t);
      case 4: return Panel(frame, t);
      case 5: return TextBox(frame, t);
      default: gSystem->quit = 1;
    }
  }

 private:
  static constexpr int kButtonY = 100;
  static constexpr const char16_t* kLabel = u"PLAY AGAIN";

  // The next phase begins with the next frame, at t = 0.
  void Next(int frame) {
    ++phase_;
    phaseStart_ = frame + 1;
  }
  int DrawButton() {
    gGameText->UseFont(0);
    return gGameText->Button(kLabel, 512, kButtonY, 1, 1);
  }
  int ButtonLeft() const { return 512 - TextWidthPx(kLabel) / 2; }

  void Start(int frame, int t) {
    if (t == 5) {
      gSystem->ChangeScreen(ScreenCredits);
      Next(frame);
    }
  }

  // The fade-in after the screen change: a click on the button must not count.
  void ClickDuringFade(int frame) {
    if (gSystem->screen != ScreenCredits) return;
    const int result = DrawButton();
    if (clickedAt_ >= 0) {
      seen_.duringFade.push_back({gSystem->fadeLevel, gMouse->pressed[1], result});
      if (gSystem->fadeLevel == 0.0f) Next(frame);
      return;
    }
    if (gSystem->fadeSpeed < 0 && gSystem->fadeLevel < 0.6f) {
      script::Click(1, ButtonLeft() + 5, kButtonY + 5);
      clickedAt_ = frame;
    }
  }

  void HoverAndClick(int frame, int t) {
    gGameText->UseFont(0);
    const int w = TextWidthPx(kLabel), h = LineHeightPx();
    // Hovered, the pointer rests at the label's left end, so its image stays
    // out of the right half, where the text's shade is read.
    auto rightHalf = [&] { return Brightest(ButtonLeft() + w / 2, kButtonY, w / 2, h); };
    if (t == 0) script::MouseMove(900, 500);
    if (t == 2) {
      DrawButton();
      seen_.restBrightest = rightHalf();
    }
    if (t == 3) script::MouseMove(ButtonLeft() + 2, kButtonY + 3);
    if (t == 5) {
      seen_.hoverResult = DrawButton();
      seen_.hoverBrightest = rightHalf();
      script::Click(1, ButtonLeft() + 2, kButtonY + 3);
    }
    if (t == 6) {
      seen_.leftResult = DrawButton();
      script::Click(2, ButtonLeft() + 2, kButtonY + 3);
    }
    if (t == 7) {
      seen_.rightResult = DrawButton();
      Next(frame);
    }
  }

  void ToolTip(int frame, int t) {
    constexpr int ax = 800, ay = 650, aw = 100, ah = 30;
    if (t == 0) gToolTip->SetDelay(1000);
    if (t == 1) script::MouseMove(ax + 50, ay + 10);
    if (t >= 2) {
      if (seen_.pointerInAreaAt < 0 && gMouse->IsInRect(ax, ay, aw, ah)) {
        seen_.pointerInAreaAt = platform::Millisecs();
      }
      // The box's area above the offered one, before and after the offer.
      const int before = Brightest(ax, ay - 40, 200, 39);
      gToolTip->Offer(u"Opens the help pages", ax, ay, aw, ah, 2);
      const bool shown = Brightest(ax, ay - 40, 200, 39) > before;
      if (shown && seen_.tipFirstShownAt < 0) seen_.tipFirstShownAt = platform::Millisecs();
      if (!shown && seen_.tipFirstShownAt < 0) seen_.lastHiddenAt = platform::Millisecs();
    }
    if (t == 90) Next(frame);
  }

  void Panel(int frame, int t) {
    if (t == 0) {
      platform::ImagePtr image = gGfx->dialogue;
      if (!image) {
        image = platform::Image::FromPixels(360, 200, std::vector<uint8_t>(360 * 200 * 4, 200),
                                            false);
      }
      panel_ = TDialogue::Create(300, 250, 10, image, gGameText->Font(1),
                                 u"Drag this panel to the corner.", 0.2f);
      seen_.panelW = image->Width();
      seen_.panelH = image->Height();
    }
    panel_->Draw();
    if (t == 1) script::MouseMove(320, 270);
    if (t == 2) script::MouseButton(1, true);
    if (t == 4) script::MouseMove(1020, 270);
    if (t == 6) script::MouseMove(1020, 766);
    if (t == 8) {
      seen_.panelX = panel_->x;
      seen_.panelY = panel_->y;
      script::MouseButton(1, false);
    }
    if (t == 10) script::MouseMove(600, 500);
    if (t == 12) {
      seen_.panelXAfterRelease = panel_->x;
      Next(frame);
    }
  }

  void TextBox(int frame, int t) {
    if (t == 0) box_ = TTextBox::Create(u"", 11, 1, 0, 0);
    gGameText->UseFont(0);
    const String text = box_->Update(100, 650, 300, 30, 4);
    if (t == 1) script::TypeText("Kelvara");
    if (t >= 2) seen_.typed.push_back(text);
    if (t == 10) Next(frame);
  }

  Seen& seen_;
  int phase_ = 0;
  int phaseStart_ = 0;
  int clickedAt_ = -1;
  std::unique_ptr<TDialogue> panel_;
  std::unique_ptr<TTextBox> box_;
};

TEST(WidgetsScenarioTest, WidgetsInTheRealFrameLoop) {
  harness::GameFolder folder;
  Seen seen;
  Screen screen(seen);
  EXPECT_EQ(harness::RunProgram(std::ref(screen), 15, 1200), 0);

  // A click while the screen fades in reaches the pointer but not the button.
  ASSERT_FALSE(seen.duringFade.empty());
  EXPECT_GT(seen.duringFade.front().fade, 0.0f);
  EXPECT_EQ(seen.duringFade.front().pressed, 1);
  for (const ButtonFrame& f : seen.duringFade) EXPECT_EQ(f.result, 0) << "fade " << f.fade;

  // Hovered: white text on black instead of black on white, and no result yet.
  EXPECT_EQ(seen.hoverResult, 0);
  EXPECT_GT(seen.hoverBrightest, 250);
  EXPECT_LT(seen.restBrightest, 245);  // only the half-alpha outline is light
  EXPECT_EQ(seen.leftResult, -1);
  EXPECT_EQ(seen.rightResult, 1);

  // The tip shows in the first frame more than a second after the pointer came.
  ASSERT_GE(seen.pointerInAreaAt, 0);
  ASSERT_GE(seen.tipFirstShownAt, 0);
  EXPECT_GT(seen.tipFirstShownAt - seen.pointerInAreaAt, 1000);
  EXPECT_LE(seen.lastHiddenAt - seen.pointerInAreaAt, 1000);
  EXPECT_LE(seen.tipFirstShownAt - seen.lastHiddenAt, 17);

  // Dragged past the corner, the panel stops with its edges on the screen's.
  EXPECT_EQ(seen.panelX, 1024 - seen.panelW);
  EXPECT_EQ(seen.panelY, 768 - seen.panelH);
  EXPECT_EQ(seen.panelXAfterRelease, seen.panelX);

  // One typed character per frame.
  const std::vector<String> expected = {u"K",      u"Ke",      u"Kel",     u"Kelv",   u"Kelva",
                                        u"Kelvar", u"Kelvara", u"Kelvara", u"Kelvara"};
  EXPECT_EQ(seen.typed, expected);
}

}  // namespace
