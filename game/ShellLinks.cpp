/*
 * Forwards to the shell's globals after checking each pointer: without a timer the frame factor is
 * 1, without the application object the fade is 0, and sounds are skipped.
 */
#include "game/ShellLinks.h"

#include "shell/Globals.h"
#include "shell/Sfx.h"
#include "shell/System.h"
#include "shell/Timer.h"

namespace gamelink {

float FrameFactor() { return gTimer ? gTimer->frameFactor : 1.0f; }
float FadeLevel() { return gSystem ? gSystem->fadeLevel : 0.0f; }
void SetEffectsAnimating() {
  if (gSystem) gSystem->effectsAnimating = 1;
}

void PlayEffect(int id) {
  if (gSfx && gSfx->effects) gSfx->effects->Play(id);
}

void PlayClick(int id) {
  if (gSfx && gSfx->clicks) gSfx->clicks->Play(id);
}

}  // namespace gamelink
