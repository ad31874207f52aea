// One-line text entry in immediate mode: the owner calls Update every frame with
// the box's rectangle, after drawing its frame and setting colour, alpha and font.
#pragma once
#include <memory>

#include "platform/Strings.h"

class TTextBox {
 public:
  // digitsOnly accepts 0..9, otherwise codes 32..255; the full stop is taken
  // in both modes. The initial text is kept whole even beyond maxLength.
  static std::unique_ptr<TTextBox> Create(const String& text, int maxLength, int active,
                                          int digitsOnly, int keepFocus);

  // Takes this frame's click, one typed character and one editing key, draws
  // the text and the caret, and returns the whole text.
  String Update(int x, int y, int w, int h, int inset);
  // Does not bound the caret; callers do.
  void MoveCursor(int delta);
  void RestartBlink();
  // Activating flushes every pending key press and typed character.
  void SetActive(int flag);
  void Clear();
  int IsActive() const { return active; }
  int WasEntered() const { return entered; }
  String Text() const { return textBefore + textAfter; }

  int maxLength = 0;  // 0: no limit
  int active = 0;
  int keepFocus = 0;
  String textBefore;
  String textAfter;
  int length = 0;
  int cursor = 0;
  int minChar = 0;
  int maxChar = 0;
  int caretShown = 0;
  int blinkTime = 0;
  int entered = 0;

 private:
  void TakeFocusFromClick(int x, int y, int w, int h);
  void TypeCharacter(int w, int inset);
  void EditingKey();
};
