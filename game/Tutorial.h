// The scripted lesson: its steps and the tiles it deals, in deal order.
#pragma once
#include <vector>

#include "game/Tile.h"
#include "platform/Strings.h"

class TTutorial {
 public:
  String text;
  // Above 0: place the tile of this hand slot; 0: a text step; -1: an arrow step.
  int handSlot = 0;
  // Placement step: the only cell the learner may use; arrow step: the pixel
  // the arrow points at.
  int targetX = 0, targetY = 0;
  // Placement step: the cell yin answers on.
  int replyX = 0, replyY = 0;
};

// "Next" on this step ends the game; the steps after it explain the result screen.
inline constexpr int kLastBoardStep = 16;

// Entry 0 is empty, entries 1..20 the scripted tiles.
std::vector<TTile> TutorialDeckScript();
// Entry 0 is an empty step, entries 1..19 the lesson.
std::vector<TTutorial> TutorialStepsScript();
