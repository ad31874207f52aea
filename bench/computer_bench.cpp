// One computer turn's search on a busy board: thirty tiles down, a Move tile
// and two elements in hand. The search holds a whole frame, so it has to stay
// far below the 16.7 ms of one.
#include <benchmark/benchmark.h>

#include "game/Game.h"
#include "game/Move.h"
#include "platform/Clock.h"
#include "shell/Constants.h"

namespace {

// Two cells in three taken, in row-major order, both sides and all five
// elements mixed; fifteen cells stay free.
void LayMiddleGame(TGame& game) {
  int i = 0;
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      if (!IsCell(x, y)) continue;
      if (i % 3 != 2) {
        const int kind = TileWood + (2 * i + i / 8) % 5;
        const int owner = (i / 2) % 2 == 0 ? SideYang : SideYin;
        game.SetBoardCell(x, y, owner, kind, i % 4 == 0 ? 2 : 1, 0);
      }
      ++i;
    }
  }
  game.scores[TileFire][kSeng][SideYang] = 4;
  game.scores[TileMetal][kKo][SideYang] = 2;
  game.scores[TileWater][kSeng][SideYin] = 3;
  game.scores[TileWood][kKo][SideYin] = 3;
  game.ComputeBonuses();
}

void ComputerTurn(benchmark::State& state) {
  platform::SeedRandom(4242);
  TGame game;
  game.style = StyleDragon;
  game.current = SideYang;
  game.playerTypes = {0, static_cast<int>(state.range(0)), PlayerNovice};
  LayMiddleGame(game);
  game.SetHandSlot(1, SideYang, SideYang, TileMove, 0);
  game.SetHandSlot(2, SideYang, SideYang, TileFire, 1);
  game.SetHandSlot(3, SideYang, SideYang, TileWater, 2);
  game.UpdatePlacementSlots();
  game.cpuBaseline = game.Evaluate();
  TMove::ClearAll();
  game.EvaluateHand();
  state.counters["candidates"] = static_cast<double>(gMoveCandidates.size());
  size_t survivors = 0;
  for (auto _ : state) {
    const TMove* move = game.ChooseCpuMove();
    benchmark::DoNotOptimize(move);
    survivors = gMoveCandidates.size();
  }
  state.counters["survivors"] = static_cast<double>(survivors);
}

}  // namespace

BENCHMARK(ComputerTurn)->Arg(PlayerMaster)->Arg(PlayerNovice)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
