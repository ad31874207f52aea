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
    PlayLessonReply();
    return;
  }
  if (think == 0) return;
  const TMove* move = ChooseCpuMove();
  // The filters never empty a list: an empty one means every trial rated
  // below its threshold (a lone Move tile whose every destination rates below
  // staying put) or was one the search will not make (giving its own wild
  // away). A legal action is still played rather than the hand thrown away.
  if (!move) move = ChooseAnyLegalMove();
  if (!move) {
    PassWithoutCandidate();
    return;
  }
  StartMove(move->x, move->y, move->fromX, move->fromY, 0, 0);
}

// Yin answers the learner on the step's cell with the tile of hand slot 1.
// A step without an answer (from a damaged save, say), an answer whose cell
// is taken, or nothing to fly: yin passes instead of asking again in every
// frame, and the lesson goes on with its next step.
void TGame::PlayLessonReply() {
  const TTutorial& step = CurrentStep();
  if (!hand[1][current].Empty()) {
    selectedSlot = 1;
    StartMove(step.replyX, step.replyY, 0, 0, 0, 0);
  }
  if (animating) return;
  selectedSlot = 0;
  PassTurn();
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

// Every legal trial, unrated by thresholds and filters; the best gain wins,
// then the best heuristic, then the first made.
const TMove* TGame::ChooseAnyLegalMove() {
  cpuBaseline = Evaluate();
  TMove::ClearAll();
  EvaluateHand(true);
  if (gMoveCandidates.empty()) return nullptr;
  const TMove* best = &gMoveCandidates.front();
  for (const TMove& move : gMoveCandidates) {
    if (move.gain > best->gain || (move.gain == best->gain && move.heuristic > best->heuristic)) best = &move;
  }
  selectedSlot = best->slot;
  return best;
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

// Not one legal trial: nothing in hand can be played, and the turn passes as
// any stuck side's does, setting aside only the tiles that cannot be played.
void TGame::PassWithoutCandidate() {
  if (!PassIfStuck()) PassTurn();
}
