// Small stateless helpers shared across the game: range tests and wrapping for
// selectors and element cycles, the tile flight's curve, hit tests and labels.
#pragma once
#include "platform/Image.h"
#include "platform/Strings.h"

// 1 if low <= value <= high, else 0.
int IsInRange(int value, int low, int high);

// One axis of a box of `size` at `pos`, moved back inside 0..limit with
// `margin` pixels to spare at either end; a box too big for the limit keeps its
// far end inside.
int KeepInside(int pos, int size, int margin, int limit);

// Brings value into low..high: wrap 0 clamps; wrap set without modular jumps to
// the opposite bound; wrap and modular step by the range's size until inside.
int WrapValue(int value, int low, int high, int wrap, int modular);

// Straight-line distance, truncated toward zero.
int DistanceInt(int x1, int y1, int x2, int y2);

// One coordinate of a cubic Bezier curve. The argument order is start, first
// control point, end, second control point: the tile flight passes them so.
float BezierX(int p0, int p1, int p3, int p2, float t);
float BezierY(int p0, int p1, int p3, int p2, float t);

// 1 if an opaque pixel of the frame drawn at (x, y), with the current rotation
// and scale and the image's handle, lies in the rectangle.
int ImageTouchesRect(const platform::Image& image, int x, int y, int frame, int rx, int ry,
                     int rw, int rh);

// The rectangle's border in the current colour and alpha; each side stops one
// pixel short so the corners are not drawn twice.
void DrawRectOutline(int x, int y, int w, int h);

// text repeated n times; empty for n < 1.
String RepeatText(const String& text, int n);

String YesNoLabel(int flag);

// "Off", "Low", "Medium", "High" or "Max"; empty above 1.
String VolumeLabel(float volume);
