// The message panel: a background image with word-wrapped black text that the
// player can drag around the screen. Its owner draws the panel's buttons at
// offsets from x and y, so they follow the panel.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/Strings.h"

class TDialogue {
 public:
  // Wraps the text at once; the text of a panel never changes afterwards.
  static std::unique_ptr<TDialogue> Create(int x, int y, int margin, platform::ImagePtr image,
                                           platform::ImageFont* font, const String& text,
                                           float fade);

  void WrapText();
  // Keeps the press that opened the panel from dragging it: no drag starts
  // until the left button has been seen up once.
  void HoldDragUntilRelease();
  // Once per frame while shown: the drag, then the image and the lines at the
  // current alpha minus the panel's fade.
  void Draw();

  int LineCount() const { return static_cast<int>(lines.size()) - 1; }

  platform::ImagePtr image;
  platform::ImageFont* font = nullptr;
  int x = 0;
  int y = 0;
  int margin = 0;
  int textWidth = 0;
  float fade = 0.0f;
  String text;
  // Entries 1..count hold the lines; entry 0 stays empty.
  std::vector<String> lines;
  int lineHeight = 0;
  int dragX = -1;
  int dragY = -1;
  int mouseReleased = 1;

 private:
  void DragStep();
};

// Wraps text into lines no wider than maxWidth as measured by width. The two
// characters backslash and n force a break; otherwise a line breaks after its
// last space, full stop or comma that fits, or, in a run with none of those,
// after its last character that fits. Always at least one line.
std::vector<String> WrapLines(const String& text, int maxWidth,
                              const std::function<int(const String&)>& width);
