// One style's table of the ten best results, the winner's name typed straight
// onto the highlighted row, and paging through the four ranked styles.
#include <span>

#include "platform/Graphics.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/TextBox.h"
#include "shell/Timer.h"
#include "shell/Utils.h"

namespace {

constexpr int kRanks = 10;
constexpr int kHeadY = 255, kRowStep = 30;
constexpr int kRankX = 290, kNameX = 330, kDeckX = 480, kThirdX = 560, kScoreX = 705;
constexpr int kButtonsY = 655;
// The row in entry is tinted amber, not whitened: half-white over the table's
// mid-toned plate left the row's white labels unreadable, while an amber of
// the plate's own brightness marks the row and keeps both the white labels
// and the black name legible on it.
constexpr int kEntryTintR = 202, kEntryTintG = 102, kEntryTintB = 0;

// Rows come from a file: a damaged byte must not reach past a name table.
const String& NameOf(std::span<const String> names, int index) {
  static const String kUnknown;
  if (index < 0 || index >= static_cast<int>(names.size())) return kUnknown;
  return names[index];
}

void DrawColumnHeads(int style) {
  gGameText->DrawLabel(u"Player", kNameX, kHeadY, 2, 0, 1.0f, 0);
  gGameText->DrawLabel(u"Deck", kDeckX, kHeadY, 2, 0, 1.0f, 0);
  if (style == StyleSolitaire) {
    gGameText->DrawLabel(u"Duration", kThirdX, kHeadY, 2, 0, 1.0f, 0);
  } else {
    gGameText->DrawLabel(u"Opponent", kThirdX, kHeadY, 2, 0, 1.0f, 0);
    gGameText->DrawLabel(u"Score", 690, kHeadY, 2, 0, 1.0f, 0);
  }
}

void DrawRowFields(int style, int rank, int y, const THighScore& row, bool inNameEntry) {
  gGameText->DrawLabel(platform::IntToString(rank) + u".", kRankX, y, 1, 0, 1.0f, 0);
  if (!inNameEntry) gGameText->DrawLabel(row.name, kNameX, y, 1, 0, 1.0f, 0);
  gGameText->DrawLabel(NameOf(gDeckSizeNames, row.deck), kDeckX, y, 1, 0, 1.0f, 0);
  if (style == StyleSolitaire) {
    gGameText->DrawLabel(gTimer->FormatDuration(static_cast<int>(row.seconds), 1), kThirdX, y, 1,
                         0, 1.0f, 0);
  } else {
    gGameText->DrawLabel(NameOf(gPlayerTypeNames, row.opponentType), kThirdX, y, 1, 0, 1.0f, 0);
    gGameText->DrawLabel(platform::IntToString(row.score), kScoreX, y, 1, 0, 1.0f, 0);
  }
}

// Every frame copies what the box holds into the row and the side's last name,
// so the row always keeps what was typed last; there is no confirmation step.
bool NameEntryOnRow(TSystem& sys, int rank, int y) {
  bool inNameEntry = false;
  for (int side = SideYang; side <= SideYin; ++side) {
    if (sys.nameEntryRow[side] != platform::IntToString(rank) || !sys.nameBoxes[side]) continue;
    inNameEntry = true;
    platform::SetAlpha(0.5f - sys.fadeLevel);
    platform::SetColor(kEntryTintR, kEntryTintG, kEntryTintB);
    platform::DrawRect(288, y - 2, 440, 20);
    platform::SetAlpha(1.0f - sys.fadeLevel);
    platform::SetColor(0, 0, 0);
    const String text = sys.nameBoxes[side]->Update(kNameX - 2, y - 2, 146, 20, 2);
    sys.highScores[sys.highScoreStyle][rank].name = text;
    sys.playerNames[side] = text;
    platform::SetColor(255, 255, 255);
  }
  return inNameEntry;
}

}  // namespace

void TSystem::HighScoreScreen() {
  platform::DrawImage(*gGfx->bgCircle, 0, 0);
  if (highScoreStyle == -1) highScoreStyle = gameStyle;
  // The tutorial has no table of its own and shows Dragon's.
  if (highScoreStyle <= StyleDragon || highScoreStyle > StyleSolitaire) highScoreStyle = StyleDragon;
  const int s = highScoreStyle;

  gGameText->UseFont(0);
  gGameText->DrawLabel(u"HIGH SCORES - " + NameOf(gGameStyleNames, s), 512, 195, 1, 1, 1.0f, 0);
  gGameText->UseFont(1);
  DrawColumnHeads(s);
  for (int rank = 1; rank <= kRanks; ++rank) {
    const int y = kHeadY + kRowStep * rank;
    const bool inNameEntry = nameEntryPending && NameEntryOnRow(*this, rank, y);
    DrawRowFields(s, rank, y, highScores[s][rank], inNameEntry);
  }
  if (nameEntryPending) {
    gGameText->DrawLabel(u"Enter your name on the highlighted line", 512, 595, 1, 1, 1.0f, 0);
  }

  gGameText->UseFont(0);
  if (gGameText->Button(u"Prev", 430, kButtonsY, 1, 1)) {
    nameEntryPending = 0;
    highScoreStyle = WrapValue(s - 1, StyleDragon, StyleSolitaire, 1, 0);
  }
  if (gGameText->Button(u"Menu", 512, kButtonsY, 1, 1)) ChangeScreen(ScreenMainMenu);
  if (gGameText->Button(u"Next", 590, kButtonsY, 1, 1)) {
    nameEntryPending = 0;
    highScoreStyle = WrapValue(s + 1, StyleDragon, StyleSolitaire, 1, 0);
  }
}
