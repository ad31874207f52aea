// Whole games of computer against computer, played silently and without the
// frame loop: every game must end, and the stronger levels must win.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "game/Game.h"
#include "shell/Constants.h"
#include "tests/game/GameShell.h"

namespace {

constexpr int kGamesPerPairing = 200;
// A game of 25 tiles a side takes about fifty turns; passes add a few.
constexpr int kStepLimit = 2000;

// What the landing of a flight does, minus the effects: the tile is placed
// (or the Yin Yang applied) and resolved silently, and the turn is made.
void LandAtOnce(TGame& game) {
  const int slot = game.selectedSlot;
  const int side = game.current;
  const int x = game.animTargetX, y = game.animTargetY;
  const TTile tile = game.hand[slot][side];
  if (tile.kind == TileYinyang) {
    game.ApplyYinYang(x, y, 0);
  } else {
    game.SettleTile(x, y, side, tile.kind, tile.points);
  }
  game.SetHandSlot(slot, side, 0, 0, 0);
  game.ResolvePlacement(x, y, 0);
  game.lastMoveX = x;
  game.lastMoveY = y;
  game.selectedSlot = 0;
  game.animating = 0;
  gSystem->inputBlocked = 0;
  game.turnDone = 1;
}

// The game screen would have let every removed tile fade off the board by now.
void FinishFades(TGame& game) {
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      TTile& cell = game.board[x][y];
      if (cell.alpha >= 1.0f) continue;
      cell.owner = 0;
      cell.alpha = 0.0f;
      cell.fadeDelay = 0;
    }
  }
}

struct Outcome {
  bool ended = false;
  int yang = 0;
  int yin = 0;
};

Outcome PlaySilently(int style, int deck, int yangType, int yinType, uint32_t seed) {
  platform::SeedRandom(seed);
  std::unique_ptr<TGame> game = TGame::Create(style, deck, yangType, yinType, 0);
  for (int step = 0; step < kStepLimit && !game->gameOver; ++step) {
    if (game->turnDone) {
      FinishFades(*game);
      game->NextTurn();
      continue;
    }
    game->CpuTurn(1);
    if (game->animating) LandAtOnce(*game);
  }
  return {game->gameOver != 0, game->TotalScore(SideYang, 1), game->TotalScore(SideYin, 1)};
}

struct Pairing {
  int stronger;
  int weaker;
  bool mustWin;  // the levels promise a clear majority here
};

void PrintTo(const Pairing& p, std::ostream* os) { *os << p.stronger << " vs " << p.weaker; }

class SelfPlayTest : public GameShellTest, public ::testing::WithParamInterface<Pairing> {};

// Sides, styles and deck sizes take turns, so that moving first favours neither level.
TEST_P(SelfPlayTest, GamesEndAndTheStrongerLevelWins) {
  const Pairing p = GetParam();
  constexpr int kStyles[] = {StyleDragon, StyleSnake, StyleTiger};
  int strongerWins = 0, weakerWins = 0, draws = 0;
  for (int i = 0; i < kGamesPerPairing; ++i) {
    const bool strongerIsYang = i % 2 == 0;
    const int style = kStyles[(i / 2) % 3];
    const int deck = (i / 6) % 2 == 0 ? DeckSmall : DeckLarge;
    const uint32_t seed = 7919u * (p.stronger * 10 + p.weaker) + i;
    const Outcome o = PlaySilently(style, deck, strongerIsYang ? p.stronger : p.weaker,
                                   strongerIsYang ? p.weaker : p.stronger, seed);
    ASSERT_TRUE(o.ended) << "game " << i << " did not end";
    const int strongerScore = strongerIsYang ? o.yang : o.yin;
    const int weakerScore = strongerIsYang ? o.yin : o.yang;
    if (strongerScore > weakerScore) {
      ++strongerWins;
    } else if (weakerScore > strongerScore) {
      ++weakerWins;
    } else {
      ++draws;
    }
  }
  std::printf("level %d against level %d: %d wins, %d losses, %d draws in %d games\n", p.stronger,
              p.weaker, strongerWins, weakerWins, draws, kGamesPerPairing);
  RecordProperty("wins", strongerWins);
  RecordProperty("losses", weakerWins);
  RecordProperty("draws", draws);
  // A clear majority: three games in five.
  if (p.mustWin) {
    EXPECT_GE(strongerWins * 5, kGamesPerPairing * 3);
  }
}

std::string PairingName(const ::testing::TestParamInfo<Pairing>& info) {
  static const char* kNames[] = {"Human", "Novice", "Acolyte", "Adept", "Master"};
  return std::string(kNames[info.param.stronger]) + "Against" + kNames[info.param.weaker];
}

INSTANTIATE_TEST_SUITE_P(Levels, SelfPlayTest,
                         ::testing::Values(Pairing{PlayerMaster, PlayerNovice, true},
                                           Pairing{PlayerAdept, PlayerNovice, true},
                                           Pairing{PlayerAcolyte, PlayerNovice, false},
                                           Pairing{PlayerMaster, PlayerAcolyte, false},
                                           Pairing{PlayerAdept, PlayerAcolyte, false},
                                           Pairing{PlayerMaster, PlayerAdept, false}),
                         PairingName);

}  // namespace
