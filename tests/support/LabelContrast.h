// What a screen writes and how well it reads: every line of text drawn in a
// frame, found through the drawing layer's text hook, with the pixels that
// lay under it before it was drawn, measured by WCAG's contrast ratio.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Strings.h"
#include "tests/support/Wcag.h"

namespace contrast {

struct DrawnText {
  String text;
  int x = 0, y = 0, w = 0, h = 0;  // where the text itself lies
  int r = 0, g = 0, b = 0;         // its colour
  float alpha = 0;
  bool outlined = false;               // a label: four outline copies and the text
  std::vector<std::uint8_t> behind;    // RGBA of the box (x, y, w, h) before any copy was drawn

  std::string Utf8() const;
  // The contrast between the text colour and the art that nine pixels in ten
  // behind the text reach at least.
  double Contrast() const;
  // Whether the box touches the rectangle.
  bool Overlaps(int rx, int ry, int rw, int rh) const;
};

// Records the text of whole frames from Listen on (the program's start resets
// the drawing layer's hooks, so a running script calls it). A frame ends at
// each call of FrameEnds, which the test makes at every present; Last() is
// the frame before.
class Recorder {
 public:
  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void Listen();
  void FrameEnds();
  const std::vector<DrawnText>& Last() const { return last_; }
  // The labels of the last frame that are shown at full strength: what is
  // drawn faded is a disabled control, which need not stand out.
  std::vector<DrawnText> ShownLabels() const;
  const DrawnText* Find(const std::string& utf8) const;

 private:
  void OnDraw(const String& text, float x, float y);
  void Close();

  std::vector<DrawnText> current_, last_;
  bool open_ = false;
  int firstX_ = 0, firstY_ = 0, copies_ = 0;
  std::vector<std::uint8_t> grab_;  // (firstX, firstY - 1, w + 2, h + 2) at the first copy
};

}  // namespace contrast
