// The heaviest frame the game draws (full-screen background and overlay, the
// 45 board tiles, ten spark bursts, 60 outlined labels, the pointer), measured
// through to finished pixels on both display back ends, next to a minimal
// hand-batched OpenGL baseline that replays the very quads that frame submits
// with one vertex array per run of one texture and blend mode: the baseline is
// what this machine's rasteriser can do, and each back end should stay within
// 1.15x of it. The replay samples as the back end it is compared with: the
// OpenGL back end mip-maps the sparks, SDL's 2D renderer cannot. A typical move's
// frame (three bursts) is measured with the frame loop's 2 ms sleep and the
// present, against the 16.7 ms of 60 frames per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/QuadReplay.h"
#include "platform/Clock.h"
#include "platform/EmbeddedData.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace {

using namespace platform;

constexpr int kBursts = 10;
constexpr int kSparksPerBurst = 892;
constexpr int kTiles = 45;
constexpr int kLabels = 60;

// A fixed scatter, the same every run.
struct Scatter {
  uint32_t state = 12345;
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
};

struct Spark {
  float x, y, scale, alpha;
  uint8_t r, g, b;
};

struct Label {
  int font;
  float x, y;
  String text;
};

struct SceneLayout {
  std::vector<Spark> sparks;
  std::vector<std::array<float, 2>> tiles;
  std::vector<Label> labels;
};

SceneLayout MakeLayout(int bursts) {
  SceneLayout layout;
  Scatter s;
  for (int b = 0; b < bursts; ++b) {
    const float cx = 100 + s.Next() * 824, cy = 100 + s.Next() * 568;
    for (int i = 0; i < kSparksPerBurst; ++i) {
      const float angle = s.Next() * 6.2831853f, reach = s.Next() * 120;
      layout.sparks.push_back({cx + std::cos(angle) * reach, cy + std::sin(angle) * reach, 0.3f + s.Next() * 0.9f,
                               0.3f + s.Next() * 0.7f, 255, static_cast<uint8_t>(120 + s.Next() * 135),
                               static_cast<uint8_t>(s.Next() * 90)});
    }
  }
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < (row % 2 == 0 ? 8 : 7); ++col) {
      layout.tiles.push_back({150.0f + col * 102 + (row % 2) * 51, 130.0f + row * 90});
    }
  }
  for (int i = 0; i < kLabels; ++i) {
    layout.labels.push_back({i % 3, 20.0f + (i % 4) * 250, 20.0f + (i / 4) * 48,
                             i % 2 ? String(u"Yang 1234 \u2013 fire") : String(u"Opponent's turn")});
  }
  return layout;
}

std::vector<uint8_t> Synthetic(int w, int h, bool alpha, int seed) {
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x * 3 + seed);
      p[1] = static_cast<uint8_t>(y * 5 + seed * 7);
      p[2] = static_cast<uint8_t>((x ^ y) + seed);
      p[3] = alpha ? static_cast<uint8_t>((x + y * 3) & 255) : 255;
    }
  }
  return px;
}

std::vector<uint8_t> SparkPixels() {
  std::vector<uint8_t> px(32 * 32 * 4);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double d = std::min(1.0, std::hypot(x - 15.5, y - 15.5) / 16.0);
      uint8_t* p = &px[(static_cast<size_t>(y) * 32 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(255 * (1 - d) * (1 - d));
    }
  }
  return px;
}

struct Assets {
  ImagePtr background, overlay, tiles, spark, pointer;
  std::unique_ptr<ImageFont> fonts[3];
};

Assets MakeAssets() {
  static bool registered = false;
  if (!registered) {
    for (const EmbeddedBlob& blob : BuiltInFiles()) RegisterEmbeddedFile(blob.name, {blob.data, blob.size});
    registered = true;
  }
  Assets a;
  a.background = Image::FromPixels(kSceneWidth, kSceneHeight, Synthetic(kSceneWidth, kSceneHeight, false, 1), false,
                                   kImageMasked | kImageFiltered);
  a.overlay = Image::FromPixels(kSceneWidth, kSceneHeight, Synthetic(kSceneWidth, kSceneHeight, true, 2), true);
  std::vector<uint8_t> strip;
  for (int f = 0; f < 30; ++f) {
    const auto frame = Synthetic(102, 118, true, f * 11);
    strip.insert(strip.end(), frame.begin(), frame.end());
  }
  a.tiles = Image::FromPixels(102, 118, std::move(strip), true);
  a.tiles->MidHandle();
  a.spark = Image::FromPixels(32, 32, SparkPixels(), true, kImageFiltered | kImageMipmapped);
  a.spark->MidHandle();
  a.pointer = Image::FromPixels(32, 32, Synthetic(32, 32, true, 9), true);
  const char* font = FindEmbeddedFile("_include\\studimn.ttf") ? "_include\\studimn.ttf"
                                                                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  a.fonts[0] = ImageFont::Load(font, 20, false);
  a.fonts[1] = ImageFont::Load(font, 16, false);
  a.fonts[2] = ImageFont::Load(font, 12, true);
  return a;
}

