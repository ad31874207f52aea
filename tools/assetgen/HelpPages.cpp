// The four help pages: the game explained in words and pictures, on a paper
// sheet that leaves the button band at the bottom of the screen free.
#include <cmath>
#include <string>
#include <utility>

#include "assetgen/Canvas.h"
#include "assetgen/ElementArt.h"
#include "assetgen/Images.h"

namespace assetgen {
namespace {

constexpr unsigned kInk = 0x2a2014;
constexpr double kBodySize = 17, kLine = 22.5;

// Strip frames: yang kind k is frame k; yin adds 15; two points add 5.
int Frame(int kind, bool yin, int points = 1) { return kind + (yin ? 15 : 0) + (points == 2 ? 5 : 0); }
// These strip numbers hide the Element enum of the same names here: kWood is 5 in this namespace
// but 0 in the enum. They are meant for Frame, whereas DrawElementSymbol expects 0 to 4. Only
// elements have a two-point frame; asking for a two-point Kelvara would give 2 + 5 = 7, the Earth
// tile.
constexpr int kKelvara = 2, kYinyang = 3, kMove = 4, kWood = 5, kFire = 6, kEarth = 7, kMetal = 8, kWater = 9;

// Every page calls this first, since the opaque sheet covers whatever lies under it. It spans y 20
// to 636 and is centred on x = 512.
void Sheet(cairo_t* cr, const std::string& title, int page) {
  RoundedRect(cr, 36, 20, 952, 616, 20);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 20, 0, 636);
  // Opaque: the background's ring and element discs must not show through the text.
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.95, 0.87);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.87, 0.74);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetRgb(cr, 0x6a4a1e);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  RoundedRect(cr, 46, 30, 932, 596, 14);
  SetRgb(cr, 0xa88a52);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  SetFont(cr, 34);
  double gold[3] = {0.55, 0.32, 0.06}, pale[3] = {1, 0.96, 0.86};
  OutlinedText(cr, title, 512, 78, 0.5, gold, pale, 3);
  // The width must be measured while the title's font of 34 is still set, so the page number's
  // font comes later. Each sign's centre is 30 beyond the title, which leaves a gap of 16 at
  // radius 14, and the right one is turned half a circle against the left.
  DrawTaiji(cr, 512 - TextWidth(cr, title) / 2 - 30, 66, 14, 0);
  DrawTaiji(cr, 512 + TextWidth(cr, title) / 2 + 30, 66, 14, M_PI);
  SetFont(cr, 15);
  FillText(cr, "Page " + std::to_string(page) + " of 4", 958, 616, 1, 0.42, 0.32, 0.18);
}

// Passes on the y that WrapText returns, from which Page3 and Page4 place what follows the text.
double Body(cairo_t* cr, const std::string& text, double x, double y, double width) {
  SetFont(cr, kBodySize);
  return WrapText(cr, text, x, y, width, kLine, kInk);
}

void Caption(cairo_t* cr, const std::string& text, double x, double y, double size = 15) {
  SetFont(cr, size);
  FillText(cr, text, x, y, 0.5, 0.3, 0.2, 0.1);
}

// Three touching tiles: one on top, two below, as on the board.
void Triangle(cairo_t* cr, double cx, double cy, double scale, int top, int left, int right) {
  // The lower tiles are 103 * scale apart and the top one about 103.7 * scale from each, so all
  // three pairs are spaced almost equally.
  const double dx = 51.5 * scale, dy = 45 * scale;
  DrawTile(cr, cx, cy - dy, scale, top);
  DrawTile(cr, cx - dx, cy + dy, scale, left);
  DrawTile(cr, cx + dx, cy + dy, scale, right);
}

// A label as the game draws it: the text set one pixel off its place four
// times in the outline's shade, at three quarters for white text and half
// for black, then the text itself. (x, top) is where the game puts the
// line's top-left corner.
void GameLabel(cairo_t* cr, const std::string& text, double x, double top, bool black) {
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const double baseline = top + font.ascent;
  const double ink = black ? 0 : 1, outline = 1 - ink;
  for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}}) {
    FillText(cr, text, x + dx, baseline + dy, 0, outline, outline, outline, black ? 0.5 : 0.75);
  }
  FillText(cr, text, x, baseline, 0, ink, ink, ink);
}

// The part of the game screen that the score area takes, from the left of
// the side names to the console's right end and bottom.
constexpr double kScoreAreaLeft = 544, kScoreAreaTop = 22;
// Shrunk so that the figures keep their look and the lines about them their room.
constexpr double kScoreAreaScale = 0.8;
constexpr double kScoreAreaWidth = (kConsoleRight - kScoreAreaLeft) * kScoreAreaScale;

