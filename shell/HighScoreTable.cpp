// Ranking a finished game's result into the table of its style, and opening the
// name entry on the row it earns.
#include <memory>

#include "platform/Strings.h"
#include "shell/System.h"
#include "shell/TextBox.h"

namespace {

constexpr int kFirstRankedStyle = StyleDragon, kLastRankedStyle = StyleSolitaire;
constexpr int kRanks = 10;
constexpr int kNameLength = 11;

// A result must match or better the row in every compared respect at once, so
// an equal result goes above the row it equals. Solitaire is a race against the
// clock with the deck as handicap; the other styles weigh points, the strength
// of the beaten opponent and the deck.
bool BeatsRow(int style, const THighScore& result, const THighScore& row) {
  if (style == StyleSolitaire) return result.seconds <= row.seconds && result.deck >= row.deck;
  return result.score >= row.score && result.opponentType >= row.opponentType &&
         result.deck <= row.deck;
}

}  // namespace

void TSystem::AddHighScore(int side, int opponentType, int deck, int seconds, int score,
                           int style) {
  nameEntryRow[1] = u"0";
  nameEntryRow[2] = u"0";
  highScoreStyle = style;
  if (style < kFirstRankedStyle || style > kLastRankedStyle) return;
  if (side != SideYang && side != SideYin) return;

  THighScore result;
  result.side = side;
  result.opponentType = opponentType;
  result.deck = deck;
  result.seconds = seconds;
  result.score = score;
  int rank = 1;
  while (rank <= kRanks && !BeatsRow(style, result, highScores[style][rank])) ++rank;
  if (rank > kRanks) return;

  nameEntryPending = 1;
  // Rows move down whole: a stored duration may not fit the int that a new
  // result arrives with.
  for (int below = kRanks; below > rank; --below) {
    highScores[style][below] = highScores[style][below - 1];
  }
  SetHighScoreRow(rank, playerNames[side], side, opponentType, deck, seconds, score);
  nameEntryRow[side] = platform::IntToString(rank);
  nameBoxes[side] = TTextBox::Create(playerNames[side], kNameLength, 1, 0, 0);
}

void TSystem::SetHighScoreRow(int row, const String& name, int side, int opponentType, int deck,
                              int seconds, int score) {
  THighScore& target = highScores[highScoreStyle][row];
  target.name = name;
  target.side = side;
  target.opponentType = opponentType;
  target.deck = deck;
  target.seconds = seconds;
  target.score = score;
}
