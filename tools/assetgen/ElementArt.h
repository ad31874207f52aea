// The symbols of the game drawn at any size: the five elements, the wild
// Kelvara tile, the Yin Yang and the Move tile. Tiles, the score area, the
// element diagram and the help pages all use these, so they look alike.
#pragma once
#include <cairo.h>

namespace assetgen {

enum Element { kWood, kFire, kEarth, kMetal, kWater };
constexpr const char* kElementNames[5] = {"Wood", "Fire", "Earth", "Metal", "Water"};

// The element colours the game tints its sparks with.
unsigned ElementColour(int element);
// A darker companion for outlines.
unsigned ElementInk(int element);

// size is the symbol's diameter.
void DrawElementSymbol(cairo_t* cr, int element, double cx, double cy, double size);
void DrawWildSymbol(cairo_t* cr, double cx, double cy, double size);
void DrawTaiji(cairo_t* cr, double cx, double cy, double radius, double angle);
void DrawMoveSymbol(cairo_t* cr, double cx, double cy, double size, bool onDark);

// An arrow from one point to another, its head at the end, slightly bowed.
void DrawCycleArrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bow, double width,
                    unsigned colour);

}  // namespace assetgen

namespace assetgen {

// The five elements on a circle (Wood at the top, clockwise) with the
// creation cycle as green arrows round the outside and the destruction
// cycle as red arrows across the middle.
void DrawCycleDiagram(cairo_t* cr, double cx, double cy, double radius, double node);

// An element symbol on a round ivory medallion.
void DrawMedallion(cairo_t* cr, int element, double x, double y, double radius, unsigned rim);

// The game's emblem: the five medallions in a ring round a yin-yang.
void DrawEmblem(cairo_t* cr, double cx, double cy, double ring, double node, double taiji, unsigned rim);

}  // namespace assetgen
