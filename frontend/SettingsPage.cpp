/*
 * Draws the parts that settings pages share, placed by the two column positions each page passes
 * in. A page calls the backdrop first, as its image would paint over earlier drawing, then its
 * rows, then the footer.
 */
#include "frontend/SettingsPage.h"

#include "platform/Graphics.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"

namespace settings {

namespace {
constexpr int kHeadingY = 250, kTitleY = 280, kFooterY = 480;
}  // namespace

void DrawBackdrop(const Columns& at, const String& title) {
  platform::DrawImage(*gGfx->bgMenu, 0, 0);
  platform::DrawImage(*gGfx->menuOptions, 672, 552);
  gGameText->DrawLabel(u"OPTIONS", at.label, kHeadingY, 1, 0, 1.0f, 0);
  gGameText->DrawLabel(title, at.label, kTitleY, 1, 0, 1.0f, 0);
}

// Returns the signed step of a click, or 0 for none. Each row overwrites lastSelectorResult, so
// callers should use the returned value.
int RowButton(TSystem& sys, const Columns& at, int y, const String& label) {
  sys.lastSelectorResult = gGameText->Button(label, at.label, y, 0, 1);
  return sys.lastSelectorResult;
}

void RowValue(const Columns& at, int y, const String& value) {
  gGameText->DrawLabel(value, at.value, y, 1, 0, 1.0f, 0);
}

void DrawFooter(TSystem& sys, const Columns& at) {
  if (gGameText->Button(u"OPTIONS", at.label, kFooterY, 0, 1)) sys.ChangeScreen(ScreenOptions);
  if (gGameText->Button(u"MAIN MENU", at.value, kFooterY, 0, 1)) sys.ChangeScreen(ScreenMainMenu);
}

}  // namespace settings
