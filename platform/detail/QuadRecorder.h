// A copy of every quad the drawing layer hands on, for measuring a screen
// against plain hand-batched drawing of exactly the same quads. Off unless a
// list is given; while off it costs one pointer test per quad.
#pragma once
#include <vector>

#include "platform/detail/RenderBackend.h"

namespace platform::detail {

// One quad as the back end receives it: texture (the back end's own id), blend
// and its four corners already transformed, tinted and placed.
struct RecordedQuad {
  TextureId texture;
  RasterBlend blend;
  Vertex corners[4];
};

// From now on every quad is also appended to `into`; nullptr stops recording.
void RecordQuads(std::vector<RecordedQuad>* into);

}  // namespace platform::detail