// The game's score area, drawn from the console's own art at the game's own
// places and then shrunk: the plate's right end, the rule between the rows,
// the score symbols, the side names and the Seng/Ko figures in the game's
// label styles, yang's Seng white and its Ko black, yin's the other way
// round. Its bottom-right corner is at (right, bottom).
void ScoreAreaPicture(cairo_t* cr, double right, double bottom) {
  constexpr double kSymbolsX = 625, kSymbolsY = 30, kNameX = 560;
  constexpr double kRowTop[2] = {83, 117}, kColumnX[5] = {629, 695, 762, 830, 897};
  // Yang has scored 2 for creating fire, yin 1 for destroying metal.
  constexpr int kSeng[2][5] = {{0, 2, 0, 0, 0}, {0, 0, 0, 0, 0}};
  constexpr int kKo[2][5] = {{0, 0, 0, 0, 0}, {0, 0, 0, 1, 0}};
  cairo_save(cr);
  cairo_translate(cr, right, bottom);
  cairo_scale(cr, kScoreAreaScale, kScoreAreaScale);
  cairo_translate(cr, -kConsoleRight, -kConsoleBottom);
  LacqueredPlate(cr, kScoreAreaLeft, kScoreAreaTop, kConsoleRight, kConsoleBottom, kConsoleRadius,
                 kConsoleInset);
  ScoreRowsRule(cr, kScoreAreaLeft + 8, 952);
  DrawScoreSymbols(cr, kSymbolsX, kSymbolsY);
  SetFont(cr, 16);
  for (int side = 0; side < 2; ++side) {
    const bool yin = side == 1;
    GameLabel(cr, yin ? "Yin" : "Yang", kNameX, kRowTop[side], yin);
    for (int e = 0; e < 5; ++e) {
      const std::string seng = std::to_string(kSeng[side][e]) + "/";
      GameLabel(cr, seng, kColumnX[e], kRowTop[side], yin);
      GameLabel(cr, std::to_string(kKo[side][e]), kColumnX[e] + TextWidth(cr, seng) + 2, kRowTop[side], !yin);
    }
  }
  cairo_restore(cr);
}

void Page1(cairo_t* cr) {
  Sheet(cr, "How to Play", 1);
  double y = 122;
  y = Body(cr,
           "Kelvara is played by two sides. Yang plays the light tiles and moves first; Yin plays the "
           "dark tiles. Each side draws from its own deck into a hand of three and places one tile a "
           "turn on the board of 45 hexagonal cells.\n"
           "Most tiles are elements: Wood, Fire, Earth, Metal and Water. Each is worth 1 or 2 points, "
           "shown by the number on the tile.\n"
           "Three tiles that all touch each other form a triangle. Every rule of the game works on "
           "triangles: they create, destroy and transform tiles.\n"
           "You score the points of each element you create or destroy, plus bonuses for balanced "
           "play. When the tiles run out, the higher total wins.\n"
           "To move, click a tile in your hand, then click a free cell on the board. The slot button "
           "at the top right shows the cells where your tile may go.",
           72, y, 520);
  // The tiles of both sides.
  const int kinds[5] = {kWood, kFire, kEarth, kMetal, kWater};
  for (int i = 0; i < 5; ++i) {
    // The two rows alternate in opposite step, so every element is shown with both point values,
    // one in each colour. The columns run from 650 to 898, with their middle at 774, where the
    // captions are centred.
    DrawTile(cr, 650 + i * 62, 160, 0.58, Frame(kinds[i], false, i % 2 ? 2 : 1));
    DrawTile(cr, 650 + i * 62, 250, 0.58, Frame(kinds[i], true, i % 2 ? 1 : 2));
    Caption(cr, kElementNames[i], 650 + i * 62, 310, 14);
  }
  Caption(cr, "Yang tiles (light) and Yin tiles (dark)", 774, 340, 16);
  // Three different elements, so the picture shows only what touching means and no pair that would
  // create or destroy.
  Triangle(cr, 774, 450, 0.72, Frame(kWood, false), Frame(kFire, false), Frame(kWater, true));
  Caption(cr, "Three touching tiles form a triangle", 774, 572, 16);
}

void Page2(cairo_t* cr) {
  Sheet(cr, "Creating and Destroying", 2);
  double y = 122;
  y = Body(cr,
           "Seng, the creation cycle (green arrows): Wood creates Fire, Fire creates Earth, Earth "
           "creates Metal, Metal creates Water and Water creates Wood.\n"
           "To create, form a triangle of three of your own tiles in which two are the element that "
           "creates the third. Two of your Wood tiles touching your Fire tile create the Fire, and "
           "you score its points.\n"
           "Ko, the destruction cycle (red arrows): Wood destroys Earth, Earth destroys Water, Water "
           "destroys Fire, Fire destroys Metal and Metal destroys Wood.\n"
           "To destroy, form a triangle of two of your tiles of one element and an enemy tile of the "
           "element they destroy. Two of your Earth tiles touching an enemy Water tile destroy it, "
           "and you score its points.\n"
           "Created and destroyed tiles then leave the board. Beware: the enemy's pairs can destroy "
           "the very tile you have just placed.",
           72, y, 500);
  // With radius 130 and node 34 the medallions reach left to about x = 632, clear of the text that
  // ends at 572.
  DrawCycleDiagram(cr, 790, 250, 130, 34);
  Caption(cr, "green: creates   red: destroys", 790, 430, 16);
  // In both examples the top tile is the one acted on and the lower two are the yang pair that
  // acts. The Fire is the two-point frame, 6 + 5 = 11; the Water is an enemy tile, 9 + 15 = 24.
  Triangle(cr, 700, 505, 0.5, Frame(kFire, false, 2), Frame(kWood, false), Frame(kWood, false));
  Caption(cr, "Fire created", 700, 590, 15);
  Triangle(cr, 880, 505, 0.5, Frame(kWater, true), Frame(kEarth, false), Frame(kEarth, false));
  Caption(cr, "Water destroyed", 880, 590, 15);
}

