/*
 * Follows one tip at a time through text and startTime, which all offered areas share. Offer notes
 * which tip the pointer is on and when that began, and calls DrawBox once the delay is over. The
 * count of areas hit, reset by the first pass and read by the last, tells when the pointer has
 * left them all.
 */
#include "shell/ToolTip.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/Utils.h"

void TToolTip::SetDelay(int ms) { delay = ms; }

void TToolTip::SetBackground(int r, int g, int b) { backgroundColour = {r, g, b}; }

void TToolTip::SetTextColour(int r, int g, int b, int newBorderWidth) {
  textColour = {r, g, b};
  borderWidth = newBorderWidth;
}

void TToolTip::SetBorderColour(int r, int g, int b) { borderColour = {r, g, b}; }

void TToolTip::SetStyle(platform::ImageFont* newFont, float newBoxAlpha, int newInset) {
  font = newFont;
  boxAlpha = newBoxAlpha;
  inset = newInset;
}

void TToolTip::Offer(const String& tip, int x, int y, int w, int h, int pass) {
  if (delay == 0 || tip.empty()) return;
  if (pass == 1) count = 0;
  if (gMouse && gMouse->IsInRect(x, y, w, h)) {
    ++count;
    const int now = platform::Millisecs();
    // A different tip restarts the wait, so moving to a neighbouring area does not show its help
    // at once. With a delay of 1000, a tip first met at 5000 is drawn from 6001 on.
    if (tip != text) {
      text = tip;
      startTime = now;
    } else if (static_cast<int>(static_cast<unsigned>(now) - static_cast<unsigned>(startTime)) >
               delay) {
      DrawBox(tip, x, y);
    }
  }
  // Forgetting the text makes a return to the same area wait the full delay again.
  if (pass == 2 && count == 0) text.clear();
}

namespace {

void SetColour(const TColour& c) { platform::SetColor(c.r, c.g, c.b); }

}  // namespace

// Screens call this in the middle of their own drawing, so alpha, colour and font are saved here
// and put back by the end. The tip's font is selected before the text is measured.
void TToolTip::DrawBox(const String& tip, int x, int y) {
  const float alpha = platform::GetAlpha();
  platform::ImageFont* oldFont = platform::CurrentImageFont();
  int r, g, b;
  platform::GetColor(r, g, b);
  platform::SetImageFont(font);

  // A text 100 pixels wide with inset 2 and border 1 gives a box 106 wide.
  const int bw = TextWidthPx(tip) + 2 * inset + 2 * borderWidth;
  const int bh = LineHeightPx() + 2 * inset + 2 * borderWidth - 1;
  const int bx = KeepInside(x, bw, inset, platform::kSceneWidth);
  // The box goes just above the area, and near the top edge it is pushed down: y 10 with a height
  // of 21 gives -12, which becomes the inset, 2.
  const int by = KeepInside(y - (bh + 1), bh, inset, platform::kSceneHeight);

  SetColour(borderColour);
  const float l = static_cast<float>(bx), t = static_cast<float>(by);
  const float rt = static_cast<float>(bx + bw), bt = static_cast<float>(by + bh);
  platform::DrawLine(l, t, rt, t);
  platform::DrawLine(rt, t, rt, bt);
  platform::DrawLine(rt, bt, l, bt);
  platform::DrawLine(l, bt, l, t);

  platform::SetAlpha(boxAlpha);
  SetColour(backgroundColour);
  platform::DrawRect(static_cast<float>(bx + borderWidth), static_cast<float>(by + borderWidth),
                     static_cast<float>(bw - borderWidth), static_cast<float>(bh - borderWidth));

  platform::SetAlpha(alpha);
  SetColour(textColour);
  platform::DrawText(tip, static_cast<float>(bx + borderWidth + inset),
                     static_cast<float>(by + borderWidth + inset));
  platform::SetColor(r, g, b);
  platform::SetImageFont(oldFont);
}
