// The lesson's part of the frame: the panel with the current step's text, the
// button that moves the lesson on, and the arrow of the steps that point at
// the score area. The scripted deal, the learner's one allowed cell and yin's
// scripted answers live with the set-up, the moves and the computer player.
#include "game/Game.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"

namespace {

constexpr int kFinalStep = 19;

// The panel sits low on the left, below the hand and clear of the lesson's
// cells; on the result screen it moves right, leaving yang's scores in view.
constexpr int kBoardPanelX = 20, kResultPanelX = 592, kPanelY = 500;
constexpr int kPanelMargin = 10;
constexpr float kPanelFade = 0.2f;

constexpr int kNextDx = 340, kFinishDx = 330, kButtonDy = 210;

}  // namespace

bool TGame::LearnerToMove() const { return style == StyleTutorial && playerTypes[current] == PlayerHuman; }

bool TGame::LessonAllowsCell(int x, int y) const {
  if (!LearnerToMove()) return true;
  const TTutorial& step = CurrentStep();
  return x == step.targetX && y == step.targetY;
}

// Once the lesson's tile lies on its target, the highlight goes.
void TGame::ClearLessonTarget() {
  if (style != StyleTutorial || tutorialStep < 0 || tutorialStep >= static_cast<int>(tutorialSteps.size())) {
    return;
  }
  tutorialSteps[tutorialStep].targetX = 0;
  tutorialSteps[tutorialStep].targetY = 0;
}

void TGame::ShowTutorialStep(int advance) {
  infoBoxSlot = 0;
  arrowAnchorX = arrowAnchorY = 0;
  if (advance != 0) {
    if (tutorialStep == kLastBoardStep) {
      EndGame();
      // The new-game screen next offers a real game for the learner.
      gSystem->gameStyle = StyleDragon;
      gSystem->yangPlayerType = PlayerHuman;
    } else {
      ++tutorialStep;
    }
  }
  const int x = tutorialStep <= kLastBoardStep ? kBoardPanelX : kResultPanelX;
  infoBox = TDialogue::Create(x, kPanelY, kPanelMargin, gGfx ? gGfx->dialogue : nullptr,
                              gGameText ? gGameText->Font(1) : nullptr, CurrentStep().text,
                              kPanelFade);
  // The press on "Next" that opened this panel must not drag it.
  infoBox->HoldDragUntilRelease();
  if (gSystem->screen == ScreenGame) UpdatePlacementSlots();
}

// What the learner can do is the new step's to say: a placement step whose
// cell is taken, or whose tile is not in hand, passes the turn rather than
// leave the learner nothing to click but the way out.
void TGame::AdvanceLesson() {
  ShowTutorialStep(1);
  if (!gameOver) PassIfStuck();
}

void TGame::TutorialUpdate() {
  if (infoBox) infoBox->Draw();
  const TTutorial& step = CurrentStep();
  if (step.handSlot > 0) {
    // The learner moves; the game screen lets only the lesson's tile and cell be used.
    HumanInput();
    return;
  }
  if (step.handSlot == -1) {
    infoBoxSlot = -1;
    arrowAnchorX = step.targetX;
    arrowAnchorY = step.targetY;
  }
  if (!infoBox || !gGameText) return;
  const int bx = infoBox->x, by = infoBox->y;
  if (tutorialStep == kFinalStep) {
    if (gGameText->Button(u"Finish", bx + kFinishDx, by + kButtonDy, 0, 1)) {
      gSystem->ChangeScreen(ScreenMainMenu);
    }
  } else if (gGameText->Button(u"Next", bx + kNextDx, by + kButtonDy, 0, 1)) {
    infoBox->HoldDragUntilRelease();
    AdvanceLesson();
  }
}
