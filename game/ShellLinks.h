// The game's few reads and writes of the shell's services, in one place. Each
// tolerates a missing service, so the rules and the effects also run in tests
// and benchmarks that start no display, no sound and no application object.
#pragma once

namespace gamelink {

float FrameFactor();
float FadeLevel();
void SetEffectsAnimating();
void PlayEffect(int id);
void PlayClick(int id);

}  // namespace gamelink
