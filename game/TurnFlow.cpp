// The game's heartbeat: the intro and fade-in, the dispatch of each frame to
// whoever acts, the passing of turns, the placement rules of the styles, and
// the end of the game.
#include "game/Game.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace {

constexpr float kBoardFadeIn = 0.025f;

}  // namespace

void TGame::Update() {
  const int clock = gTimer->seconds;
  if (clock == introDelay && introDelay != 0) gSystem->fadeLevel = 1.0f;
  if (clock < introDelay) {
    if (background) platform::DrawImage(*background, 0, 0);
    return;
  }
  gSystem->playedBefore = 1;
  Draw();
  if (gSystem->fadeSpeed == 0.0f && gSystem->fadeLevel > 0.0f) {
    gSystem->fadeLevel -= kBoardFadeIn * gTimer->frameFactor;
    if (gSystem->fadeLevel <= 0.0f) {
      // The intro does not count towards the game's duration.
      gSystem->fadeLevel = 0.0f;
      gTimer->seconds = gameSeconds;
      introDelay = 0;
      gSystem->inputBlocked = 0;
    }
  }
  if (slotRefresh == 2) {
    UpdatePlacementSlots();
    slotRefresh = 1;
  }
  DrawArrow();
  if (gSystem->effectsAnimating == 0) {
    if (slotRefresh == 1) {
      UpdatePlacementSlots();
      slotRefresh = 0;
    }
    const int mover = playerTypes[current];
    if (gMouse) gMouse->SetFrame(mover == PlayerHuman && selectedSlot != 0 ? 1 : 0);
    if (animating) {
      if (gSystem->fadeLevel == 0.0f) AnimateMove();
    } else if (turnDone) {
      NextTurn();
    } else if (IsComputer(mover)) {
      CpuTurn(1);
    } else if (style == StyleTutorial) {
      TutorialUpdate();
    } else if (mover == PlayerRemote) {
      RemoteTurn();
    } else {
      HumanInput();
    }
  }
  if (arrowAnchorX != 0 && selectedSlot != infoBoxSlot) {
    arrowX = arrowAnchorX + arrowBob;
    arrowY = arrowAnchorY - arrowBob;
    DrawArrow();
  }
  ticker.Update();
  if (multiplayer == 1) {
    RunNetworkPanels();
  } else {
    leaveAllowed = 1;
  }
}

void TGame::HoldClock() {
  gameSeconds = ComingTurn().clock;
  clockHeld = 1;
}

void TGame::ResumeClock() {
  clockHeld = 0;
  if (!gTimer) return;
  if (introDelay == 0) {
    gTimer->seconds = gameSeconds;
    return;
  }
  // The intro's fade-in restarts the clock from gameSeconds once it has run.
  gTimer->seconds = 0;
  if (gSystem) gSystem->inputBlocked = 1;
}

int TGame::CountSolitaireYinTiles() const {
  int count = 0;
  for (int y = 2; y <= kBoardRows; y += 2) {
    for (int x = 1; x <= 7; x += 2) count += board[x][y].owner == SideYin;
  }
  return count;
}

TTurnStart TGame::ComingTurn() const {
  TTurnStart next;
  // Until the board has faded in, the timer counts the intro, not the game;
  // while the game is held, it counts the menus.
  next.clock = (clockHeld != 0 || introDelay != 0 || !gTimer) ? gameSeconds : gTimer->seconds;
  if (turnDone == 0) {
    // The turn under way, from its start: its deal has counted yang's turn,
    // and dealing it again counts it again.
    next.side = current;
    next.roundsBefore = current == SideYang ? round - 1 : round;
    next.lessonStep = tutorialStep;
    return next;
  }
  // In Solitaire yang moves every turn; the first turn of a game is yang's.
  next.side = style == StyleSolitaire ? SideYang : NextPlayer(current);
  next.roundsBefore = round;
  // The learner's turn begins with the lesson's next step.
  const bool learner = style == StyleTutorial && playerTypes[next.side] == PlayerHuman;
  next.lessonStep = tutorialStep + (learner ? 1 : 0);
  return next;
}

void TGame::NextTurn() {
  // Whoever calls this ends the turn under way: the frame once its move is
  // made or passed, set-up for the game's first turn.
  turnDone = 1;
  const TTurnStart next = ComingTurn();
  CloseTileInfo();
  turnDone = 0;
  slotRefresh = 1;
  cpuArmed = 0;
  selectedSlot = 0;
  moveFromX = moveFromY = 0;
  current = next.side;
  if (style == StyleSolitaire) yinTilesLeft = CountSolitaireYinTiles();
  const int inHand = FillHand();
  if ((inHand == 0 && (current == SideYang || style == StyleSolitaire)) || yinTilesLeft == 0) {
    EndGame();
    return;
  }
  if (LearnerToMove()) {
    tutorialStep = next.lessonStep;
    ShowTutorialStep(0);
    PassIfStuck();
    return;
  }
  // The peer alone knows its side's real hand (this copy holds only its own
  // deal of it), so that side's pass arrives from the peer; ours goes to it.
  if (playerTypes[current] != PlayerRemote && PassIfStuck()) {
    if (network) network->PublishPass();
    return;
  }
  if (playerTypes[SideYang] == PlayerHuman && playerTypes[SideYin] == PlayerHuman &&
      gSystem->playerPrompt) {
    promptPending = 1;
  }
}

