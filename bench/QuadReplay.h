// The hand-batched OpenGL baseline of the screen benchmarks: one frame drawn
// by the game on the OpenGL display with its quads recorded, then those very
// quads replayed with plain OpenGL, one vertex array and one draw per run of
// the same texture and blend mode. It shows what this machine's rasteriser can
// do with that frame; a back end should stay within 1.15x of it.
#pragma once
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Graphics.h"
#include "platform/detail/QuadRecorder.h"
#include "platform/detail/RenderBackend.h"

namespace quad_replay {

using platform::detail::RasterBlend;
using platform::detail::RecordedQuad;
using platform::detail::Vertex;

// Consecutive quads of one texture and blend mode: one vertex array, one draw.
// Each quad is its four corners, cut along the 0-2 diagonal by the index list,
// as the back ends draw them: six vertices a quad would add half again to the
// vertex work, which a software rasteriser does on the same cores.
struct Run {
  GLuint texture;
  RasterBlend blend;
  std::vector<Vertex> corners;
  std::vector<GLuint> indices;
};

inline std::vector<Run> RunsOf(const std::vector<RecordedQuad>& quads) {
  std::vector<Run> runs;
  for (const RecordedQuad& q : quads) {
    if (runs.empty() || runs.back().texture != q.texture || runs.back().blend != q.blend) {
      runs.push_back({q.texture, q.blend, {}, {}});
    }
    Run& run = runs.back();
    const auto first = static_cast<GLuint>(run.corners.size());
    run.corners.insert(run.corners.end(), q.corners, q.corners + 4);
    for (GLuint corner : {0, 1, 2, 0, 2, 3}) run.indices.push_back(first + corner);
  }
  return runs;
}

inline void SetReplayState() {
  glViewport(0, 0, platform::kSceneWidth, platform::kSceneHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, platform::kSceneWidth, platform::kSceneHeight, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

inline void DrawRuns(const std::vector<Run>& runs, const GLfloat (&clear)[3]) {
  glClearColor(clear[0], clear[1], clear[2], 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Run& run : runs) {
    if (run.texture) {
      glEnable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, run.texture);
    } else {
      glDisable(GL_TEXTURE_2D);
    }
    if (run.blend == RasterBlend::Opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, run.blend == RasterBlend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    const Vertex* v = run.corners.data();
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &v->x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &v->r);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &v->u);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indices.size()), GL_UNSIGNED_INT, run.indices.data());
  }
}

// SDL's 2D renderer has no mip-maps and samples those textures linearly
// instead; for its comparison the replay samples them the same way.
inline void SampleWithoutMipmaps(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (!run.texture) continue;
    glBindTexture(GL_TEXTURE_2D, run.texture);
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    if (minFilter != GL_LINEAR && minFilter != GL_NEAREST) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
  }
}

// On the open OpenGL display, with `drawFrame` run once before so that its
// textures and glyphs exist: records one frame, proves the replay is that
// frame pixel for pixel (with the game's own sampling), then times the replay
// to finished pixels, sampling as `sampledAs` does. The textures the frame drew
// with stay in the context, so the replay samples the texels the game did.
inline void TimeReplay(benchmark::State& state, const std::function<void()>& drawFrame,
                       platform::Driver sampledAs) {
  std::vector<RecordedQuad> quads;
  platform::detail::RecordQuads(&quads);
  drawFrame();
  platform::detail::RecordQuads(nullptr);
  const auto drawnByGame = platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight);
  const std::vector<Run> runs = RunsOf(quads);
  int r, g, b;
  platform::GetClearColor(r, g, b);
  const GLfloat clear[3] = {r / 255.0f, g / 255.0f, b / 255.0f};
  SetReplayState();
  DrawRuns(runs, clear);
  const auto replayed = platform::ReadPixels(0, 0, platform::kSceneWidth, platform::kSceneHeight);
  size_t differing = 0;
  for (size_t i = 0; i < replayed.size(); i += 4) {
    differing += !std::equal(&replayed[i], &replayed[i] + 4, &drawnByGame[i]);
  }
  if (sampledAs == platform::Driver::Renderer2D) SampleWithoutMipmaps(runs);
  uint8_t pixel[4];
  for (auto _ : state) {
    DrawRuns(runs, clear);
    glFinish();
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel[0]);
  }
  state.counters["quads"] = static_cast<double>(quads.size());
  state.counters["runs"] = static_cast<double>(runs.size());
  state.counters["differing_pixels"] = static_cast<double>(differing);
}

}  // namespace quad_replay
