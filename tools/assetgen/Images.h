// The images of the installation, one maker per file.
#pragma once
#include <cairo.h>

#include "assetgen/Asset.h"

namespace assetgen {

// Tile strip and its cell geometry.
Bytes TileStrip();
bool InsideCellHexagon(double x, double y);  // frame pixel coordinates
// Draws the tile of a strip frame centred at (cx, cy), for illustrations.
void DrawTile(cairo_t* cr, double cx, double cy, double scale, int frame);

// Small interface pieces.
Bytes GameButtons();
Bytes MousePointers();
Bytes PointerArrow();
Bytes Spark();
Bytes ScoreSymbols();
Bytes DialoguePanel();
Bytes MenuOptionsPanel();
// The mid-toned plate that the menus' text stands on.
void MidTonePlate(cairo_t* cr, double x, double y, double w, double h, double radius);
// A colour of the hue given whose relative luminance is the one given. At
// kMidTone both black and white text on it reach 4.5:1, so every plate that
// both sides' text stands on keeps to it, in whatever hue.
unsigned AtLuminance(unsigned hue, double luminance);
inline constexpr double kMidTone = 0.179;
inline constexpr unsigned kMidToneBronze = 0x897156;
// The dark of the event ticker's rail and of the panel frame that can lie
// under it. The ticker lays a white box under its line, lighter under
// yang's white text than under yin's black; on this ground the two come
// out alike, at about 3.8:1 each, the most one ground gives both.
inline constexpr double kTickerGround = 0.038;

// The lacquered plate of the console and the result screen: flat at
// kMidToneBronze, with a dark rim and a gold line `inset` inside it.
void LacqueredPlate(cairo_t* cr, double left, double top, double right, double bottom, double radius,
                    double inset);
// The console's plate along the top of the game screen.
inline constexpr double kConsoleLeft = 172, kConsoleTop = 4, kConsoleRight = 966, kConsoleBottom = 156;
inline constexpr double kConsoleRadius = 12, kConsoleInset = 4;
// The rule between yang's row of scores and yin's, in screen pixels.
void ScoreRowsRule(cairo_t* cr, double left, double right);
// The five score symbols with the image's top-left corner at (x, y), as the
// game draws "gfx/score_symbols.png".
void DrawScoreSymbols(cairo_t* cr, double x, double y);

// Full-screen images.
Bytes BoardOverlay(bool scoreFrame);  // Solitaire's console has none
Bytes ScoreOverlay();
Bytes SolitaireScoreOverlay();
Bytes StyleBackground(int style);  // 1 Dragon, 2 Snake, 3 Tiger, 4 Solitaire
Bytes MenuBackground();
Bytes CircleBackground();
Bytes HelpPage(int page);  // 1..4

// Logos.
Bytes MakerLogo();
Bytes GameLogo();
Bytes PartnerLogo();

}  // namespace assetgen
