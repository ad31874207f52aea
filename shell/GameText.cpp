/*
 * Draws a label as four one-pixel-shifted copies of the text in the outline shade with the text
 * itself on top, and builds buttons from that same label. All measuring goes through the
 * platform's current font, so UseFont must come before a label is centred, boxed or hit-tested.
 * The system's screen fade is subtracted from the alpha when drawing, and while it is not zero it
 * also keeps a button from reporting clicks. Buttons read the state held in gMouse and play their
 * click through gSfx, and both may be absent.
 */
#include "shell/GameText.h"

#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/Utils.h"

namespace {

// While the application object is still being built there is no screen fade,
// so labels drawn then (the first-run set-up notice) show at full alpha.
float FadeLevel() { return gSystem ? gSystem->fadeLevel : 0.0f; }

}  // namespace

int TextWidthPx(const String& text) { return static_cast<int>(platform::TextWidth(text)); }

// With no image font current, the height of a capital X in the platform's default font stands in.
int LineHeightPx() {
  platform::ImageFont* font = platform::CurrentImageFont();
  return static_cast<int>(font ? font->TextHeight() : platform::TextHeight(u"X"));
}

TGameText::TGameText() {
  for (size_t i = 0; i < fonts.size(); ++i) {
    fonts[i] = platform::ImageFont::Load(kGameFontFile, kGameFontSizes[i], i == 2);
  }
}

// Null for an index outside 0..2 and for a font that failed to load; the object keeps ownership of
// what it returns.
platform::ImageFont* TGameText::Font(int index) const {
  if (index < 0 || index >= static_cast<int>(fonts.size())) return nullptr;
  return fonts[index].get();
}

void TGameText::UseFont(int index) { platform::SetImageFont(Font(index)); }

void TGameText::DrawLabel(const String& text, int x, int y, int style, int centre, float alpha,
                          int boxed) {
  const bool dark = style == 2;
  const int textShade = dark ? 0 : 255;
  const int outlineShade = dark ? 255 : 0;
  // The outline is weaker than the text: at alpha 1 it gets 0.5 around black text and 0.75 around
  // white.
  const float outlineAlpha = alpha - (dark ? 0.5f : 0.25f);
  const float fade = FadeLevel();

  // The box and all five text copies use the shifted x, so centring has to come first.
  if (centre) x -= TextWidthPx(text) / 2;
  if (boxed) {
    const int w = TextWidthPx(text) + 4;
    const int h = LineHeightPx() + 4;
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(outlineAlpha / 2 - fade);
    platform::DrawRect(static_cast<float>(x - 2), static_cast<float>(y - 2),
                       static_cast<float>(w), static_cast<float>(h));
    platform::SetAlpha(outlineAlpha - fade);
    DrawRectOutline(x - 2, y - 2, w, h);
  }
  platform::SetAlpha(outlineAlpha - fade);
  platform::SetColor(outlineShade, outlineShade, outlineShade);
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  platform::DrawText(text, fx - 1, fy);
  platform::DrawText(text, fx + 1, fy);
  platform::DrawText(text, fx, fy + 1);
  platform::DrawText(text, fx, fy - 1);
  platform::SetColor(textShade, textShade, textShade);
  platform::SetAlpha(alpha - fade);
  platform::DrawText(text, fx, fy);
  platform::SetColor(255, 255, 255);
}

int TGameText::Button(const String& text, int x, int y, int centre, int enabled) {
  const int w = TextWidthPx(text);
  if (centre) x -= w / 2;
  // The hit area is the bare text, without the outline, and uses the x already moved for centring.
  const bool over = gMouse && gMouse->IsInRect(x, y, w, LineHeightPx());

  int result = 0;
  int style = 2;
  float alpha = 1.0f;
  if (over && enabled) {
    style = 1;
    if (FadeLevel() == 0.0f) {
      // The left button is tested first, so it wins when both were pressed in the same frame.
      if (gMouse->pressed[1]) {
        result = -1;
      } else if (gMouse->pressed[2]) {
        result = 1;
      }
    }
  } else if (!enabled) {
    alpha = 0.25f;
  }
  // Centre is passed as 0 because x has been shifted above; passing it on would shift the label
  // twice.
  DrawLabel(text, x, y, style, 0, alpha, 0);
  if (result != 0 && gSfx && gSfx->clicks) gSfx->clicks->Play(SoundClickMenu);
  return result;
}
