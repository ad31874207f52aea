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

// Full-screen images.
Bytes BoardOverlay();
Bytes ScoreOverlay();
Bytes StyleBackground(int style);  // 1 Dragon, 2 Snake, 3 Tiger, 4 Solitaire
Bytes MenuBackground();
Bytes CircleBackground();
Bytes HelpPage(int page);  // 1..4

// Logos.
Bytes MakerLogo();
Bytes GameLogo();
Bytes PartnerLogo();

}  // namespace assetgen
