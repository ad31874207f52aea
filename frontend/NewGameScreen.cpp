// Setting up a game: who plays each side, hot seat or network, the style and
// the deck; then a local game starts at once or the network lobby opens.
#include <span>

#include "game/Game.h"
#include "platform/Graphics.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/ToolTip.h"
#include "shell/Utils.h"

namespace {

constexpr int kLabelX = 540, kValueX = 690;
constexpr int kValueHeight = 20;
constexpr float kDisabledValueAlpha = 0.35f;
constexpr int kToolTipFirst = 1, kToolTipMiddle = 0, kToolTipLast = 2;

struct SelectorRow {
  const char16_t* label;
  int y;
  int low, high;
  bool enabled;
  std::span<const String> names;
  std::span<const String> tips;
  int pass;
};

bool IsBoardStyle(int style) { return style >= StyleDragon && style <= StyleTiger; }

// The row's button steps the value (left click down, right click up, round from
// one end to the other); a disabled row keeps its value for when it counts again.
void DrawSelector(TSystem& sys, const SelectorRow& row, int& value) {
  sys.lastSelectorResult = gGameText->Button(row.label, kLabelX, row.y, 0, row.enabled);
  if (sys.lastSelectorResult != 0) {
    value = WrapValue(value + sys.lastSelectorResult, row.low, row.high, 1, 0);
  }
  const String& name = row.names[value];
  gGameText->DrawLabel(name, kValueX, row.y, 1, 0, row.enabled ? 1.0f : kDisabledValueAlpha, 0);
  gToolTip->Offer(row.tips[value], kValueX, row.y, TextWidthPx(name), kValueHeight, row.pass);
}

const String& CurrentTip(int index) {
  static const String kNoTip;
  if (index < 0 || index >= static_cast<int>(gTips.size())) return kNoTip;
  return gTips[index];
}

}  // namespace

void TSystem::NewGameScreen() {
  platform::DrawImage(*gGfx->bgMenu, 0, 0);
  platform::DrawImage(*gGfx->menuOptions, 672, 552);
  gGameText->UseFont(0);
  const bool playersEnabled = gameStyle != StyleTutorial && gameStyle != StyleSolitaire;
  gGameText->DrawLabel(u"NEW GAME", kLabelX, 250, 1, 0, 1.0f, 0);

  // Each row's enable rule reads the values as the rows above left them this frame.
  DrawSelector(*this, {u"Yang Player:", 300, PlayerHuman, PlayerMaster, playersEnabled,
                       gPlayerTypeNames, gPlayerTypeTips, kToolTipFirst},
               yangPlayerType);
  DrawSelector(*this, {u"Yin Player:", 330, PlayerHuman, PlayerMaster, playersEnabled,
                       gPlayerTypeNames, gPlayerTypeTips, kToolTipMiddle},
               yinPlayerType);
  const bool bothHuman = yangPlayerType == PlayerHuman && yinPlayerType == PlayerHuman;
  DrawSelector(*this, {u"Multiplayer:", 360, 0, 1, playersEnabled && bothHuman, gPlayModeNames,
                       gPlayModeTips, kToolTipMiddle},
               multiplayer);
  DrawSelector(*this, {u"Game Style:", 390, StyleTutorial, StyleSolitaire, true, gGameStyleNames,
                       gGameStyleTips, kToolTipMiddle},
               gameStyle);
  DrawSelector(*this, {u"Deck Size:", 420, DeckSmall, DeckLarge, gameStyle != StyleTutorial,
                       gDeckSizeNames, gDeckSizeTips, kToolTipLast},
               deckSize);

  if (multiplayer == 1 && bothHuman && IsBoardStyle(gameStyle)) {
    if (gGameText->Button(u"SETUP GAME", kLabelX, 480, 0, 1)) ChangeScreen(ScreenNetworkLobby);
  } else if (gGameText->Button(u"PLAY GAME", kLabelX, 480, 0, 1)) {
    gGame = TGame::Create(gameStyle, deckSize, yangPlayerType, yinPlayerType, 0);
  }
  if (gGameText->Button(u"MAIN MENU", kValueX, 480, 0, 1)) ChangeScreen(ScreenMainMenu);

  gGameText->UseFont(1);
  gGameText->DrawLabel(u"Tip: " + CurrentTip(tipIndex), 695, 720, 1, 1, 1.0f, 0);
}
