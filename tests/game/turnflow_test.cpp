/*
 * Checks who moves next, which cells take a tile, when a turn passes and when a game ends. The
 * slot and high-score tests fill a bare TGame by hand, while the TurnFlowTest cases mostly start
 * from TGame::Create and then overwrite hands, decks or board to reach one situation. State is
 * shared through the globals gSystem (fades, effects, options) and gTimer (the clock), so a test
 * sets what it depends on before calling Update or NextTurn. NextTurn starts a turn or ends the
 * game; Update hands a finished turn on to it once the intro and effects are over.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "tests/game/GameShell.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/Harness.h"

// GoogleTest finds this printer by argument-dependent lookup, so it stays in the global namespace
// beside TTurnStart. Inside the unnamed namespace below it would not be found, and a failed
// comparison would no longer show the fields by name.
void PrintTo(const TTurnStart& t, std::ostream* os) {
  *os << "side " << t.side << ", rounds before " << t.roundsBefore << ", lesson step " << t.lessonStep
      << ", clock " << t.clock;
}

namespace {

// The placement slots as a picture: "x" for a slot, "." otherwise.
std::string Slots(const TGame& game) {
  std::string out;
  // Each row ends at the first x that IsCell rejects, so the shorter even rows give seven marks
  // and the odd rows eight. Rows are joined without indentation or a final newline, which is the
  // form NormaliseSlots brings the expected pictures to.
  for (int y = 1; y <= kBoardRows; ++y) {
    if (y > 1) out += "\n";
    for (int x = 1; IsCell(x, y); ++x) out += (x > 1 ? " " : "") + std::string(game.board[x][y].isSlot ? "x" : ".");
  }
  return out;
}

// Brings a hand-drawn picture to the form Slots returns: the indentation that shows the shifted
// rows goes, and cells are parted by one space. For example, a blank line followed by "  . x" and
// "   x ." becomes ". x", a newline and "x .".
std::string NormaliseSlots(const std::string& picture) {
  std::istringstream in(picture);
  std::string line, out;
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string cell, row;
    while (cells >> cell) row += (row.empty() ? "" : " ") + cell;
    // A raw string that opens with a line break yields a blank first line; without this skip the
    // picture would begin with an empty row and never match.
    if (row.empty()) continue;
    out += (out.empty() ? "" : "\n") + row;
  }
  return out;
}

constexpr const char* kEmpty = "";

// One board and the slots expected on it with yang to move. Cells in `fading` are made half
// transparent, a `moveFrom` of {0, 0} means no Move has lifted a tile, and `tutorialStep` matters
// to the tutorial cases only.
struct SlotCase {
  const char* name;
  int style;
  int moverType;
  const char* board;
  std::vector<CellPos> fading;
  CellPos moveFrom;
  int tutorialStep;
  const char* slots;
};

TEST(PlacementSlots, FollowTheStyleRules) {
  // In tile codes the second letter is the side, y for yang and n for yin. Even rows sit half a
  // cell to the right, so the neighbours of (4, 3) are (3, 2), (4, 2), (3, 3), (5, 3), (3, 4) and
  // (4, 4), which is the ring the Dragon and Snake cases draw.
  const std::vector<SlotCase> cases = {
      {"first Dragon move: every cell", StyleDragon, PlayerHuman, kEmpty, {}, {}, 0, R"(
        x x x x x x x x
         x x x x x x x
        x x x x x x x x
         x x x x x x x
        x x x x x x x x
         x x x x x x x)"},
      {"Dragon: next to any tile", StyleDragon, PlayerHuman, R"(
        ... ... ... ... ... ... ... ...
          ... ... ... ... ... ... ...
        ... ... ... Wn1 ... ... ... ...)", {}, {}, 0, R"(
        . . . . . . . .
         . . x x . . .
        . . x . x . . .
         . . x x . . .
        . . . . . . . .
         . . . . . . .)"},
      {"Dragon: a fading tile is an anchor and a free cell", StyleDragon, PlayerHuman, R"(
        ... ... ... ... ... ... ... ...
          ... ... ... ... ... ... ...
        ... ... ... Wy1 Wn1 ... ... ...)", {{5, 3}}, {}, 0, R"(
        . . . . . . . .
         . . x x x . .
        . . x . x x . .
         . . x x x . .
        . . . . . . . .
         . . . . . . .)"},
      {"Snake: next to an own tile only", StyleSnake, PlayerHuman, R"(
        Wn1 ... ... ... ... ... ... ...
          ... ... ... ... ... ... ...
        ... ... ... Wy1 ... ... ... ...)", {}, {}, 0, R"(
        . . . . . . . .
         . . x x . . .
        . . x . x . . .
         . . x x . . .
        . . . . . . . .
         . . . . . . .)"},
      {"Snake without own tiles: every empty cell, not a fading one", StyleSnake, PlayerHuman, R"(
        Wn1 ... ... ... ... ... ... ...
          ... ... ... ... ... ... ...
        ... ... ... ... ... ... ... ...
          ... ... ... En1 ... ... ...)", {{4, 4}}, {}, 0, R"(
        . x x x x x x x
         x x x x x x x
        x x x x x x x x
         x x x . x x x
        x x x x x x x x
         x x x x x x x)"},
      {"Snake fallback keeps the cell a Move emptied", StyleSnake, PlayerHuman, R"(
        Wn1 ... ... ... ... ... ... ...)", {}, {2, 1}, 0, R"(
        . x x x x x x x
         x x x x x x x
        x x x x x x x x
         x x x x x x x
        x x x x x x x x
         x x x x x x x)"},
      {"Tiger: every free cell but the one a Move emptied", StyleTiger, PlayerAdept, R"(
        Wn1 ... Fy1 ... ... ... ... ...
          ... ... ... ... ... ... ...
        ... ... ... ... ... ... ... My2)", {{3, 1}}, {5, 1}, 0, R"(
        . x x x . x x x
         x x x x x x x
        x x x x x x x .
         x x x x x x x
        x x x x x x x x
         x x x x x x x)"},
      {"Solitaire: every free cell", StyleSolitaire, PlayerHuman, R"(
          ... ... ... ... ... ... ...
          Wn1 ... En1 ... Fn1 ... Mn1)", {}, {}, 0, R"(
        x x x x x x x x
         . x . x . x .
        x x x x x x x x
         x x x x x x x
        x x x x x x x x
         x x x x x x x)"},
      {"tutorial placement step: only the target", StyleTutorial, PlayerHuman, R"(
        ... ... ... ... ... ... ... ...
          ... ... ... ... ... ... ...
        ... ... ... ... ... ... ... ...)", {}, {}, 2, R"(
        . . . . . . . .
         . . . . . . .
        . . . . . x . .
         . . . . . . .
        . . . . . . . .
         . . . . . . .)"},
      {"tutorial text step: no slot and no fallback", StyleTutorial, PlayerHuman, kEmpty, {}, {}, 1, R"(
        . . . . . . . .
         . . . . . . .
        . . . . . . . .
         . . . . . . .
        . . . . . . . .
         . . . . . . .)"},
      {"tutorial, the computer to move: no slot", StyleTutorial, PlayerNovice, R"(
        Wy1 ... ... ... ... ... ... ...)", {}, {}, 2, R"(
        . . . . . . . .
         . . . . . . .
        . . . . . . . .
         . . . . . . .
        . . . . . . . .
         . . . . . . .)"},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGame game;
    game.style = c.style;
    game.current = SideYang;
    game.playerTypes[SideYang] = c.moverType;
    // A bare TGame is used here, not one from Create, so the lesson script is supplied by hand.
    // Step 1 is a text step without a target; step 2 aims at (6, 3), the single x in its picture.
    game.tutorialSteps = TutorialStepsScript();
    game.tutorialStep = c.tutorialStep;
    boardpicture::Apply(game, c.board);
    // Comes after the picture is laid, because it fades tiles the picture has just placed. Any
    // alpha below 1 marks a tile on its way out that still has an owner.
    for (const CellPos& p : c.fading) game.board[p.x][p.y].alpha = 0.5f;
    game.moveFromX = c.moveFrom.x;
    game.moveFromY = c.moveFrom.y;
    game.UpdatePlacementSlots();
    EXPECT_EQ(Slots(game), NormaliseSlots(c.slots));
  }
}

// Yin is to move, with a fading yang tile on (1, 1) and a solid yin tile on (2, 1). Dragon accepts
// any tile as an anchor, Snake only the mover's own, and Tiger none, since its tiles need no
// neighbour.
TEST(PlacementSlots, AnchorsPerStyle) {
  TGame game;
  game.current = SideYin;
  boardpicture::Apply(game, "Wy1 Wn1");
  game.board[1][1].alpha = 0.3f;
  game.style = StyleDragon;
  EXPECT_EQ(game.IsAnchorCell(1, 1), 1);  // fading tiles count
  EXPECT_EQ(game.IsAnchorCell(3, 1), 0);
  // Coordinates just outside the board, column 0 and row 7, must answer 0, so neighbour checks at
  // the edge need no bounds test of their own.
  EXPECT_EQ(game.IsAnchorCell(0, 1), 0);
  EXPECT_EQ(game.IsAnchorCell(1, 7), 0);
  game.style = StyleSnake;
  EXPECT_EQ(game.IsAnchorCell(1, 1), 0);
  EXPECT_EQ(game.IsAnchorCell(2, 1), 1);
  game.style = StyleTiger;
  EXPECT_EQ(game.IsAnchorCell(2, 1), 0);
}

TEST(TurnOrder, NextPlayerAlternates) {
  // Side 0 stands for nobody having moved yet, so yang opens the game.
  EXPECT_EQ(TGame::NextPlayer(0), SideYang);
  EXPECT_EQ(TGame::NextPlayer(SideYang), SideYin);
  EXPECT_EQ(TGame::NextPlayer(SideYin), SideYang);
}

using TurnFlowTest = GameShellTest;

// A slot set to all zeros counts as empty. The deck is untouched, so unless EmptyDeck is called
// too, the next deal may fill the hand again.
void EmptyHand(TGame& game, int side) {
  for (int slot = 1; slot <= kHandSlots; ++slot) game.SetHandSlot(slot, side, 0, 0, 0);
}

void EmptyDeck(TGame& game, int side) {
  // The count is stored apart from the tiles, so both are reset together; otherwise the game would
  // see a deck whose count and contents disagree.
  game.decks[side].clear();
  game.deckCounts[side] = 0;
}

TEST_F(TurnFlowTest, GameEndsWhenYangHasNoTileLeft) {
  auto game = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerMaster, 0);
  // NextTurn starts the turn of the other side, so yin is made the mover to bring yang up with an
  // empty hand and deck. Yin's own tiles do not keep the game going.
  game->current = SideYin;
  EmptyHand(*game, SideYang);
  EmptyDeck(*game, SideYang);
  gTimer->seconds = 95;
  game->NextTurn();
  EXPECT_EQ(game->gameOver, 1);
  EXPECT_EQ(game->gameSeconds, 95);
  EXPECT_EQ(game->leaveAllowed, 1);
  EXPECT_EQ(gSystem->targetScreen, ScreenGameOver);
}

TEST_F(TurnFlowTest, SolitaireEndsOnceNoStartCellHoldsYin) {
  auto game = TGame::Create(StyleSolitaire, DeckSmall, PlayerHuman, PlayerNovice, 0);
  // The twelve Solitaire start cells are columns 1, 3, 5 and 7 of rows 2, 4 and 6. Column 3 is
  // turned to yang and the rest are emptied, so no start cell is yin's and the count must be 0
  // despite the yin tile on (2, 2).
  for (int y = 2; y <= 6; y += 2) {
    for (int x = 1; x <= 7; x += 2) game->board[x][y].owner = (x == 3 ? SideYang : SideNone);
  }
  game->board[2][2].owner = SideYin;  // not a start cell
  game->NextTurn();
  EXPECT_EQ(game->yinTilesLeft, 0);
  EXPECT_EQ(game->gameOver, 1);
  EXPECT_EQ(game->current, SideYang);
}

TEST_F(TurnFlowTest, SolitaireKeepsYangMovingWhileYinRemains) {
  auto game = TGame::Create(StyleSolitaire, DeckLarge, PlayerHuman, PlayerNovice, 0);
  // Frees one of the twelve start cells, which leaves the 11 yin tiles expected below.
  game->board[1][2].owner = SideNone;
  game->turnDone = 1;
  game->NextTurn();
  EXPECT_EQ(game->current, SideYang);
  EXPECT_EQ(game->yinTilesLeft, 11);
  EXPECT_EQ(game->gameOver, 0);
}

// With two Move tiles and no tile of its own on the board a side could never
// move; its tiles are set aside and the turn passes, whoever plays the side.
TEST_F(TurnFlowTest, SideWithoutAnyPlayableTilePasses) {
  for (int yinType : {PlayerHuman, PlayerAdept}) {
    SCOPED_TRACE(yinType);
    auto game = TGame::Create(StyleSnake, DeckSmall, PlayerHuman, yinType, 0);
    boardpicture::Apply(*game, "Wy1 Fy1");
    // With the deck empty NextTurn cannot deal yin a playable tile. The test also relies on yin's
    // slot 2 being empty after Create: an ordinary tile there would fit any free cell, as Snake
    // falls back to those when a side has no tile on the board.
    EmptyDeck(*game, SideYin);
    game->hand[1][SideYin] = TTile::Make(TileMove, 0, SideYin);
    game->hand[3][SideYin] = TTile::Make(TileMove, 0, SideYin);
    game->NextTurn();
    // NextTurn does not skip ahead to yang. It leaves yin as the mover with the turn already
    // marked done, and a later Update passes it on.
    EXPECT_EQ(game->current, SideYin);
    EXPECT_EQ(game->gameOver, 0);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(game->hand[slot][SideYin].Empty());
    EXPECT_EQ(game->turnDone, 1);
    EXPECT_EQ(game->promptPending, 0);
    // An assertion rather than an expectation, because back() on an empty queue is undefined.
    ASSERT_FALSE(game->ticker.queue.empty());
    EXPECT_EQ(platform::ToUtf8(game->ticker.queue.back().text), "Yin passes");
    // The next frame without effects hands the turn on.
    game->introDelay = 0;
    // Together with the zero introDelay this takes the game past its intro, during which Update
    // would not hand the turn on.
    gSystem->fadeLevel = 0.0f;
    game->Update();
    EXPECT_EQ(game->current, SideYang);
    EXPECT_EQ(game->turnDone, 0);
  }
}

TEST_F(TurnFlowTest, PlayableSpecialTilesKeepTheTurn) {
  struct Case {
    const char* name;
    int kind;
    const char* board;
  };
  // The counterpart of the passing test: a Move needs a tile of the mover's own, here yin's Wn1,
  // while a Yin Yang may be played on any tile, even yang's Wy1.
  for (const Case& c : {Case{"Move with an own tile", TileMove, "Wn1"}, Case{"Yin Yang with any tile", TileYinyang, "Wy1"}}) {
    SCOPED_TRACE(c.name);
    auto game = TGame::Create(StyleSnake, DeckSmall, PlayerHuman, PlayerNovice, 0);
    boardpicture::Apply(*game, c.board);
    EmptyDeck(*game, SideYin);
    game->hand[2][SideYin] = TTile::Make(c.kind, 0, SideYin);
    game->NextTurn();
    EXPECT_EQ(game->turnDone, 0);
    EXPECT_EQ(game->hand[2][SideYin].kind, c.kind);
  }
}

TEST_F(TurnFlowTest, OnlyUnplayableTilesAreSetAside) {
  TGame game;
  game.style = StyleSnake;
  game.current = SideYin;
  boardpicture::Apply(game, "Wy1");
  game.hand[1][SideYin] = TTile::Make(TileMove, 0, SideYin);
  game.hand[2][SideYin] = TTile::Make(TileYinyang, 0, SideYin);
  // One playable tile is enough for a legal action. The Move has no yin tile to lift, but the Yin
  // Yang can turn yang's Wood, so exactly one tile is set aside and the other stays in its slot.
  EXPECT_TRUE(game.HasLegalAction());
  EXPECT_EQ(game.SetAsideUnplayableTiles(), 1);
  EXPECT_TRUE(game.hand[1][SideYin].Empty());
  EXPECT_EQ(game.hand[2][SideYin].kind, TileYinyang);
}

TEST_F(TurnFlowTest, HotSeatPromptOnlyWithTwoHumansAndTheOptionOn) {
  struct Case {
    int yinType, option, prompt;
  };
  for (const Case& c : {Case{PlayerHuman, 1, 1}, Case{PlayerHuman, 0, 0}, Case{PlayerNovice, 1, 0}}) {
    // Set before Create, because the prompt for the opening turn is decided there.
    gSystem->playerPrompt = c.option;
    auto game = TGame::Create(StyleTiger, DeckSmall, PlayerHuman, c.yinType, 0);
    EXPECT_EQ(game->promptPending, c.prompt) << c.yinType << " " << c.option;
  }
}

TEST_F(TurnFlowTest, IntroShowsTheBackgroundThenFadesTheBoardIn) {
  auto game = TGame::Create(StyleDragon, DeckSmall, PlayerHuman, PlayerHuman, 0);
  game->gameSeconds = 40;  // a continued game's duration
  gSystem->fadeSpeed = 0.0f;
  gSystem->fadeLevel = 0.0f;
  game->Update();
  EXPECT_EQ(gSystem->playedBefore, 0);  // only the background at clock 0
  gTimer->seconds = 2;
  game->Update();
  EXPECT_EQ(gSystem->playedBefore, 1);
  // The board starts fading in at clock 2, one step of 0.025 below full darkness.
  EXPECT_FLOAT_EQ(gSystem->fadeLevel, 0.975f);
  game->Update();  // while the clock reads 2 the board stays hidden
  EXPECT_FLOAT_EQ(gSystem->fadeLevel, 0.975f);
  gTimer->seconds = 3;
  int frames = 0;
  // The remaining 0.975 at 0.025 a frame takes 39 frames; the check allows one more or less for
  // float rounding. The limit of 100 turns a fade that never ends into a failure instead of a
  // hang.
  while (game->introDelay != 0 && frames < 100) {
    game->Update();
    ++frames;
  }
  EXPECT_NEAR(frames, 39, 1);
  EXPECT_EQ(gSystem->fadeLevel, 0.0f);
  // The intro runs on the same clock as the game, so at its end the clock is set back to the saved
  // 40 seconds and the intro costs the player no time.
  EXPECT_EQ(gTimer->seconds, 40);
  EXPECT_EQ(gSystem->inputBlocked, 0);
  EXPECT_EQ(game->leaveAllowed, 1);
}

TEST_F(TurnFlowTest, RunningEffectsHoldTheNextTurn) {
  auto game = TGame::Create(StyleTiger, DeckSmall, PlayerHuman, PlayerNovice, 0);
  game->introDelay = 0;
  gSystem->fadeLevel = 0.0f;
  game->turnDone = 1;
  gSystem->effectsAnimating = 1;
  // The move is made, but a running effect keeps yang as the mover. Once effectsAnimating drops to
  // 0 the next Update starts yin's turn and raises slotRefresh, which the frame after that clears.
  game->Update();
  EXPECT_EQ(game->current, SideYang);
  gSystem->effectsAnimating = 0;
  game->Update();
  EXPECT_EQ(game->current, SideYin);
  EXPECT_EQ(game->slotRefresh, 1);
  game->Update();
  EXPECT_EQ(game->slotRefresh, 0);
}

// The turn a game goes on with: the one under way from its start, or once
// its move is made the one NextTurn then starts, which it does.
TEST_F(TurnFlowTest, TheComingTurnIsTheOneTheGamePlaysNext) {
  // `coming` lists side, rounds before, lesson step and clock. A round is counted when yang's turn
  // starts, so with round at 6 a yang turn under way gives 5, as starting it again counts it
  // again, while a yang turn still to start gives 6. The lesson step advances only after yin's
  // answer.
  const struct {
    int style, current, turnDone, step;
    int clockHeld, introDelay;
    TTurnStart coming;
    const char* why;
  } cases[] = {
      {StyleDragon, SideYin, 0, 0, 0, 0, {SideYin, 6, 0, 100}, "yin's turn under way"},
      {StyleDragon, SideYang, 0, 0, 0, 0, {SideYang, 5, 0, 100}, "yang's turn, counted again on its deal"},
      {StyleDragon, SideYang, 1, 0, 0, 0, {SideYin, 6, 0, 100}, "yang's move made"},
      {StyleSnake, SideYin, 1, 0, 0, 0, {SideYang, 6, 0, 100}, "yin's move made: yang's turn is counted"},
      {StyleSolitaire, SideYang, 1, 0, 0, 0, {SideYang, 6, 0, 100}, "Solitaire: yang moves every turn"},
      {StyleSolitaire, SideYang, 0, 0, 0, 0, {SideYang, 5, 0, 100}, "Solitaire, yang's turn under way"},
      {StyleTutorial, SideYin, 1, 2, 0, 0, {SideYang, 6, 3, 100}, "yin has answered: the next step"},
      {StyleTutorial, SideYang, 0, 2, 0, 0, {SideYang, 5, 2, 100}, "the learner at a step"},
      {StyleTutorial, SideYang, 1, 2, 0, 0, {SideYin, 6, 2, 100}, "the learner's move made: yin answers it"},
      {StyleTiger, SideYin, 0, 0, 0, 2, {SideYin, 6, 0, 640}, "the intro of a continued game"},
      {StyleTiger, SideYin, 0, 0, 1, 0, {SideYin, 6, 0, 640}, "held while the menus count"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    auto game = TGame::Create(c.style, DeckSmall, PlayerHuman, PlayerNovice, 0);
    game->current = c.current;
    game->turnDone = c.turnDone;
    game->tutorialStep = c.step;
    game->round = 6;
    game->clockHeld = c.clockHeld;
    game->introDelay = c.introDelay;
    // The two clocks differ so the result shows which one was read: gTimer's 100 in normal play,
    // the game's 640 while the clock is held or the intro runs.
    game->gameSeconds = 640;
    gTimer->seconds = 100;
    EXPECT_EQ(game->ComingTurn(), c.coming);
    // With the move not yet made the coming turn is the current one, and NextTurn would go past
    // it.
    if (c.turnDone == 0) continue;
    game->NextTurn();
    ASSERT_EQ(game->gameOver, 0);
    EXPECT_EQ(game->current, c.coming.side);
    // Starting a yang turn adds the round: after yin's move in Snake 6 becomes 7, while yin's turn
    // after yang's move leaves it at 6.
    EXPECT_EQ(game->round, c.coming.roundsBefore + (c.coming.side == SideYang ? 1 : 0));
    EXPECT_EQ(game->tutorialStep, c.coming.lessonStep);
  }
}

// A claim holds the winning side, the opponent's player type, the deck size, the seconds played,
// the winner's total and the style. An empty `claim` means nobody is to be entered: a draw, a
// computer's win, or yin ahead in Solitaire.
struct ClaimCase {
  const char* name;
  int style, yangType, yinType, yangScore, yinScore;
  std::optional<THighScoreClaim> claim;
};

TEST(HighScoreHandOff, WinningHumansAreHandedOn) {
  const std::vector<ClaimCase> cases = {
      {"human yang wins", StyleDragon, PlayerHuman, PlayerAdept, 9, 4, THighScoreClaim{1, PlayerAdept, DeckLarge, 300, 9, StyleDragon}},
      {"human yin wins", StyleSnake, PlayerMaster, PlayerHuman, 3, 7, THighScoreClaim{2, PlayerMaster, DeckLarge, 300, 7, StyleSnake}},
      {"network opponent", StyleTiger, PlayerHuman, PlayerRemote, 5, 2, THighScoreClaim{1, PlayerRemote, DeckLarge, 300, 5, StyleTiger}},
      {"tutorial", StyleTutorial, PlayerHuman, PlayerNovice, 2, 1, THighScoreClaim{1, PlayerNovice, DeckLarge, 300, 2, StyleTutorial}},
      {"draw", StyleDragon, PlayerHuman, PlayerHuman, 6, 6, std::nullopt},
      {"computer wins", StyleDragon, PlayerHuman, PlayerNovice, 1, 6, std::nullopt},
      {"Solitaire never enters yin", StyleSolitaire, PlayerHuman, PlayerHuman, 0, 4, std::nullopt},
  };
  for (const ClaimCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGame game;
    game.style = c.style;
    game.deckSize = DeckLarge;
    game.gameSeconds = 300;
    game.playerTypes = {0, c.yangType, c.yinType};
    // Yang scores only in Wood Seng and yin only in Fire Ko. No element has both counts for one
    // side, so no balance bonus is added and the totals equal the numbers in the table.
    game.scores[TileWood][kSeng][SideYang] = c.yangScore;
    game.scores[TileFire][kKo][SideYin] = c.yinScore;
    game.ComputeBonuses();
    EXPECT_EQ(game.HighScoreClaim(), c.claim);
  }
}

TEST(HighScoreHandOff, TotalsIncludeTheBonuses) {
  TGame game;
  game.playerTypes = {0, PlayerHuman, PlayerNovice};
  game.scores[TileWood][kSeng][SideYang] = 2;
  game.scores[TileWood][kKo][SideYang] = 1;  // balanced Wood: one more point
  game.scores[TileFire][kSeng][SideYin] = 4;
  game.ComputeBonuses();
  EXPECT_FALSE(game.HighScoreClaim().has_value());  // 3 + 1 against 4 is a draw
  game.scores[TileWater][kSeng][SideYang] = 1;
  // Bonuses are worked out afresh, not added to the earlier ones: 2 + 1 Wood, 1 Water and 1 for
  // the balance make 5. Counting the Wood bonus twice would give 6.
  game.ComputeBonuses();
  ASSERT_TRUE(game.HighScoreClaim().has_value());
  EXPECT_EQ(game.HighScoreClaim()->score, 5);
}

TEST_F(TurnFlowTest, EndingTheGameDeletesTheQuickSave) {
  harness::GameFolder folder(harness::GameFolder::Start::Empty, false);
  for (int enabled : {1, 0}) {
    // Written again in each round, since the first deletes it. With quick saving off, EndGame must
    // leave an existing file alone, yet the game is over in both rounds.
    folder.Write("quicksave.dat", "GAME");
    gSystem->quickSaveEnabled = enabled;
    TGame game;
    game.EndGame();
    EXPECT_EQ(folder.Exists("quicksave.dat"), enabled == 0);
    EXPECT_EQ(game.gameOver, 1);
  }
}

// Whatever the style, deck and dealing, a game played to the end ends: tiles
// run out, and a side left with nothing to play passes.
TEST_F(TurnFlowTest, EveryGameEnds) {
  for (int style : {StyleDragon, StyleSnake, StyleTiger, StyleSolitaire}) {
    for (int deckSize : {DeckSmall, DeckLarge}) {
      for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("style " + std::to_string(style) + " deck " + std::to_string(deckSize) + " seed " +
                     std::to_string(seed));
        // Seeded before Create, so the deal and the random moves below repeat for a seed named in
        // a failure.
        platform::SeedRandom(seed);
        auto game = TGame::Create(style, deckSize, PlayerHuman, PlayerNovice, 0);
        int turns = 0;
        // The limit makes a game that never ends fail at the gameOver check instead of hanging the
        // test.
        while (!game->gameOver && turns < 200) {
          ++turns;
          // Removed tiles leave the board at once.
          for (int y = 1; y <= kBoardRows; ++y) {
            for (int x = 1; x <= kBoardColumns; ++x) {
              TTile& cell = game->board[x][y];
              // No frames run in this loop to finish a fade, so fading cells are emptied by hand
              // before the slots are worked out.
              if (cell.alpha < 1.0f) {
                cell.owner = SideNone;
                cell.alpha = 1.0f;
              }
            }
          }
          // NextTurn may already have passed a turn with nothing to play; such a turn goes
          // straight to the next NextTurn.
          if (!game->turnDone) {
            // The board has just changed, and the targets of ordinary tiles are read from isSlot
            // below.
            game->UpdatePlacementSlots();
            std::vector<int> slots;
            for (int slot = 1; slot <= 3; ++slot) {
              if (game->CanPlayTile(slot)) slots.push_back(slot);
            }
            // A turn that was not passed must offer at least one playable tile. This also keeps
            // the random pick from getting the range 0 to -1.
            ASSERT_FALSE(slots.empty());
            const int slot = slots[platform::RandomInt(0, static_cast<int>(slots.size()) - 1)];
            const TTile tile = game->hand[slot][game->current];
            std::vector<CellPos> targets;
            for (int y = 1; y <= kBoardRows; ++y) {
              for (int x = 1; x <= kBoardColumns; ++x) {
                const TTile& cell = game->board[x][y];
                const bool ok = tile.kind == TileYinyang ? cell.owner != 0
                                : tile.kind == TileMove  ? cell.owner == game->current
                                                         : cell.isSlot != 0;
                if (ok) targets.push_back({x, y});
              }
            }
            const CellPos t = targets[platform::RandomInt(0, static_cast<int>(targets.size()) - 1)];
            if (tile.kind == TileYinyang) {
              // NextPlayer doubles as a flip here: a yang tile becomes yin's and a yin tile
              // yang's.
              game->board[t.x][t.y].owner = TGame::NextPlayer(game->board[t.x][t.y].owner);
            } else if (tile.kind != TileMove) {
              game->SetBoardCell(t.x, t.y, game->current, tile.kind, tile.points, 1);
            }
            // A Move's lifted tile goes back where it was: the turn is used all the same.
            game->SetHandSlot(slot, game->current, 0, 0, 0);
            game->ResolvePlacement(t.x, t.y, 0);
            game->turnDone = 1;
          }
          game->NextTurn();
        }
        EXPECT_EQ(game->gameOver, 1);
      }
    }
  }
}

}  // namespace