int TGame::NextPlayer(int side) { return side + 1 > SideYin ? SideYang : side + 1; }

const TTutorial& TGame::CurrentStep() const {
  static const TTutorial kNoStep;
  if (tutorialStep < 0 || tutorialStep >= static_cast<int>(tutorialSteps.size())) return kNoStep;
  return tutorialSteps[tutorialStep];
}

bool TGame::StyleAllowsCell(int x, int y) const {
  if (LearnerToMove()) return LessonAllowsCell(x, y);
  if (style == StyleTiger || style == StyleSolitaire) return true;
  for (int d = 1; d <= 6; ++d) {
    const CellPos n = NeighbourPosition(x, y, d);
    if (IsAnchorCell(n.x, n.y)) return true;
  }
  return false;
}

void TGame::UpdatePlacementSlots() {
  int count = 0;
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      TTile& cell = board[x][y];
      cell.isSlot = 0;
      if (cell.x == 0) continue;
      if (x == moveFromX && y == moveFromY) continue;
      if (!cell.Free()) continue;
      if (!StyleAllowsCell(x, y)) continue;
      cell.isSlot = 1;
      ++count;
    }
  }
  if (count > 0 || style == StyleTutorial) return;
  // Nowhere by the style's rule: any empty cell will do.
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      TTile& cell = board[x][y];
      if (cell.x != 0 && cell.owner == 0) cell.isSlot = 1;
    }
  }
}

int TGame::IsAnchorCell(int x, int y) const {
  if (!OnBoard(x, y)) return 0;
  const TTile& cell = board[x][y];
  if (style == StyleDragon) return cell.owner != 0 ? 1 : 0;
  if (style == StyleSnake) return cell.owner == current ? 1 : 0;
  return 0;
}

bool TGame::CanPlayTile(int slot) {
  const TTile& tile = hand[slot][current];
  if (tile.Empty()) return false;
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      const TTile& cell = board[x][y];
      switch (tile.kind) {
        case TileYinyang:
          if (cell.owner != 0 && LessonAllowsCell(x, y)) return true;
          break;
        // A lifted tile can always go somewhere: at worst back on its own
        // cell. Not in a lesson step, where its one cell is the one it left.
        case TileMove:
          if (cell.owner == current && !LearnerToMove()) return true;
          break;
        default:
          if (cell.isSlot) return true;
          break;
      }
    }
  }
  return false;
}

bool TGame::HasLegalAction() {
  UpdatePlacementSlots();
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (CanPlayTile(slot)) return true;
  }
  return false;
}

int TGame::SetAsideUnplayableTiles() {
  UpdatePlacementSlots();
  int setAside = 0;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (hand[slot][current].Empty() || CanPlayTile(slot)) continue;
    SetHandSlot(slot, current, 0, 0, 0);
    ++setAside;
  }
  return setAside;
}

// The next frame without effects starts the other side's turn.
void TGame::PassTurn() {
  ticker.Add(gSideNames[current] + u" passes", current);
  turnDone = 1;
}

bool TGame::TurnCanProgress() {
  if (style != StyleTutorial) return HasLegalAction();
  // Yin's scripted answer ends its turn by itself when it has nowhere to go.
  if (!LearnerToMove()) return true;
  const TTutorial& step = CurrentStep();
  if (step.handSlot <= 0) return true;  // "Next" moves the lesson on
  if (step.handSlot > kHandSlots) return false;
  UpdatePlacementSlots();
  return CanPlayTile(step.handSlot);
}

// In the lesson nothing is set aside: the scripted deal goes on, and the
// next step may want the tile.
bool TGame::PassIfStuck() {
  if (TurnCanProgress()) return false;
  if (style != StyleTutorial) SetAsideUnplayableTiles();
  PassTurn();
  return true;
}

std::optional<THighScoreClaim> TGame::HighScoreClaim() const {
  const int yang = TotalScore(SideYang, 1);
  const int yin = TotalScore(SideYin, 1);
  if (playerTypes[SideYang] == PlayerHuman && yang > yin) {
    return THighScoreClaim{SideYang, playerTypes[SideYin], deckSize, gameSeconds, yang, style};
  }
  if (playerTypes[SideYin] == PlayerHuman && yin > yang && style != StyleSolitaire) {
    return THighScoreClaim{SideYin, playerTypes[SideYang], deckSize, gameSeconds, yin, style};
  }
  return std::nullopt;
}

void TGame::EndGame() {
  gameOver = 1;
  gameSeconds = gTimer->seconds;
  if (gSystem->quickSaveEnabled) platform::DeleteFile(kQuickSaveFile);
  leaveAllowed = 1;
  gSystem->ChangeScreen(ScreenGameOver);
  if (const auto claim = HighScoreClaim()) {
    gSystem->AddHighScore(claim->side, claim->opponentType, claim->deck, claim->seconds, claim->score,
                          claim->style);
  }
  if (gSfx) gSfx->FadeOutForEnd();
}
