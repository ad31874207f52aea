#include "shell/Dialogue.h"

#include <utility>

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/Utils.h"

namespace {

bool IsBreakChar(char16_t c) { return c == u' ' || c == u'.' || c == u','; }

// Characters first..last, 1-based and inclusive; empty when last < first.
String Slice(const String& text, int first, int last) {
  if (last < first) return String();
  return text.substr(first - 1, last - first + 1);
}

// Where a line that overflows at pos breaks: after its last space, full stop
// or comma; in a run with none, after the last character that still fits (at
// least one character, so every line makes progress).
int BreakPosition(const String& text, int start, int pos, int maxWidth,
                  const std::function<int(const String&)>& width) {
  for (int p = pos; p >= start; --p) {
    if (IsBreakChar(text[p - 1])) return p;
  }
  int fit = pos - 1;
  while (fit > start && width(Slice(text, start, fit)) > maxWidth) --fit;
  return fit < start ? start : fit;
}

}  // namespace

std::vector<String> WrapLines(const String& text, int maxWidth,
                              const std::function<int(const String&)>& width) {
  std::vector<String> out;
  const int n = static_cast<int>(text.size());
  int start = 1, pos = 1;
  char16_t prev = 0;
  do {
    const char16_t cur = pos <= n ? text[pos - 1] : 0;
    int brk = 0;
    if (width(Slice(text, start, pos)) > maxWidth) {
      pos = BreakPosition(text, start, pos, maxWidth, width);
      brk = 2;
    }
    const bool marker = brk == 0 && prev == u'\\' && cur == u'n';
    if (marker || brk == 2 || pos >= n) {
      // A marker that closes the text ends its line like any other marker
      // instead of showing up as the two characters.
      if (pos >= n && !marker) {
        pos = n;
        brk = 2;
      }
      out.push_back(platform::TrimControls(Slice(text, start, pos - 2 + brk)));
      start = pos + 1;
      pos = start;
    } else {
      ++pos;
    }
    prev = cur;
  } while (pos <= n);
  return out;
}

std::unique_ptr<TDialogue> TDialogue::Create(int x, int y, int margin, platform::ImagePtr image,
                                             platform::ImageFont* font, const String& text,
                                             float fade) {
  auto panel = std::make_unique<TDialogue>();
  panel->x = x;
  panel->y = y;
  panel->margin = margin;
  panel->image = std::move(image);
  panel->font = font;
  panel->text = text;
  panel->fade = fade;
  panel->WrapText();
  return panel;
}

void TDialogue::WrapText() {
  platform::ImageFont* oldFont = platform::CurrentImageFont();
  platform::SetImageFont(font);
  textWidth = (image ? image->Width() : 0) - 2 * margin - 1;
  lineHeight = LineHeightPx();
  lines.assign(1, String());
  for (String& line : WrapLines(text, textWidth, TextWidthPx)) lines.push_back(std::move(line));
  platform::SetImageFont(oldFont);
}

void TDialogue::HoldDragUntilRelease() { mouseReleased = 0; }

namespace {

// One axis of the drag: follows the pointer, then keeps the panel on screen.
void FollowPointer(int& edge, int& anchor, int pointer, int size, int screen) {
  if (anchor < 0 || pointer == anchor) return;
  edge = KeepInside(edge + pointer - anchor, size, 0, screen);
  anchor = pointer;
}

}  // namespace

void TDialogue::DragStep() {
  const bool down = platform::MouseDown(1);
  if (!mouseReleased) {
    if (!down) mouseReleased = 1;
    return;
  }
  const int w = image ? image->Width() : 0;
  const int h = image ? image->Height() : 0;
  FollowPointer(x, dragX, platform::MouseX(), w, platform::kSceneWidth);
  FollowPointer(y, dragY, platform::MouseY(), h, platform::kSceneHeight);
  if (!down) {
    dragX = dragY = -1;
  } else if (dragX == -1 && image && gMouse && gMouse->IsOverImage(*image, x, y, 0)) {
    dragX = platform::MouseX();
    dragY = platform::MouseY();
  }
}

void TDialogue::Draw() {
  platform::ImageFont* oldFont = platform::CurrentImageFont();
  const float alpha = platform::GetAlpha();
  platform::SetImageFont(font);
  platform::SetAlpha(alpha - fade);
  DragStep();
  if (image) platform::DrawImage(*image, static_cast<float>(x), static_cast<float>(y), 0);
  platform::SetColor(0, 0, 0);
  for (int i = 1; i <= LineCount(); ++i) {
    platform::DrawText(lines[i], static_cast<float>(x + margin),
                       static_cast<float>(y + margin + (i - 1) * lineHeight));
  }
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(alpha);
  platform::SetImageFont(oldFont);
}
