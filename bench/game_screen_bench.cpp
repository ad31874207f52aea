// The real game screen in its heaviest moment: a full board, the bursts and
// yin-yang markers of one big move, a ticker line, the held tile and the
// pointer, drawn by the game's own code through both display back ends. Each
// iteration puts the moment back as it was, so every frame draws the same.
// Beside them, a hand-batched OpenGL baseline replays the very quads that frame
// submits (one vertex array per run of one texture and blend mode): it shows
// what this machine's rasteriser can do with that frame, and each back end
// should stay within 1.15x of it. The replay samples the textures as the back
// end it is compared with does: the OpenGL back end mip-maps the sparks, SDL's
// 2D renderer cannot. The loop frames add the 2 ms sleep and the
// present, against the 16.7 ms of 60 frames per second. The machine is shared:
// run with --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
// and compare medians.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramMain.h"
#include "bench/QuadReplay.h"
#include "game/Game.h"
#include "game/Spark.h"
#include "game/YinYang.h"
#include "network/Multiplayer.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/detail/Display.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "shell/ToolTip.h"

namespace {

using platform::Driver;

// One big move: the cells it created or destroyed, and the tiles it turned.
constexpr CellPos kBursts[] = {{3, 2}, {4, 2}, {5, 3}, {3, 3}, {4, 4}, {6, 4}, {5, 5}, {2, 5}};
constexpr CellPos kTurned[] = {{2, 2}, {5, 2}, {6, 3}, {2, 3}, {3, 4}, {5, 4}, {4, 5}, {6, 5}, {4, 6}};

void StartServices() {
  RegisterBuiltInFiles();
  gTimer = std::make_unique<TTimer>(TTimer::Create(60.0f));
  gTimer->frameFactor = 1.0f;
  gMouse = TMouse::Create(u"gfx\\mouse_pointers.png", 40, 43, 2, 21, 4);
  gGfx = std::make_unique<TGfx>();
  gGfx->LoadAll();
  gGameText = std::make_unique<TGameText>();
  gMultiplayer = std::make_unique<TMultiplayer>();
  gSystem = std::make_unique<TSystem>(TSystem::Blank{});
  gSystem->screen = ScreenGame;
  gSystem->fadeLevel = 0.0f;
  gToolTip = std::make_unique<TToolTip>();
  gToolTip->SetStyle(gGameText->Font(2), 0.75f, 2);
}

std::unique_ptr<TGame> HeavyMoment() {
  platform::SeedRandom(7);
  auto game = std::make_unique<TGame>();
  game->style = StyleDragon;
  game->playerTypes = {0, PlayerHuman, PlayerMaster};
  game->current = SideYang;
  game->turnDone = 1;
  game->showSlots = 1;
  game->showLastMove = 1;
  game->lastMoveX = 4;
  game->lastMoveY = 3;
  game->introDelay = 0;
  game->background = platform::Image::Load("gfx\\bg_dragon.jpg", platform::kImageMasked | platform::kImageDynamic);
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      if (IsCell(x, y)) {
        game->SetBoardCell(x, y, platform::RandomInt(SideYang, SideYin), platform::RandomInt(TileWood, TileWater),
                           platform::RandomInt(1, 2), 0);
      }
    }
  }
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    game->hand[slot][SideYang] = TTile::Make(TileWood + slot, 1, SideYang);
    game->hand[slot][SideYang].x = HandSlotPixelX(slot);
    game->hand[slot][SideYang].y = kHandY;
  }
  for (int kind = TileWood; kind <= TileWater; ++kind) {
    game->scores[kind][kSeng][SideYang] = kind;
    game->scores[kind][kKo][SideYin] = 2 * kind;
  }
  for (const CellPos& c : kBursts) {
    TTile& cell = game->board[c.x][c.y];
    const int action = (c.x + c.y) % 2 ? ActionCreated : ActionDestroyed;
    TSpark::Burst(cell.x, cell.y, cell.kind, action);
    cell.alpha = 0.98f;
    cell.fadeDelay = action == ActionCreated ? 100 : 0;
  }
  for (const CellPos& c : kTurned) TYinYang::Spawn(game->board[c.x][c.y].x, game->board[c.x][c.y].y);
  game->ticker.current = TMessage{u"Yang Fire Created", SideYang};
  game->ticker.alpha = 1.0f;
  return game;
}

// What the frame loop does on the game screen after the intro, minus the turn.
void DrawFrame(TGame& game) {
  platform::Clear();
  platform::SetAlpha(1.0f);
  game.Draw();
  game.DrawArrow();
  game.ticker.Update();
  gSystem->effectsAnimating = 0;
  TSpark::UpdateAndDrawAll();
  TYinYang::UpdateAndDrawAll();
  gMouse->Update();
}

