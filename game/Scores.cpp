// Scores by element, action and side; the bonuses for balanced play; the
// rating the computer opponent uses; and the snapshot its trial moves undo.
#include "game/Game.h"
#include "shell/Constants.h"

namespace {

// These rows share the bonuses array with the element kinds, which take the rows after them.
constexpr int kRowAllSeng = 1, kRowAllKo = 2, kRowBoth = 3, kRowBalance = 4;
constexpr int kFullSetBonus = 2;

// Position and isSlot are left out, so they stay as the target has them. Alpha and fadeDelay are
// needed because even a silent rule run changes them.
void CopyTileState(const TTile& from, TTile& to) {
  to.owner = from.owner;
  to.kind = from.kind;
  to.points = from.points;
  to.mark = from.mark;
  to.alpha = from.alpha;
  to.fadeDelay = from.fadeDelay;
}

void CopyBoardState(const TGame::Board& from, TGame::Board& to) {
  for (int x = 1; x <= kBoardColumns; ++x) {
    for (int y = 1; y <= kBoardRows; ++y) CopyTileState(from[x][y], to[x][y]);
  }
}

void CopyScores(const TGame::ScoreTable& from, TGame::ScoreTable& to) {
  for (int k = TileWood; k <= TileWater; ++k) {
    for (int a = kSeng; a <= kKo; ++a) {
      for (int s = SideYang; s <= SideYin; ++s) to[k][a][s] = from[k][a][s];
    }
  }
}

}  // namespace

// Works from scores alone and clears its rows first, so it can run again at will. Scoring in all
// five elements both ways gives 2 + 2 + 1 + 5 = 10.
void TGame::ComputeBonuses() {
  for (int side = SideYang; side <= SideYin; ++side) {
    for (int row = kRowAllSeng; row <= kRowBalance; ++row) bonuses[row][side] = 0;
    int sengCount = 0, koCount = 0;
    for (int k = TileWood; k <= TileWater; ++k) {
      const bool seng = scores[k][kSeng][side] != 0;
      const bool ko = scores[k][kKo][side] != 0;
      bonuses[k][side] = (seng && ko) ? 1 : 0;
      bonuses[kRowBalance][side] += bonuses[k][side];
      sengCount += seng;
      koCount += ko;
    }
    if (sengCount == 5) bonuses[kRowAllSeng][side] = kFullSetBonus;
    if (koCount == 5) bonuses[kRowAllKo][side] = kFullSetBonus;
    if (sengCount == 5 && koCount == 5) bonuses[kRowBoth][side] = 1;
  }
}

int TGame::TotalScore(int side, int withBonus) const {
  int total = 0;
  for (int k = TileWood; k <= TileWater; ++k) total += scores[k][kSeng][side] + scores[k][kKo][side];
  if (withBonus) {
    // The balance row already holds the sum of the element rows; adding those too would count them
    // twice.
    for (int row = kRowAllSeng; row <= kRowBalance; ++row) total += bonuses[row][side];
  }
  return total;
}

// From the Acolyte up the computer also weighs the bonuses.
int TGame::Evaluate() const {
  // The mover's level decides for both sides, so the two totals stay comparable. A positive result
  // means the mover leads.
  const int level = playerTypes[current];
  const int other = NextPlayer(current);
  const int withBonus = level >= PlayerAcolyte ? 1 : 0;
  return TotalScore(current, withBonus) - TotalScore(other, withBonus);
}

// There is one backup, so a second save overwrites the first.
void TGame::SaveBoardState() {
  CopyBoardState(board, boardBackup);
  CopyScores(scores, scoresBackup);
  for (int row = 1; row <= 9; ++row) {
    for (int s = SideYang; s <= SideYin; ++s) bonusesBackup[row][s] = bonuses[row][s];
  }
}

// Scores must be back before the bonuses are derived from them. The transform balance,
// specialBonus and slotRefresh keep what the trial left in them.
void TGame::RestoreBoardState() {
  CopyBoardState(boardBackup, board);
  CopyScores(scoresBackup, scores);
  ComputeBonuses();
}
