// The computer's turn: one frame to show the new turn, then the whole search
// in the next, the level's filters, a random pick among the survivors, and
// the tile's flight to its cell. In the lesson yin plays the scripted reply.
#include <algorithm>

#include "game/Game.h"
#include "game/Move.h"
#include "platform/Clock.h"
#include "shell/Constants.h"

namespace {

constexpr int kHopeless = -10;     // the pre-filter's heuristic floor ...
constexpr int kWorthwhileGain = 4;  // ... unless the move gains this much
// Per cent: how often the Novice lets go of a poor move that a better one outshines.
constexpr int kNoviceDropsPoorGain = 95;
constexpr int kNoviceDropsPoorHeuristic = 90;

// Decides in list order, so the random draws fall as the list runs.
template <class Drop>
void RemoveCandidates(Drop drop) {
  size_t kept = 0;
  for (size_t i = 0; i < gMoveCandidates.size(); ++i) {
    if (drop(gMoveCandidates[i])) continue;
    gMoveCandidates[kept++] = gMoveCandidates[i];
  }
  gMoveCandidates.resize(kept);
}

bool RandomDrop(int percent) { return platform::RandomInt(1, 100) <= percent; }

}  // namespace

void TGame::CpuTurn(int think) {
  // Let the board of the new turn show for a frame before the search holds one.
  if (cpuArmed == 0) {
    cpuArmed = 1;
    return;
  }
  if (style == StyleTutorial) {
    selectedSlot = 1;
    const TTutorial& step = CurrentStep();
    StartMove(step.replyX, step.replyY, 0, 0, 0, 0);
    return;
  }
  if (think == 0) return;
  const TMove* move = ChooseCpuMove();
  if (!move) {
    PassWithoutCandidate();
    return;
  }
  StartMove(move->x, move->y, move->fromX, move->fromY, 0, 0);
}

const TMove* TGame::ChooseCpuMove() {
  cpuBaseline = Evaluate();
  TMove::ClearAll();
  EvaluateHand();
  ComputeCandidateRanges();
  FilterCandidates();
  if (gMoveCandidates.empty()) return nullptr;
  const int r = platform::RandomInt(1, static_cast<int>(gMoveCandidates.size()));
  const TMove& move = gMoveCandidates[r - 1];
  selectedSlot = move.slot;
  return &move;
}

void TGame::ComputeCandidateRanges() {
  minGain = 100;
  maxGain = -100;
  minHeuristic = 100;
  maxHeuristic = -100;
  for (const TMove& move : gMoveCandidates) {
    minGain = std::min(minGain, move.gain);
    maxGain = std::max(maxGain, move.gain);
    minHeuristic = std::min(minHeuristic, move.heuristic);
    maxHeuristic = std::max(maxHeuristic, move.heuristic);
  }
}

// Each filter measures against the best of the list, so a list never empties.
void TGame::FilterCandidates() {
  const int level = playerTypes[current];
  if (level >= PlayerAdept && maxHeuristic >= kHopeless) {
    RemoveCandidates(
        [](const TMove& m) { return m.heuristic < kHopeless && m.gain < kWorthwhileGain; });
    ComputeCandidateRanges();
  }
  RemoveCandidates([&](const TMove& m) {
    if (level >= PlayerAcolyte) return m.gain < maxGain;
    return m.gain <= 0 && maxGain > 0 && RandomDrop(kNoviceDropsPoorGain);
  });
  ComputeCandidateRanges();
  RemoveCandidates([&](const TMove& m) {
    if (!((level >= PlayerAdept && m.heuristic < maxHeuristic) || (m.heuristic < 0 && maxHeuristic > 0))) {
      return false;
    }
    // Drawn at every level; only the Novice may keep the move.
    const bool drop = RandomDrop(kNoviceDropsPoorHeuristic);
    return drop || level != PlayerNovice;
  });
}

// The search found no move worth making: either nothing in hand can be played
// at all, or only Move tiles whose every destination rates below staying put.
// Both end the turn the way a side with no legal action does, so the game
// cannot stall on a hand the computer will never play.
void TGame::PassWithoutCandidate() {
  if (PassIfStuck()) return;
  for (int slot = 1; slot <= kHandSlots; ++slot) SetHandSlot(slot, current, 0, 0, 0);
  PassTurn();
}
