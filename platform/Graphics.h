// The 2D drawing layer of the 1024x768 scene. Two interchangeable back ends
// draw the same picture for the same calls: back end 0 on SDL's 2D renderer and
// back end 1 on the project's own OpenGL 2.1 renderer.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Image.h"
#include "platform/Strings.h"

namespace platform {

class ImageFont;

constexpr int kSceneWidth = 1024;
constexpr int kSceneHeight = 768;

enum class Driver { Renderer2D = 0, OpenGL = 1 };
enum class Blend { Mask, Solid, Alpha, Light };

// Starts the video subsystem (the SDL video driver follows SDL_VIDEODRIVER, so
// tests run on the offscreen driver). Safe to call more than once.
bool StartGraphics();
void StopGraphics();

bool DriverAvailable(Driver driver);
void SetDriver(Driver driver);
Driver CurrentDriver();
// Whether the display offers a width x height mode at this colour depth.
bool GraphicsModeExists(int width, int height, int depth);

void SetWindowTitle(std::string_view title);
// depth 0: a captioned window; otherwise SDL's desktop full screen with the
// scene scaled to fit and letterboxed. Present never waits for the vertical blank.
bool OpenDisplay(int width, int height, int depth, int hz);
void CloseDisplay();
bool DisplayOpen();
// Grows by one with every display opened; image textures follow it.
int DisplayGeneration();

// A new display starts with colour white, alpha 1, mask blending, clear colour
// black, no rotation, scale 1 and the default font.
void ResetDrawState();
void SetClearColor(int r, int g, int b);
void GetClearColor(int& r, int& g, int& b);
void SetColor(int r, int g, int b);  // clamped to 0..255
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);  // clamped to 0..1
float GetAlpha();
void SetBlend(Blend blend);
Blend GetBlend();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);

void Clear();
// Pumps the window's events, then shows the back buffer at once.
void Present();

void DrawRect(float x, float y, float w, float h);
void DrawLine(float x1, float y1, float x2, float y2, bool drawLastPixel = true);
void Plot(float x, float y);
void DrawImage(const Image& image, float x, float y, int frame = 0);

// Text in the current image font (the default font when none is set).
void SetImageFont(ImageFont* font);
ImageFont* CurrentImageFont();
void SetDefaultFont(ImageFont* font);
void DrawText(const String& text, float x, float y);
float TextWidth(const String& text);
float TextHeight(const String& text);

// The back buffer as drawn so far: RGBA rows, top to bottom, in scene pixels.
std::vector<uint8_t> ReadPixels(int x, int y, int w, int h);
bool SaveJpeg(std::string_view gamePath, const std::vector<uint8_t>& rgba, int w, int h, int quality);

// Modal notice box with the window title as caption; also written to stderr.
// Where there is no display it does not wait.
void ShowNotice(std::string_view title, std::string_view text);

}  // namespace platform
