// Shared between the event pump and the scripted input of the headless runs.
#pragma once
#include <SDL.h>

namespace platform::detail {

// Mouse events pushed by the script carry this device id: their coordinates are
// scene pixels already and skip the window-to-scene mapping.
constexpr Uint32 kScriptedMouseId = 0x4B454C56u;

struct KeyCodes {
  SDL_Keycode sym;
  SDL_Scancode scancode;
};
// The SDL key that produces a virtual-key code; sym SDLK_UNKNOWN when none does.
KeyCodes SdlKeyForVirtualKey(int vkCode);
// The virtual-key code of an SDL key, 0 when the game has none for it.
int VirtualKeyFor(const SDL_Keysym& key);

// What a WaitKey answers when nobody can press a key (manual clock).
int ScriptedWaitKeyAnswer();

// Back to the state of a fresh start: nothing pressed, queued or requested.
void ResetInputState();

}  // namespace platform::detail
