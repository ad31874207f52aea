// Games run frame by frame as the frame loop runs them, without a display,
// and what each turn leaves behind, so that a game continued from a quick
// save can be held against the game it was saved from.
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "game/Game.h"
#include "game/Spark.h"
#include "game/TileFade.h"
#include "game/YinYang.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "tests/game/GameShell.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/Harness.h"

namespace framerun {

// One frame: the fades of removed tiles (which the drawn board advances), the
// game's update, then the effects, which tell the next frame whether they
// still run.
inline void GameFrame(TGame& g) {
  for (auto& column : g.board) {
    for (TTile& cell : column) {
      if (cell.owner != 0) AdvanceFade(cell, gTimer->frameFactor);
    }
  }
  g.Update();
  gSystem->effectsAnimating = 0;
  TSpark::UpdateAndDrawAll();
  TYinYang::UpdateAndDrawAll();
}

// The game in gGame on its board, input open, as once the intro is over.
inline void OnTheBoard(std::unique_ptr<TGame> game) {
  TSpark::ClearAll();
  TYinYang::ClearAll();
  gGame = std::move(game);
  gGame->introDelay = 0;
  gSystem->screen = ScreenGame;
  gSystem->fadeSpeed = 0.0f;
  gSystem->fadeLevel = 0.0f;
  gSystem->inputBlocked = 0;
  gSystem->effectsAnimating = 0;
}

inline std::string TileText(const TTile& t) { return std::to_string(t.kind) + "/" + std::to_string(t.points); }

// What a turn leaves behind, as the quick save keeps it: a tile on its way
// out is already gone.
inline std::string TurnRecord(const TGame& g) {
  TGame settled;
  settled.board = g.board;
  for (auto& column : settled.board) {
    for (TTile& cell : column) {
      if (cell.alpha < 1.0f) cell.owner = 0;
    }
  }
  std::string record = "side " + std::to_string(g.current) + " round " + std::to_string(g.round) + " step " +
                       std::to_string(g.tutorialStep) + " deal " + std::to_string(g.tutorialDeckIndex) +
                       " yin tiles " + std::to_string(g.yinTilesLeft) + " last " + std::to_string(g.lastMoveX) +
                       "," + std::to_string(g.lastMoveY) + (g.gameOver ? " over" : "") + "\n" +
                       boardpicture::Render(settled) + "\nhands";
  for (int side = SideYang; side <= SideYin; ++side) {
    for (int slot = 1; slot <= kHandSlots; ++slot) record += " " + TileText(g.hand[slot][side]);
  }
  for (int side = SideYang; side <= SideYin; ++side) {
    record += "\ndeck " + std::to_string(g.deckCounts[side]) + ":";
    for (const TTile& t : g.decks[side]) record += " " + TileText(t);
  }
  record += "\nscores";
  for (int kind = TileWood; kind <= TileWater; ++kind) {
    for (int side = SideYang; side <= SideYin; ++side) {
      record += " " + std::to_string(g.scores[kind][kSeng][side]) + "/" +
                std::to_string(g.scores[kind][kKo][side]);
    }
  }
  return record;
}

// Games run in an empty game folder, where their quick saves go, with no
// effects left over from the game before.
class FolderGameTest : public GameShellTest {
 protected:
  void SetUp() override {
    GameShellTest::SetUp();
    folder_ = std::make_unique<harness::GameFolder>(harness::GameFolder::Start::Empty, false);
  }
  void TearDown() override {
    gGame.reset();
    TSpark::ClearAll();
    TYinYang::ClearAll();
    folder_.reset();
    GameShellTest::TearDown();
  }

  std::unique_ptr<harness::GameFolder> folder_;
};

}  // namespace framerun
