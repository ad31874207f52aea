// The game in progress: board, hands, decks, scores, the turn in hand and the
// state of the screens that show it. There is at most one, held in gGame.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "game/Board.h"
#include "game/MessageQueue.h"
#include "game/NetworkPlay.h"
#include "game/Tile.h"
#include "game/TurnData.h"
#include "game/Tutorial.h"
#include "platform/Image.h"
#include "platform/Strings.h"
#include "shell/Dialogue.h"

struct TMove;

// The two actions of the score table: creating (Seng) and destroying (Ko).
constexpr int kSeng = 1, kKo = 2;

// What a finished game hands to the high-score table, in the table's argument order.
struct THighScoreClaim {
  int side = 0;
  int opponentType = 0;
  int deck = 0;
  int seconds = 0;
  int score = 0;
  int style = 0;
  bool operator==(const THighScoreClaim&) const = default;
};

// The start of the turn a game goes on with, as the quick save writes it and
// the running game plays it.
struct TTurnStart {
  int side = 0;          // who moves
  int roundsBefore = 0;  // the rounds counted before that turn's deal, which counts yang's turn
  int lessonStep = 0;    // the lesson step the turn shows
  int clock = 0;         // the game's seconds, without the intro and the menus
  bool operator==(const TTurnStart&) const = default;
};

class TGame {
 public:
  using Board = std::array<std::array<TTile, kBoardRows + 1>, kBoardColumns + 1>;  // [column][row]
  using Hand = std::array<std::array<TTile, 3>, kHandSlots + 1>;                   // [slot][side]
  using ScoreTable = std::array<std::array<std::array<int, 3>, 3>, 10>;            // [kind][action][side]
  using BonusTable = std::array<std::array<int, 3>, 10>;                           // [row][side]

  // Gives every board cell its pixel position; touches no shell service.
  TGame();

  // Starts a game: resets the clock, blocks input until the board has faded
  // in, asks for the game screen and runs the set-up. The caller keeps it in
  // gGame. A network game gets its network play from makeNetwork.
  static std::unique_ptr<TGame> Create(int style, int deckSize, int yangType, int yinType,
                                       int multiplayer, const NetworkPlayMaker& makeNetwork = {});
  void Setup();

  // Board and hands.
  void SetBoardCell(int x, int y, int owner, int kind, int points, int clearTarget);
  void SetHandSlot(int slot, int side, int owner, int kind, int points);
  // A copy of the neighbour's owner, kind and points; empty off the board.
  TTile GetNeighbour(int x, int y, int direction) const;

  // Decks and hands.
  TTile DrawFromDeck(int side, int allowSpecial);
  int FillHand();
  // Hides the arrow for this frame and moves its pulse on; the game screen
  // calls it first, and whoever wants the arrow places it afterwards.
  void PulseArrow();
  void DrawArrow();
  void CloseTileInfo();

  // Turn flow.
  void Update();
  void NextTurn();
  // The turn under way, or, once its move is made (its effects may still be
  // showing), the one NextTurn starts next.
  TTurnStart ComingTurn() const;
  static int NextPlayer(int side);
  void UpdatePlacementSlots();
  int IsAnchorCell(int x, int y) const;
  void EndGame();
  // A game left for another screen keeps its duration in gameSeconds while the
  // seconds clock counts for the menus; back on the game screen the clock
  // goes on from it (and a game left during its intro shows the intro again).
  void HoldClock();
  void ResumeClock();
  // The high-score entry a finished game earns, if any.
  std::optional<THighScoreClaim> HighScoreClaim() const;

  // A side holding no tile it can play (two Move tiles and no own tile on the
  // board, say) would keep the turn for ever. Such tiles are set aside and the
  // turn passes; human, computer and lesson turns all go through this.
  bool CanPlayTile(int slot);
  bool HasLegalAction();
  // A legal action, or in the lesson the learner's "Next" or the step's tile
  // on its target; the same test passes the turn of a side that has none.
  bool TurnCanProgress();
  int SetAsideUnplayableTiles();
  void PassTurn();
  bool PassIfStuck();

  // Rule engine.
  void ResolvePlacement(int x, int y, int withEffects);
  void ApplyRulesAt(int x, int y, int withEffects, int transformPass, int depth);
  void CheckTriangles(int x, int y, int withEffects, int transformPass, int depth, int forMover);

  // Scores, bonuses and snapshots.
  void ComputeBonuses();
  int TotalScore(int side, int withBonus) const;
  int Evaluate() const;
  void SaveBoardState();
  void RestoreBoardState();

