/*
 * Turns the draws reported by the text hook into one entry per line of text. OnDraw opens an entry
 * at a first copy and grabs the pixels there, later copies update it, and Close cuts the text's
 * background out of the grab. Listen has to run first and FrameEnds after each frame, because
 * ShownLabels and Find read only the last finished frame.
 */
#include "tests/support/LabelContrast.h"

#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"
#include "platform/Headless.h"

namespace contrast {
namespace {

// A label is drawn as four outline copies one pixel off its place, then the
// text itself on it.
constexpr int kLabelCopies = 5;
// The grab at the first copy reaches this far round the text's box, so it
// holds the box of the last copy whatever the outline's offsets.
constexpr int kGrabMargin = 2;

}  // namespace

std::string DrawnText::Utf8() const {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

double DrawnText::Contrast() const {
  const double own = Luminance(r, g, b);
  std::vector<double> ratios;
  for (size_t i = 0; i + 3 < behind.size(); i += 4) {
    ratios.push_back(Ratio(own, Luminance(behind[i], behind[i + 1], behind[i + 2])));
  }
  if (ratios.empty()) return 0;
  // With 200 pixels this is place 20 in sorted order, so 180 pixels have this ratio or a higher
  // one.
  const auto tenth = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10);
  std::nth_element(ratios.begin(), tenth, ratios.end());
  return *tenth;
}

bool DrawnText::Overlaps(int rx, int ry, int rw, int rh) const {
  return x < rx + rw && rx < x + w && y < ry + rh && ry < y + h;
}

// The hook holds this object's address, so it must not outlive it.
Recorder::~Recorder() { platform::script::OnDrawText(nullptr); }

void Recorder::Listen() {
  platform::script::OnDrawText([this](const String& text, float x, float y) { OnDraw(text, x, y); });
}

void Recorder::FrameEnds() {
  // Close fills in the last entry of current_, so it has to run before the move.
  Close();
  last_ = std::move(current_);
  current_.clear();
}

std::vector<DrawnText> Recorder::ShownLabels() const {
  std::vector<DrawnText> shown;
  for (const DrawnText& t : last_) {
    if (t.outlined && t.alpha >= 1.0f && t.w > 0) shown.push_back(t);
  }
  return shown;
}

// The first match in drawing order; the pointer holds only until the next FrameEnds.
const DrawnText* Recorder::Find(const std::string& utf8) const {
  for (const DrawnText& t : last_) {
    if (t.Utf8() == utf8) return &t;
  }
  return nullptr;
}

void Recorder::OnDraw(const String& text, float fx, float fy) {
  const int x = static_cast<int>(std::lround(fx)), y = static_cast<int>(std::lround(fy));
  // Later copies may lie 0 to 2 pixels right of the first and 1 above or below it. A sixth equal
  // draw starts a new entry.
  const bool sameLabel = open_ && copies_ < kLabelCopies && current_.back().text == text &&
                         std::abs(x - (firstX_ + 1)) <= 1 && std::abs(y - firstY_) <= 1;
  if (!sameLabel) {
    Close();
    DrawnText t;
    t.text = text;
    t.w = static_cast<int>(platform::TextWidth(text));
    t.h = static_cast<int>(platform::TextHeight(text));
    current_.push_back(std::move(t));
    open_ = true;
    firstX_ = x;
    firstY_ = y;
    copies_ = 0;
    grab_ = platform::ReadPixels(x - kGrabMargin, y - kGrabMargin, current_.back().w + 2 * kGrabMargin,
                                 current_.back().h + 2 * kGrabMargin);
  }
  DrawnText& t = current_.back();
  ++copies_;
  // Each copy overwrites these, so the last one, the text itself, decides.
  t.x = x;
  t.y = y;
  platform::GetColor(t.r, t.g, t.b);
  t.alpha = platform::GetAlpha();
}

void Recorder::Close() {
  if (!open_) return;
  open_ = false;
  DrawnText& t = current_.back();
  t.outlined = copies_ == kLabelCopies;
  const int grabW = t.w + 2 * kGrabMargin;
  // With the first copy at (99, 50) and the text at (100, 50), the box starts at (3, 2) in the
  // grab.
  const int dx = t.x - firstX_ + kGrabMargin, dy = t.y - firstY_ + kGrabMargin;
  t.behind.clear();
  for (int row = 0; row < t.h; ++row) {
    const auto from = grab_.begin() + (static_cast<std::ptrdiff_t>(row + dy) * grabW + dx) * 4;
    t.behind.insert(t.behind.end(), from, from + static_cast<std::ptrdiff_t>(t.w) * 4);
  }
}

}  // namespace contrast