// The frame as the game draws it, through the platform's drawing layer.
void DrawThroughPlatform(const Assets& a, const SceneLayout& layout) {
  Clear();
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  SetAlpha(1);
  DrawImage(*a.background, 0, 0);
  DrawImage(*a.overlay, 0, 0);
  for (size_t i = 0; i < layout.tiles.size(); ++i) {
    DrawImage(*a.tiles, layout.tiles[i][0], layout.tiles[i][1], static_cast<int>(i % 30));
  }
  SetBlend(Blend::Light);
  for (const Spark& s : layout.sparks) {
    SetColor(s.r, s.g, s.b);
    SetAlpha(s.alpha);
    SetScale(s.scale, s.scale);
    DrawImage(*a.spark, s.x, s.y);
  }
  SetScale(1, 1);
  SetBlend(Blend::Alpha);
  for (const Label& l : layout.labels) {
    SetImageFont(a.fonts[l.font].get());
    SetColor(0, 0, 0);
    SetAlpha(0.75f);
    DrawText(l.text, l.x - 1, l.y);
    DrawText(l.text, l.x + 1, l.y);
    DrawText(l.text, l.x, l.y + 1);
    DrawText(l.text, l.x, l.y - 1);
    SetColor(255, 255, 255);
    SetAlpha(1);
    DrawText(l.text, l.x, l.y);
  }
  SetImageFont(nullptr);
  DrawImage(*a.pointer, 500, 400);
}

bool Open(Driver driver) {
  if (!StartGraphics() || !DriverAvailable(driver)) return false;
  SetDriver(driver);
  return OpenDisplay(kSceneWidth, kSceneHeight, 0, 60);
}

void HeavyFrame(benchmark::State& state, Driver driver) {
  if (!Open(driver)) {
    state.SkipWithError("back end not available");
    return;
  }
  {
    const Assets assets = MakeAssets();
    const SceneLayout layout = MakeLayout(kBursts);
    DrawThroughPlatform(assets, layout);  // textures and glyphs made
    ReadPixels(0, 0, 1, 1);
    for (auto _ : state) {
      DrawThroughPlatform(assets, layout);
      benchmark::DoNotOptimize(ReadPixels(0, 0, 1, 1));
    }
  }
  CloseDisplay();
}

void TypicalMoveFrame(benchmark::State& state, Driver driver) {
  if (!Open(driver)) {
    state.SkipWithError("back end not available");
    return;
  }
  {
    const Assets assets = MakeAssets();
    const SceneLayout layout = MakeLayout(3);
    for (auto _ : state) {
      DrawThroughPlatform(assets, layout);
      Delay(2);
      Present();
      benchmark::DoNotOptimize(ReadPixels(0, 0, 1, 1));
    }
  }
  CloseDisplay();
}

// The baseline: the quads of the heavy frame as the platform submits them,
// replayed with plain OpenGL. The frame is drawn once beforehand so that its
// textures and glyphs exist before anything is recorded or timed.
void HandBatched(benchmark::State& state, Driver sampledAs) {
  if (!Open(Driver::OpenGL)) {
    state.SkipWithError("no OpenGL");
    return;
  }
  {
    const Assets assets = MakeAssets();
    const SceneLayout layout = MakeLayout(kBursts);
    DrawThroughPlatform(assets, layout);
    ReadPixels(0, 0, 1, 1);
    quad_replay::TimeReplay(state, [&] { DrawThroughPlatform(assets, layout); }, sampledAs);
  }
  CloseDisplay();
}

}  // namespace

// The rasteriser shares the machine with whatever else runs: with
// --benchmark_repetitions the fastest run ("min") is the fairest comparison.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

#define FRAME_BENCH(...) __VA_ARGS__->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", Fastest)
FRAME_BENCH(BENCHMARK_CAPTURE(HandBatched, AsRenderer2D, Driver::Renderer2D)
                ->Name("HeavyFrame/HandBatchedOpenGL/SampledAsRenderer2D"));
FRAME_BENCH(BENCHMARK_CAPTURE(HandBatched, AsOpenGL, Driver::OpenGL)
                ->Name("HeavyFrame/HandBatchedOpenGL/SampledAsOpenGL"));
FRAME_BENCH(BENCHMARK_CAPTURE(HeavyFrame, Renderer2D, Driver::Renderer2D));
FRAME_BENCH(BENCHMARK_CAPTURE(HeavyFrame, OpenGL, Driver::OpenGL));
FRAME_BENCH(BENCHMARK_CAPTURE(TypicalMoveFrame, Renderer2D, Driver::Renderer2D));
FRAME_BENCH(BENCHMARK_CAPTURE(TypicalMoveFrame, OpenGL, Driver::OpenGL));

BENCHMARK_MAIN();
