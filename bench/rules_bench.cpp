// The computer opponent runs a silent resolution and a snapshot restore for
// every trial move, thousands per turn: both must stay far below a microsecond
// budget.
#include <benchmark/benchmark.h>

#include "game/Game.h"
#include "shell/Constants.h"

namespace {

// Two opposing pairs turn (4,4) back and forth until the tenth transform removes it.
void LayOutTransformLimit(TGame& game) {
  struct Cell {
    int x, y, owner, points;
  };
  for (const Cell& c : {Cell{4, 3, SideYang, 1}, Cell{5, 3, SideYang, 1}, Cell{4, 4, SideYin, 2},
                        Cell{5, 5, SideYin, 1}, Cell{4, 5, SideYin, 1}}) {
    game.SetBoardCell(c.x, c.y, c.owner, TileWood, c.points, 0);
    game.board[c.x][c.y].alpha = 1.0f;
    game.board[c.x][c.y].mark = 0;
  }
}

void BM_SilentResolveTransformLimit(benchmark::State& state) {
  TGame game;
  game.style = StyleDragon;
  game.current = SideYang;
  for (auto _ : state) {
    LayOutTransformLimit(game);
    game.ResolvePlacement(4, 3, 0);
    benchmark::DoNotOptimize(game.transformCount);
  }
  if (game.transformCount != 10) state.SkipWithError("the example did not reach the transform limit");
}
BENCHMARK(BM_SilentResolveTransformLimit);

void BM_SaveAndRestoreBoard(benchmark::State& state) {
  TGame game;
  game.current = SideYang;
  LayOutTransformLimit(game);
  game.scores[TileWood][kSeng][SideYang] = 3;
  for (auto _ : state) {
    game.SaveBoardState();
    game.RestoreBoardState();
    benchmark::DoNotOptimize(game.bonuses);
  }
}
BENCHMARK(BM_SaveAndRestoreBoard);

}  // namespace

BENCHMARK_MAIN();