void Page3(cairo_t* cr) {
  Sheet(cr, "Transforming and Special Tiles", 3);
  double y = 122;
  y = Body(cr,
           "Transforming: when two of your tiles of one element touch an enemy tile of the same element "
           "in a triangle, the enemy tile turns over to your side. Transforming scores nothing, but "
           "every turned tile checks its own triangles at once, so one move can set off a chain.",
           72, y, 640);
  Triangle(cr, 850, 170, 0.42, Frame(kFire, true), Frame(kFire, false), Frame(kFire, false));
  Caption(cr, "Fire turns to yang", 850, 240, 15);
  // The text on the left may end above the picture's caption at 240; the next heading has to clear
  // both.
  y = std::max(y, 270.0);
  Caption(cr, "From the second round you may also be dealt special tiles:", 512, y + 4, 18);
  y += 30;
  struct Special {
    int kind;
    const char* name;
    const char* text;
  };
  const Special specials[3] = {
      {kKelvara, "Kelvara",
       "Stands for any element when creating, destroying and transforming, but it is never created "
       "itself. It is vulnerable: an enemy pair of one element, or an element with a Kelvara, "
       "destroys it, and it can be turned over by a Yin Yang tile."},
      {kYinyang, "Yin Yang", "Place it on any tile in play to turn that tile over to the other side."},
      {kMove, "Move",
       "Place it on one of your own tiles to lift it off the board, then place that tile again as a "
       "normal move."},
  };
  for (const Special& s : specials) {
    DrawTile(cr, 112, y + 44, 0.7, Frame(s.kind, false));
    SetFont(cr, 20);
    FillText(cr, s.name, 176, y + 18, 0, 0.42, 0.24, 0.04);
    const double end = Body(cr, s.text, 176, y + 42, 740);
    // A row is at least 96 high plus a gap of 8, so a one-line text still leaves room for its
    // tile, while a longer text pushes the next row down.
    y = std::max(end, y + 96) + 8;
  }
}

void Page4(cairo_t* cr) {
  constexpr double kPictureRight = 962, kPictureGap = 20;
  Sheet(cr, "Styles and Scoring", 4);
  double y = 122;
  SetFont(cr, 21);
  FillText(cr, "Game styles", 72, y, 0, 0.42, 0.24, 0.04);
  y = Body(cr,
           "Dragon: place your tile next to any tile already on the board.\n"
           "Snake: place next to one of your own tiles; while you have none, anywhere.\n"
           "Tiger: place on any free cell of the board.\n"
           "Solitaire: you play yang alone against twelve yin tiles laid out at the start. Destroy or "
           "turn them all, as fast as you can. There are no special tiles.\n"
           "Tutorial: a guided first game that teaches the rules step by step.",
           72, y + 30, 880);
  y += 14;
  SetFont(cr, 21);
  FillText(cr, "Scoring", 72, y, 0, 0.42, 0.24, 0.04);
  y = Body(cr,
           "Your base score is the points of every element you created (Seng) and destroyed (Ko). "
           "Bonuses reward balance:\n"
           "+1 for each element in which you scored both Seng and Ko.\n"
           "+2 for Seng in all five elements, +2 for Ko in all five, and +1 more for both.\n"
           "The score area shows Seng/Ko for every element, yang in the upper row and yin below. "
           "Press P to pause a game and F12 to save a screenshot.",
           72, y + 30, kPictureRight - kScoreAreaWidth - kPictureGap - 72);
  // The score area as it looks in a game, beside the lines about it.
  ScoreAreaPicture(cr, kPictureRight, y - 20);
}

}  // namespace

// Returns the finished page as PNG bytes. Pages count from 1, and any number other than 1 to 3
// gives the fourth page.
Bytes HelpPage(int page) {
  Canvas canvas(1024, 768);
  cairo_t* cr = canvas.cr();
  switch (page) {
    case 1: Page1(cr); break;
    case 2: Page2(cr); break;
    case 3: Page3(cr); break;
    default: Page4(cr); break;
  }
  return canvas.Png();
}

}  // namespace assetgen
