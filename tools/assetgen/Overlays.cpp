// The game screen's overlay (board, hand tray, score frame and the element
// diagram), Solitaire's without the score frame, and the two grounds of the
// result screen: the score table and the Solitaire tally.
#include <cmath>
#include <utility>

#include "assetgen/Canvas.h"
#include "assetgen/ElementArt.h"
#include "assetgen/Images.h"

namespace assetgen {
namespace {

void Plate(cairo_t* cr, double cx, double cy) {
  HexagonPath(cr, cx, cy, 49.5, 57.2);
  SetRgb(cr, 0xf2e8cc, 0.2);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x1a140c, 0.6);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  HexagonPath(cr, cx, cy, 46.5, 53.7);
  SetRgb(cr, 0xfff6dc, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// A hand slot on the console. The turn's second line and the prompt run
// across the upper slots, so fill and rims differ from the console in hue
// only, never in light.
void HandSlot(cairo_t* cr, double cx, double cy) {
  HexagonPath(cr, cx, cy, 49.5, 57.2);
  SetRgb(cr, AtLuminance(0x6e7a74, kMidTone));
  cairo_fill_preserve(cr);
  SetRgb(cr, AtLuminance(0xb04a30, kMidTone));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  HexagonPath(cr, cx, cy, 45.5, 52.6);
  SetRgb(cr, AtLuminance(0xc8a040, kMidTone));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void Frame(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  RoundedRect(cr, x, y, w, h, 10);
  SetRgb(cr, 0x0c0a08, alpha);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0xc89c50, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, x + 4, y + 4, w - 8, h - 8, 7);
  SetRgb(cr, 0xe8c888, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The console along the top: the turn line and the hand on the left, the
// score area (or a network game's chat) on the right. Both sides' text is
// written on it, white and black, so it is one flat mid tone; its rims and
// rules lie between the lines of text. Solitaire draws no score area, so its
// console leaves out the frame that would stand empty.
void Console(cairo_t* cr, bool scoreFrame) {
  LacqueredPlate(cr, kConsoleLeft, kConsoleTop, kConsoleRight, kConsoleBottom, kConsoleRadius, kConsoleInset);
  for (int slot = 0; slot < 3; ++slot) HandSlot(cr, 230 + 106 * slot, 94);
  if (!scoreFrame) return;
  // Between hand and score area, below the Solitaire line, which may run on.
  cairo_move_to(cr, 512.5, 46);
  cairo_line_to(cr, 512.5, 146);
  SetRgb(cr, 0x3a2810, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ScoreRowsRule(cr, 540, 952);
}

// The rail at the bottom left that the event ticker writes on. The lesson's
// panel stands on it, from x 20 to 440 and down to y 750: the rail's right
// end, rim and all, ends where the panel does, its corner under the panel.
void TickerRail(cairo_t* cr) {
  RoundedRect(cr, -12, 736, 451, 44, 10);
  SetRgb(cr, AtLuminance(0x3c3630, kTickerGround));
  cairo_fill_preserve(cr);
  SetRgb(cr, 0xc89c50, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

void LacqueredPlate(cairo_t* cr, double left, double top, double right, double bottom, double radius,
                    double inset) {
  RoundedRect(cr, left, top, right - left, bottom - top, radius);
  SetRgb(cr, kMidToneBronze);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0x2a1c0a);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundedRect(cr, left + inset, top + inset, right - left - 2 * inset, bottom - top - 2 * inset,
              radius - 5);
  SetRgb(cr, 0xe0bc70, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void ScoreRowsRule(cairo_t* cr, double left, double right) {
  cairo_move_to(cr, left, 110.5);
  cairo_line_to(cr, right, 110.5);
  SetRgb(cr, 0xe0bc70, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

Bytes BoardOverlay(bool scoreFrame) {
  Canvas canvas(1024, 768);
  cairo_t* cr = canvas.cr();
  // A soft mat under the board keeps every background quiet behind the tiles.
  RoundedRect(cr, 92, 172, 840, 584, 40);
  SetRgb(cr, 0x000000, 0.22);
  cairo_fill(cr);
  // The 45 cells, where the game draws its tiles.
  for (int row = 1; row <= 6; ++row) {
    const int columns = row % 2 == 1 ? 8 : 7;
    for (int col = 1; col <= columns; ++col) {
      const double cx = 151 + 103 * (col - 1) + (row % 2 == 0 ? 52 : 0);
      const double cy = 238 + 90 * (row - 1);
      Plate(cr, cx, cy);
    }
  }
  Console(cr, scoreFrame);
  TickerRail(cr);
  // Behind the four game buttons.
  Frame(cr, 972, 9, 42, 142, 0.3);
  // The element diagram in the top left.
  cairo_arc(cr, 89, 89, 82, 0, 2 * M_PI);
  SetRgb(cr, 0x0c0a08, 0.45);
  cairo_fill_preserve(cr);
  SetRgb(cr, 0xc89c50, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  DrawCycleDiagram(cr, 89, 91, 58, 15);
  return canvas.Png();
}

Bytes ScoreOverlay() {
  // The result table. The game writes only the numbers, centred on the
  // columns x 400 / 444 / 498 (yang) and 593 / 637 / 691 (yin), with their
  // tops at the row lines y 252 .. 408, 455, 490 and 525, and below them the
  // winner line (y 570) and the duration (y 610). The figures are white, the
  // totals and some winner lines black, so the whole table is one mid tone;
  // the side columns differ from it in hue only.
  Canvas canvas(1024, 768);
  cairo_t* cr = canvas.cr();
  const double left = 236, right = 744;
  LacqueredPlate(cr, left, 168, right, 640, 16, 6);

  // Side columns: ivory lacquer for yang, slate for yin.
  const double yangX[3] = {400, 444, 498}, yinX[3] = {593, 637, 691};
  RoundedRect(cr, 372, 184, 160, 362, 8);
  SetRgb(cr, AtLuminance(0xd8c49a, kMidTone));
  cairo_fill(cr);
  RoundedRect(cr, 565, 184, 160, 362, 8);
  SetRgb(cr, AtLuminance(0x56647e, kMidTone));
  cairo_fill(cr);

  double white[3] = {1, 1, 1}, black[3] = {0, 0, 0};
  SetFont(cr, 20);
  OutlinedText(cr, "YANG", 449, 206, 0.5, white, black, 2.5);
  OutlinedText(cr, "YIN", 642, 206, 0.5, black, white, 2.5);
  SetFont(cr, 13);
  const char* heads[3] = {"Seng", "Ko", "Balance"};
  for (int i = 0; i < 3; ++i) {
    FillText(cr, heads[i], yangX[i], 236, 0.5, 0, 0, 0);
    FillText(cr, heads[i], yinX[i], 236, 0.5, 1, 1, 1);
  }
  // Rows: the five elements, then sum, bonus and total.
  const double rowTops[8] = {252, 291, 330, 369, 408, 455, 490, 525};
  const char* labels[3] = {"Sum", "Bonus", "Total"};
  for (int r = 0; r < 8; ++r) {
    const double mid = rowTops[r] + 11;
    SetFont(cr, 18);
    if (r < 5) DrawElementSymbol(cr, r, 268, mid, 26);
    FillText(cr, r < 5 ? kElementNames[r] : labels[r - 5], 290, mid + 6, 0, 0, 0, 0);
    // Separator above the row, heavier above the sum.
    const double lineY = std::floor(rowTops[r] - (r == 5 ? 11 : 8)) + 0.5;
    cairo_move_to(cr, left + 14, lineY);
    cairo_line_to(cr, right - 14, lineY);
    SetRgb(cr, 0x2a1c0a, r == 5 ? 0.8 : 0.35);
    cairo_set_line_width(cr, r == 5 ? 2 : 1);
    cairo_stroke(cr);
  }
  // Under the table, the winner and the duration.
  cairo_move_to(cr, left + 14, 560.5);
  cairo_line_to(cr, right - 14, 560.5);
  SetRgb(cr, 0x2a1c0a, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  return canvas.Png();
}

Bytes SolitaireScoreOverlay() {
  // The Solitaire tally: its two lines, centred on x 512 with their tops at
  // y 300 and 500, stand on the table's plate, made wide enough for the
  // duration of a game of many hours and narrow enough to keep off the
  // background's water and fire. Between the lines a knot and two rules.
  Canvas canvas(1024, 768);
  cairo_t* cr = canvas.cr();
  const double left = 204, right = 820, middle = 411;
  LacqueredPlate(cr, left, 250, right, 574, 16, 6);
  for (const auto& [from, to] : {std::pair{left + 40, 472.0}, std::pair{552.0, right - 40}}) {
    cairo_move_to(cr, from, middle + 0.5);
    cairo_line_to(cr, to, middle + 0.5);
  }
  SetRgb(cr, 0x2a1c0a, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  DrawTaiji(cr, 512, middle, 22, 0);
  return canvas.Png();
}

}  // namespace assetgen
