/*
 * Drives the program from a script by pushing made-up input into SDL's event queue and by calling
 * hooks at presents, text drawing, system opens and join waits. A single static Script holds the
 * hooks and settings: the platform::script functions fill it, and the platform::detail functions
 * consult it while the program runs. Input is queued in call order and reaches the program's
 * polling only when the queue is next read. Reset drops the settings and the queued events
 * together, so one script does not leak into the next.
 */
#include "platform/Headless.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/Clock.h"
#include "platform/detail/InputState.h"
#include "platform/detail/PresentHooks.h"
#include "platform/detail/WindowSize.h"

namespace platform::script {

namespace {

// Reset assigns a fresh Script, so these initialisers are the unscripted state. An empty hook
// means that the matching run function calls nothing.
struct Script {
  std::function<void(int)> hook;
  std::function<bool(std::string_view)> openHook;
  std::function<void(const String&, float, float)> textHook;
  std::function<void()> joinWaitHook;
  int frameAdvance = 0;
  int presents = 0;
  int waitKeyAnswer = 0;
  int mouseX = 0, mouseY = 0;
  detail::WindowSize windowSize;  // none: the window system's own answer
  bool refuseFullScreen = false;
};

Script& State() {
  static Script script;
  return script;
}

// Scripted input goes through SDL's own queue, so it meets exactly the
// translation that a player's keyboard and mouse meet.
void Push(SDL_Event& e) {
  // Pushing needs SDL's event subsystem, and a script may queue input before any display has
  // started it.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_InitSubSystem(SDL_INIT_EVENTS);
  e.common.timestamp = SDL_GetTicks();
  SDL_PushEvent(&e);
}

void PushKey(int vkCode, bool down) {
  const detail::KeyCodes key = detail::SdlKeyForVirtualKey(vkCode);
  // One known code is enough; only a key with neither a symbol nor a scancode is dropped.
  if (key.sym == SDLK_UNKNOWN && key.scancode == SDL_SCANCODE_UNKNOWN) return;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key.sym;
  e.key.keysym.scancode = key.scancode;
  Push(e);
}

void PushWindowEvent(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  Push(e);
}

// The length of the UTF-8 character that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
  // Tested from the highest range down: 0xE2 gives 3 and 0xC3 gives 2. ASCII and stray
  // continuation bytes count as 1, so the caller always moves forward.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void KeyPress(int vkCode) {
  PushKey(vkCode, true);
  PushKey(vkCode, false);
}

void KeyDownEvent(int vkCode) { PushKey(vkCode, true); }
void KeyUpEvent(int vkCode) { PushKey(vkCode, false); }

void TypeText(const char* utf8) {
  if (!utf8) return;
  std::string_view rest(utf8);
  // One byte is kept for the terminating zero, which the zeroed event supplies. SDL's buffer of 32
  // bytes leaves 31, so 40 bytes of two-byte characters go out as 30 and then 10.
  const size_t room = sizeof(SDL_TextInputEvent::text) - 1;
  while (!rest.empty()) {
    // Split only between characters, the way SDL itself delivers long input.
    size_t n = 0;
    while (n < rest.size()) {
      const size_t len = SequenceLength(static_cast<unsigned char>(rest[n]));
      if (n + len > room) break;
      n += len;
    }
    // A character cut short at the end of the input would count past it, so the copy is limited to
    // what is there.
    n = std::min(n, rest.size());
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, rest.data(), n);
    Push(e);
    rest.remove_prefix(n);
  }
}

void MouseMove(int x, int y) {
  // Remembered because MouseButton takes no position and reports its event at the last one set
  // here.
  State().mouseX = x;
  State().mouseY = y;
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = detail::kScriptedMouseId;
  e.motion.x = x;
  e.motion.y = y;
  Push(e);
}

void MouseButton(int button, bool down) {
  // Indexed by the script's numbering, 1 left, 2 right and 3 middle, which differs from SDL's own
  // order.
  static const Uint8 kSdlButtons[] = {0, SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  if (button < 1 || button > 3) return;
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = detail::kScriptedMouseId;
  e.button.button = kSdlButtons[button];
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = State().mouseX;
  e.button.y = State().mouseY;
  Push(e);
}

void Click(int button, int x, int y) {
  MouseMove(x, y);
  MouseButton(button, true);
  MouseButton(button, false);
}

void PointerEnters() { PushWindowEvent(SDL_WINDOWEVENT_ENTER); }
void PointerLeaves() { PushWindowEvent(SDL_WINDOWEVENT_LEAVE); }
void FocusLost() { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }

void WindowSystemResizes(int w, int h) {
  // The size is stored before the event is pushed, since SDL runs event watches during the push
  // and the display asks for its window size again there.
  State().windowSize = {w, h};
  PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
}

void RefuseFullScreen(bool refuse) { State().refuseFullScreen = refuse; }

void RequestClose() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
}

void OnPresent(std::function<void(int frame)> hook) { State().hook = std::move(hook); }
void SetFrameAdvance(int ms) { State().frameAdvance = ms; }
void SetWaitKeyAnswer(int vkCode) { State().waitKeyAnswer = vkCode; }
void OnOpenWithSystem(std::function<bool(std::string_view)> hook) {
  State().openHook = std::move(hook);
}

void OnDrawText(std::function<void(const String& text, float x, float y)> hook) {
  State().textHook = std::move(hook);
}
void OnJoinWait(std::function<void()> hook) { State().joinWaitHook = std::move(hook); }

void Reset() {
  State() = Script{};
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    // Pumping first brings waiting system events into the queue, so that the flush removes those
    // too.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  detail::ResetInputState();
}

}  // namespace platform::script

namespace platform::detail {

void RunPresentHooks() {
  auto& s = script::State();
  ++s.presents;
  // The clock moves before the hook runs, so the hook sees the new frame's time.
  if (s.frameAdvance != 0 && ManualClockActive()) AdvanceClock(s.frameAdvance);
  // A copy: the hook may install the next hook or reset the script.
  if (auto hook = s.hook) hook(s.presents);
}

void RunTextHook(const String& text, float x, float y) {
  if (const auto& hook = script::State().textHook) hook(text, x, y);
}

int ScriptedWaitKeyAnswer() { return script::State().waitKeyAnswer; }

bool ScriptedFullScreenRefused() { return script::State().refuseFullScreen; }

// Leaves size untouched and returns false unless both scripted sides are positive.
bool ScriptedWindowSize(WindowSize& size) {
  const WindowSize& scripted = script::State().windowSize;
  if (scripted.w <= 0 || scripted.h <= 0) return false;
  size = scripted;
  return true;
}

// The result says whether a hook took the request; opened carries the hook's own answer and is set
// only then.
bool ScriptedOpen(std::string_view target, bool& opened) {
  const auto& hook = script::State().openHook;
  if (!hook) return false;
  opened = hook(target);
  return true;
}

bool RunJoinWaitHook() {
  // A copy: the hook may clear itself.
  auto hook = script::State().joinWaitHook;
  if (!hook) return false;
  hook();
  return true;
}

}  // namespace platform::detail