// The display on `driver` with the services the game screen draws with.
bool OpenScreen(benchmark::State& state, Driver driver) {
  if (!platform::StartGraphics() || !platform::DriverAvailable(driver)) {
    state.SkipWithError("back end not available");
    return false;
  }
  platform::SetDriver(driver);
  if (!platform::OpenDisplay(platform::kSceneWidth, platform::kSceneHeight, 0, 60)) {
    state.SkipWithError("no display");
    return false;
  }
  StartServices();
  // Which video driver and, for back end 0, which of SDL's renderers drew.
  std::string label = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?";
  SDL_RendererInfo info;
  if (SDL_Renderer* renderer = SDL_GetRenderer(platform::detail::DisplayWindow());
      renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
    label += std::string("/") + info.name;
  }
  state.SetLabel(label);
  return true;
}

void CloseScreen() {
  DropGlobals();
  platform::CloseDisplay();
}

// The heavy moment, and what a frame changes in it, kept so that it can be put
// back before every frame.
struct Moment {
  std::unique_ptr<TGame> game = HeavyMoment();
  TGame::Board board = game->board;
  std::vector<TSpark> sparks = gSparks;
  std::vector<TYinYang> markers = gYinYangs;
  TMessageQueue ticker = game->ticker;

  void Restore() {
    game->board = board;
    gSparks = sparks;
    gYinYangs = markers;
    game->ticker = ticker;
  }
  // The first frame makes the textures and glyphs, before any clock runs.
  void Prepare() {
    DrawFrame(*game);
    Restore();
    platform::ReadPixels(0, 0, 1, 1);
  }
};

void GameScreen(benchmark::State& state, Driver driver, bool present) {
  if (!OpenScreen(state, driver)) return;
  {
    Moment moment;
    moment.Prepare();
    // KELVARA_SHOT_DIR: the moment as drawn, to see that it is the real screen.
    if (const char* dir = std::getenv("KELVARA_SHOT_DIR")) {
      DrawFrame(*moment.game);
      moment.Restore();
      const auto pixels = platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight);
      platform::SaveJpeg(std::string(dir) + "/bench_heavy_moment.jpg", pixels, platform::kSceneWidth,
                         platform::kSceneHeight, 85);
    }
    for (auto _ : state) {
      moment.Restore();
      DrawFrame(*moment.game);
      if (present) {
        platform::Delay(2);
        platform::Present();
      }
      benchmark::DoNotOptimize(platform::ReadPixels(0, 0, 1, 1));
    }
    state.counters["sparks"] = static_cast<double>(moment.sparks.size());
  }
  CloseScreen();
}

// The baseline: the quads of one heavy frame, replayed with plain OpenGL.
void HandBatched(benchmark::State& state, Driver sampledAs) {
  if (!OpenScreen(state, Driver::OpenGL)) return;
  {
    Moment moment;
    moment.Prepare();
    quad_replay::TimeReplay(state, [&] { DrawFrame(*moment.game); }, sampledAs);
  }
  CloseScreen();
}

double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

}  // namespace

#define SCREEN_BENCH(...) \
  __VA_ARGS__->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Fastest)
SCREEN_BENCH(BENCHMARK_CAPTURE(HandBatched, AsRenderer2D, Driver::Renderer2D)
                 ->Name("GameScreen/HeavyMoment/HandBatchedOpenGL/SampledAsRenderer2D"));
SCREEN_BENCH(BENCHMARK_CAPTURE(HandBatched, AsOpenGL, Driver::OpenGL)
                 ->Name("GameScreen/HeavyMoment/HandBatchedOpenGL/SampledAsOpenGL"));
SCREEN_BENCH(BENCHMARK_CAPTURE(GameScreen, HeavyMoment/Renderer2D, Driver::Renderer2D, false));
SCREEN_BENCH(BENCHMARK_CAPTURE(GameScreen, HeavyMoment/OpenGL, Driver::OpenGL, false));
SCREEN_BENCH(BENCHMARK_CAPTURE(GameScreen, LoopFrame/Renderer2D, Driver::Renderer2D, true));
SCREEN_BENCH(BENCHMARK_CAPTURE(GameScreen, LoopFrame/OpenGL, Driver::OpenGL, true));

// The screen reads the installation's images: run from the game folder that
// the build lays out beside this program.
int main(int argc, char** argv) {
  const std::filesystem::path exe = std::filesystem::absolute(argv[0]);
  std::error_code ec;
  std::filesystem::current_path(exe.parent_path().parent_path() / "game", ec);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
