// The result of a finished game over the circle background: the Solitaire
// tally, or both sides' score table with the winner and the duration, each on
// its plate, and the way on from there.
#include "game/Game.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

constexpr int kCentreX = 512;
// Must equal the number of yin tiles a Solitaire game starts with, as
// quicksave::kSolitaireStartTiles does, or the tally below comes out wrong.
constexpr int kSolitaireStartYin = 12;
// Yang's Seng, Ko and balance columns; yin's stand kYinColumnDx further right.
constexpr int kSengX = 400, kKoX = 444, kBalanceX = 498, kYinColumnDx = 193;
constexpr int kElementRowY = 252, kElementRowStep = 39;
constexpr int kSumRowY = 455, kBonusRowY = 490, kTotalY = 525, kWinnerY = 570, kDurationY = 610;
constexpr int kDurationLabelX = 412, kDurationX = 492;
constexpr int kContinueY = 675;
// The lesson step that waits for the game's end.
constexpr int kLessonResultStep = 16;
// First indices into bonuses for the awards to a whole side. The same array holds the per-element
// balance under TileWood..TileWater, so these values must stay clear of the tile kinds.
constexpr int kBonusAllSeng = 1, kBonusAllKo = 2, kBonusBoth = 3, kBonusBalanced = 4;

void Centred(const String& text, int x, int y, int style) {
  gGameText->DrawLabel(text, x, y, style, 1, 1.0f, 0);
}
void Centred(int value, int x, int y, int style) { Centred(platform::IntToString(value), x, y, style); }

void DrawSolitaireResult(const TGame& g) {
  if (g.scoreOverlay) platform::DrawImage(*g.scoreOverlay, 0, 0);
  // NextTurn recounts yinTilesLeft before it ends the game, so the count is current here: with 3
  // left, the text says 12 - 3 = 9 removed.
  const String tally = g.yinTilesLeft == 0
                           ? String(u"Congratulations, you have removed all yin tiles")
                           : u"Game over, you removed " +
                                 platform::IntToString(kSolitaireStartYin - g.yinTilesLeft) + u" yin tiles";
  Centred(tally, kCentreX, 300, 1);
  // EndGame froze gameSeconds, so the duration stands still while this screen is shown.
  Centred(u"You took " + gTimer->FormatDuration(g.gameSeconds, 0) + u" to play this game", kCentreX, 500, 1);
}

void DrawSideColumns(const TGame& g, int side) {
  const int dx = side == SideYin ? kYinColumnDx : 0;
  int sengSum = 0, koSum = 0;
  for (int kind = TileWood; kind <= TileWater; ++kind) {
    // Wood lies at 252 and each element 39 lower, which puts Water, the fifth, at 408, above the
    // sums at 455.
    const int y = kElementRowY + kElementRowStep * (kind - TileWood);
    const int seng = g.scores[kind][kSeng][side];
    const int ko = g.scores[kind][kKo][side];
    // Two-digit counts move left to stay centred under their column.
    Centred(seng, kSengX + dx - (seng >= 10 ? 4 : 0), y, 1);
    Centred(ko, kKoX + dx - (ko >= 10 ? 4 : 0), y, 1);
    Centred(g.bonuses[kind][side], kBalanceX + dx, y, 1);
    sengSum += seng;
    koSum += ko;
  }
  Centred(sengSum, kSengX + dx, kSumRowY, 1);
  Centred(koSum, kKoX + dx, kSumRowY, 1);
  // Not a sum of the balance column above it, but a bonus of its own.
  Centred(g.bonuses[kBonusBalanced][side], kBalanceX + dx, kSumRowY, 1);
  Centred(g.bonuses[kBonusAllSeng][side], kSengX + dx, kBonusRowY, 1);
  Centred(g.bonuses[kBonusAllKo][side], kKoX + dx, kBonusRowY, 1);
  Centred(g.bonuses[kBonusBoth][side], kBalanceX + dx, kBonusRowY, 1);
  // The total comes from TotalScore, not from the sums added up here, which are for display only.
  Centred(g.TotalScore(side, 1), kKoX + dx, kTotalY, 2);
}

void DrawScoreTable(const TGame& g) {
  if (g.scoreOverlay) platform::DrawImage(*g.scoreOverlay, 0, 0);
  DrawSideColumns(g, SideYang);
  DrawSideColumns(g, SideYin);
  const int yang = g.TotalScore(SideYang, 1);
  const int yin = g.TotalScore(SideYin, 1);
  // HighScoreClaim compares the same two totals just as strictly, so a draw names no winner here
  // and claims no high score there.
  if (yang > yin) {
    Centred(u"YANG PLAYER " + g.PlayerLabel(g.playerTypes[SideYang], 1) + u" WINS", kCentreX, kWinnerY, 1);
  } else if (yin > yang) {
    Centred(u"YIN PLAYER " + g.PlayerLabel(g.playerTypes[SideYin], 1) + u" WINS", kCentreX, kWinnerY, 2);
  } else {
    Centred(u"GAME IS A DRAW", kCentreX, kWinnerY, 2);
  }
  gGameText->UseFont(1);
  gGameText->DrawLabel(u"Duration:", kDurationLabelX, kDurationY, 2, 0, 1.0f, 0);
  gGameText->DrawLabel(gTimer->FormatDuration(g.gameSeconds, 1), kDurationX, kDurationY, 1, 0, 1.0f, 0);
  // Back to font 0, so that the font chosen for the duration line does not carry over into what is
  // drawn next.
  gGameText->UseFont(0);
}

}  // namespace

void TGame::DrawGameOver() {
  if (!gGfx || !gGameText) return;
  if (gGfx->bgCircle) platform::DrawImage(*gGfx->bgCircle, 0, 0);
  if (style == StyleSolitaire) {
    DrawSolitaireResult(*this);
  } else {
    DrawScoreTable(*this);
  }
  if (style == StyleTutorial) {
    // The lesson closes on this screen with its last steps in place of a button.
    if (tutorialStep == kLessonResultStep) {
      // Moving the step on first makes this run once. ShowTutorialStep gets 0 because advancing
      // from step 16 would call EndGame again; at step 17 it also places the panel on the right,
      // clear of yang's scores.
      tutorialStep = kLessonResultStep + 1;
      ShowTutorialStep(0);
    }
    TutorialUpdate();
    return;
  }
  if (multiplayer == 1) {
    if (network) network->DrawResult();
    return;
  }
  if (gGameText->Button(u"Continue", kCentreX, kContinueY, 1, 1)) {
    gSystem->ChangeScreen(gSystem->nameEntryPending ? ScreenHighScores : ScreenMainMenu);
  }
}

// In a network game the human type is the player at this machine. With parentheses set, a computer
// side reads "(CPU)", otherwise "CPU".
String TGame::PlayerLabel(int playerType, int parentheses) const {
  String word;
  if (multiplayer == 1) {
    word = playerType == PlayerHuman ? u"YOU" : u"OPPONENT";
  } else {
    word = playerType == PlayerHuman ? u"HUMAN" : u"CPU";
  }
  return parentheses ? u"(" + word + u")" : word;
}