  // Screens, moves, the computer opponent, the tutorial, the quick save and
  // the turns and panels of a network game: built on top of the core.
  void Draw();
  void TutorialUpdate();
  void ShowTutorialStep(int advance);
  // The lesson's next step, as "Next" shows it; the start of the learner's
  // turn shows the step its coming turn names.
  void AdvanceLesson();
  int PlaceTile(int x, int y, int slot);
  // Writes the tile into the cell at full opacity, replacing one that was fading.
  void SettleTile(int x, int y, int owner, int kind, int points);
  int ApplyYinYang(int x, int y, int withEffects);
  int PickUpForMove(int x, int y, int slot, int withEffects);
  // Would (toX, toY) be a placement slot once the tile on (fromX, fromY) is
  // lifted? Asked without lifting it: board and slots stay as they are.
  bool LiftedTileMayGo(int fromX, int fromY, int toX, int toY);
  int CancelMove(int slot);
  // Puts the tile lifted for a Move, held in `slot`, back on its cell and the
  // Move tile back in the slot, in the given board and hand: the game's own,
  // or a copy of them. False when no lifted tile is held there.
  bool PutBackLiftedTile(Board& cells, Hand& hands, int slot) const;
  void DropSelectedTile();
  void HumanInput();
  // A click of the human holding a tile on the cell (x, y): a Yin Yang turns
  // its tile over, a Move lifts it, any other tile goes onto a slot there.
  void PlayHeldTile(int x, int y);
  void RemoteTurn();
  void CpuTurn(int think);
  // The computer's search and its level's filters; the move it picks (its
  // slot in selectedSlot), or none when no candidate is left.
  const TMove* ChooseCpuMove();
  // The best of every legal trial, with no threshold or filter; none when
  // nothing in hand can be played.
  const TMove* ChooseAnyLegalMove();
  // everyTrial: keep every legal trial as a candidate, whatever it rates.
  void EvaluateHand(bool everyTrial = false);
  void EvaluatePlacements(int slot, int fromX, int fromY, int threshold, bool everyTrial = false);
  int ScorePlacement(int x, int y, int slot);
  void ComputeCandidateRanges();
  void FilterCandidates();
  void PassWithoutCandidate();
  void PlayLessonReply();
  void StartMove(int toX, int toY, int fromX, int fromY, int kind, int points);
  void AnimateMove();
  void SaveQuick();
  void LoadQuick();
  void DrawGameOver();
  String PlayerLabel(int playerType, int parentheses) const;
  bool ConfirmLeave(int target);
  void RunNetworkPanels();
  // Opens the explanation box of a newly dealt special tile.
  void ShowNewTileInfo(int slot, int kind);

  int dialogX = 0;
  int dialogY = 0;
  std::array<int, 3> playerTypes{};
  int style = 0;
  int deckSize = 0;
  int multiplayer = 0;
  int introDelay = 2;
  int boardX = kBoardX, boardY = kBoardY;
  int handX = kHandX, handY = kHandY;
  Board board{};
  Board boardBackup{};
  Hand hand{};
  ScoreTable scores{};
  BonusTable bonuses{};
  ScoreTable scoresBackup{};
  BonusTable bonusesBackup{};
  int yinTilesLeft = 1;
  std::array<int, 5> scoreColumnX = {629, 695, 762, 830, 897};
  int gameSeconds = 0;
  int clockHeld = 0;
  int current = 0;
  int selectedSlot = 0;
  int round = 0;
  int turnDone = 1;
  int slotRefresh = 1;
  int showSlots = 0;
  int showLastMove = 0;
  std::array<std::vector<TTile>, 3> decks;
  std::array<int, 3> deckCounts{};
  int moveFromX = 0, moveFromY = 0;
  int lastMoveX = 0, lastMoveY = 0;
  int transformCount = 0;
  int promptPending = 0;
  int gameOver = 0;
  TMessageQueue ticker;
  TTurnData turnData;
  int moveCounter = 0;
  std::unique_ptr<TDialogue> disconnectDialog;
  std::unique_ptr<TNetworkPlay> network;
  int showChat = 0;
  int scoreAreaDx = 0;
  int localSide = 0;
  std::unique_ptr<TDialogue> leaveDialog;
  int leaveAllowed = 0;
  int leaveTarget = 0;
  std::vector<TTile> tutorialDeck;
  int tutorialDeckIndex = 1;
  std::vector<TTutorial> tutorialSteps;
  int tutorialStep = 0;
  std::unique_ptr<TDialogue> infoBox;
  int arrowAnchorX = 0, arrowAnchorY = 0;
  int infoBoxSlot = 0;
  float arrowShade = 208.0f;
  int arrowShadeDir = 1;
  float arrowBob = 0.0f;
  float arrowX = 0.0f, arrowY = 0.0f;
  int cpuBaseline = 0;
  int maxGain = 0, minGain = 0;
  int maxHeuristic = 0, minHeuristic = 0;
  int specialBonus = 0;
  int transformBalance = 0;
  int cpuArmed = 0;
  int animating = 0;
  int animTargetX = 0, animTargetY = 0;
  int animStartX = 0, animStartY = 0;
  int animPosX = 0, animPosY = 0;
  int animControlX = 0, animControlY = 0;
  float animT = 0.0f;
  platform::ImagePtr background;
  platform::ImagePtr scoreOverlay;

 private:
  void BuildDeck(int side);
  void LayOutSolitaire();
  void SetUpNetworkSeats();
  const TTutorial& CurrentStep() const;
  // While the learner is to move only the lesson step's target cell may be
  // used; every other turn is free of the lesson.
  bool LessonAllowsCell(int x, int y) const;
  bool LearnerToMove() const;
  void ClearLessonTarget();
  bool StyleAllowsCell(int x, int y) const;
  int CountSolitaireYinTiles() const;
  void TransformRule(const TTile2& a, const TTile2& b, const TTile2& c, int checking,
                     int withEffects, int depth);
  void CreationRule(const TTile2& a, const TTile2& b, const TTile2& c);
  void DestructionRule(const TTile2& a, const TTile2& b, const TTile2& c);
  void AnnounceMarkedTiles(int withEffects);
};

// The game in progress, or none.
extern std::unique_ptr<TGame> gGame;
