/*
 * Keeps a line of text as two strings split at the caret, so that typing and Backspace work on the
 * end of textBefore and Delete on the start of textAfter. Each Update handles a click first, then
 * the blink, one character and one editing key, and finally draws. The counters length and cursor
 * are kept by hand beside the strings, so code that changes one must change the other.
 */
#include "shell/TextBox.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"

namespace {
constexpr int kBlinkMs = 500;
constexpr int kFullStop = 46;
}  // namespace

// The caret starts behind the initial text. A box created active does not pass through SetActive,
// so no keys are flushed and the caret stays hidden until the first blink toggle.
std::unique_ptr<TTextBox> TTextBox::Create(const String& text, int maxLength, int active,
                                           int digitsOnly, int keepFocus) {
  auto box = std::make_unique<TTextBox>();
  box->textBefore = text;
  box->length = box->cursor = static_cast<int>(text.size());
  box->maxLength = maxLength;
  box->active = active;
  box->keepFocus = keepFocus;
  box->minChar = digitsOnly ? '0' : 32;
  box->maxChar = digitsOnly ? '9' : 255;
  return box;
}

// Joins the text and splits it again at the new caret: "abcd" with cursor 2 and delta 1 becomes
// "abc" and "d". Only the split is clamped to the text; cursor itself takes the raw sum.
void TTextBox::MoveCursor(int delta) {
  const String whole = Text();
  cursor += delta;
  const size_t split = cursor < 0 ? 0 : static_cast<size_t>(cursor);
  textBefore = whole.substr(0, split < whole.size() ? split : whole.size());
  textAfter = split < whole.size() ? whole.substr(split) : String();
  RestartBlink();
}

void TTextBox::RestartBlink() {
  blinkTime = platform::Millisecs();
  caretShown = 1;
}

void TTextBox::SetActive(int flag) {
  active = flag;
  if (flag) {
    RestartBlink();
    platform::FlushKeys();
  }
}

void TTextBox::Clear() {
  textBefore.clear();
  textAfter.clear();
  length = cursor = 0;
}

// A click first drops the focus and then gives it back if it fell inside, so clicking from one box
// to another moves it. A box with keepFocus ignores clicks altogether.
void TTextBox::TakeFocusFromClick(int x, int y, int w, int h) {
  if (!gMouse || !gMouse->pressed[1] || keepFocus) return;
  active = 0;
  // All four edges count as inside, unlike the buttons' half-open areas.
  const int px = platform::MouseX(), py = platform::MouseY();
  if (x <= px && px <= x + w && y <= py && py <= y + h) SetActive(1);
}

// A character that is refused still restarts the blink. The full stop, code 46, needs its own test
// because it lies below '0' (48). The whole text must also fit between the insets: with w 200 and
// inset 4 it may be 192 pixels wide.
void TTextBox::TypeCharacter(int w, int inset) {
  const int c = platform::GetChar();
  if (c == 0) return;
  RestartBlink();
  const bool accepted = (minChar <= c && c <= maxChar) || c == kFullStop;
  const bool roomLeft = maxLength == 0 || length < maxLength;
  if (!accepted || !roomLeft) return;
  const String withChar = textBefore + static_cast<char16_t>(c);
  if (TextWidthPx(withChar + textAfter) > w - 2 * inset) return;
  textBefore = withChar;
  ++length;
  ++cursor;
}

void TTextBox::EditingKey() {
  // The first key that acts ends the step; a key read but unable to act (Backspace at
  // the start) is still used up.
  if (platform::KeyHit(platform::vk::Backspace) && !textBefore.empty()) {
    textBefore.pop_back();
    --length;
    --cursor;
    RestartBlink();
    return;
  }
  if (platform::KeyHit(platform::vk::Delete) && !textAfter.empty()) {
    // The removed character stands behind the caret, so length shrinks but cursor stays.
    textAfter.erase(0, 1);
    --length;
    RestartBlink();
    return;
  }
  if (platform::KeyHit(platform::vk::Left) && cursor > 0) {
    MoveCursor(-1);
    return;
  }
  if (platform::KeyHit(platform::vk::Right) && cursor < length) {
    MoveCursor(1);
    return;
  }
  if (platform::KeyHit(platform::vk::Enter)) {
    if (!keepFocus) active = 0;
    // Update clears this flag at its start, so WasEntered reports Enter only until the next
    // Update.
    entered = 1;
  }
}

String TTextBox::Update(int x, int y, int w, int h, int inset) {
  entered = 0;
  TakeFocusFromClick(x, y, w, h);
  if (active) {
    const int now = platform::Millisecs();
    // The subtraction is unsigned so that a clock reading that wraps between the two times still
    // gives the true distance.
    if (static_cast<int>(static_cast<unsigned>(now) - static_cast<unsigned>(blinkTime)) >
        kBlinkMs) {
      blinkTime = now;
      caretShown = !caretShown;
    }
    TypeCharacter(w, inset);
    EditingKey();
    if (caretShown) {
      platform::DrawRect(static_cast<float>(x + TextWidthPx(textBefore) + 1),
                         static_cast<float>(y + 1), 2.0f, static_cast<float>(h - 2));
    }
  }
  const String whole = Text();
  platform::DrawText(whole, static_cast<float>(x + inset), static_cast<float>(y + inset));
  return whole;
}
