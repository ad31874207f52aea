#include "platform/Input.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <vector>

#include "platform/Clock.h"
#include "platform/Strings.h"
#include "platform/detail/Display.h"
#include "platform/detail/InputState.h"

namespace platform {

namespace {

constexpr size_t kQueueLimit = 256;
constexpr int kButtons = 3;  // 1 left, 2 right, 3 middle

struct InputState {
  std::array<int, 256> keyHits{};
  std::array<bool, 256> keyDown{};
  std::deque<char16_t> typed;
  int firstKeyPressed = 0;  // first key pressed since the last flush, for WaitKey
  int mouseX = 0, mouseY = 0;
  std::array<int, kButtons + 1> mouseHits{};
  std::array<bool, kButtons + 1> mouseDown{};
  bool closeRequested = false;
  std::deque<WindowEvent> windowEvents;
  bool textInputStarted = false;
};

InputState& State() {
  static InputState state;
  return state;
}

struct KeyEntry {
  int vk;
  SDL_Keycode sym;
  SDL_Scancode scancode;
};

// Windows virtual-key codes of the keys a player can press, with the SDL key
// of a US layout for each. The first entry of a code is the one scripts use.
const std::vector<KeyEntry>& KeyTable() {
  static const std::vector<KeyEntry> table = [] {
    std::vector<KeyEntry> t;
    auto addFixed = [&t](int vk, SDL_Keycode sym, SDL_Scancode sc) { t.push_back({vk, sym, sc}); };
    for (int i = 0; i < 26; ++i) {
      addFixed(65 + i, SDLK_a + i, static_cast<SDL_Scancode>(SDL_SCANCODE_A + i));
    }
    addFixed(48, SDLK_0, SDL_SCANCODE_0);
    for (int i = 1; i <= 9; ++i) {
      addFixed(48 + i, SDLK_0 + i, static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i - 1));
    }
    for (int i = 0; i < 12; ++i) {
      addFixed(112 + i, SDLK_F1 + i, static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i));
    }
    for (int i = 0; i < 12; ++i) {
      addFixed(124 + i, SDLK_F13 + i, static_cast<SDL_Scancode>(SDL_SCANCODE_F13 + i));
    }
    addFixed(96, SDLK_KP_0, SDL_SCANCODE_KP_0);
    for (int i = 1; i <= 9; ++i) {
      addFixed(96 + i, SDLK_KP_1 + i - 1, static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i - 1));
    }
    addFixed(8, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    addFixed(9, SDLK_TAB, SDL_SCANCODE_TAB);
    addFixed(13, SDLK_RETURN, SDL_SCANCODE_RETURN);
    addFixed(13, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER);
    addFixed(16, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT);
    addFixed(16, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT);
    addFixed(17, SDLK_LCTRL, SDL_SCANCODE_LCTRL);
    addFixed(17, SDLK_RCTRL, SDL_SCANCODE_RCTRL);
    addFixed(18, SDLK_LALT, SDL_SCANCODE_LALT);
    addFixed(18, SDLK_RALT, SDL_SCANCODE_RALT);
    addFixed(19, SDLK_PAUSE, SDL_SCANCODE_PAUSE);
    addFixed(20, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK);
    addFixed(27, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    addFixed(32, SDLK_SPACE, SDL_SCANCODE_SPACE);
    addFixed(33, SDLK_PAGEUP, SDL_SCANCODE_PAGEUP);
    addFixed(34, SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN);
    addFixed(35, SDLK_END, SDL_SCANCODE_END);
    addFixed(36, SDLK_HOME, SDL_SCANCODE_HOME);
    addFixed(37, SDLK_LEFT, SDL_SCANCODE_LEFT);
    addFixed(38, SDLK_UP, SDL_SCANCODE_UP);
    addFixed(39, SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    addFixed(40, SDLK_DOWN, SDL_SCANCODE_DOWN);
    addFixed(44, SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN);
    addFixed(45, SDLK_INSERT, SDL_SCANCODE_INSERT);
    addFixed(46, SDLK_DELETE, SDL_SCANCODE_DELETE);
    addFixed(91, SDLK_LGUI, SDL_SCANCODE_LGUI);
    addFixed(92, SDLK_RGUI, SDL_SCANCODE_RGUI);
    addFixed(93, SDLK_APPLICATION, SDL_SCANCODE_APPLICATION);
    addFixed(106, SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY);
    addFixed(107, SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS);
    addFixed(109, SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS);
    addFixed(110, SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD);
    addFixed(111, SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE);
    addFixed(144, SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR);
    addFixed(145, SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK);
    addFixed(186, SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON);
    addFixed(187, SDLK_EQUALS, SDL_SCANCODE_EQUALS);
    addFixed(188, SDLK_COMMA, SDL_SCANCODE_COMMA);
    addFixed(189, SDLK_MINUS, SDL_SCANCODE_MINUS);
    addFixed(190, SDLK_PERIOD, SDL_SCANCODE_PERIOD);
    addFixed(191, SDLK_SLASH, SDL_SCANCODE_SLASH);
    addFixed(192, SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE);
    addFixed(219, SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET);
    addFixed(220, SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH);
    addFixed(221, SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET);
    addFixed(222, SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE);
    addFixed(226, SDLK_UNKNOWN, SDL_SCANCODE_NONUSBACKSLASH);
    return t;
  }();
  return table;
}

// Windows puts these keys into the typed-character queue as control codes;
// the game's text readers skip them, but a queue that mirrors the keyboard
// keeps typed text and editing keys in the order they were pressed.
int ControlCharacter(int vk) { return (vk == 8 || vk == 9 || vk == 13 || vk == 27) ? vk : 0; }

void QueueTyped(char16_t c) {
  auto& typed = State().typed;
  if (typed.size() < kQueueLimit) typed.push_back(c);
}

void QueueWindowEvent(WindowEvent e) {
  auto& events = State().windowEvents;
  if (events.size() < kQueueLimit) events.push_back(e);
}

int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

// The pointer arrives in window pixels; the game works in scene pixels.
void SetPointer(int x, int y, Uint32 device) {
  // Full screen scales and letterboxes the scene; scripts speak scene pixels.
  if (device != detail::kScriptedMouseId) detail::WindowToScene(x, y);
  State().mouseX = x;
  State().mouseY = y;
}

void OnKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  const int vk = detail::VirtualKeyFor(key.keysym);
  if (vk <= 0 || vk > 255) return;
  auto& s = State();
  if (key.type == SDL_KEYDOWN) {
    ++s.keyHits[vk];
    s.keyDown[vk] = true;
    if (s.firstKeyPressed == 0) s.firstKeyPressed = vk;
    if (const int c = ControlCharacter(vk)) QueueTyped(static_cast<char16_t>(c));
  } else {
    s.keyDown[vk] = false;
  }
}

void OnMouseButton(const SDL_MouseButtonEvent& button) {
  SetPointer(button.x, button.y, button.which);
  const int b = ButtonIndex(button.button);
  if (b == 0) return;
  auto& s = State();
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    ++s.mouseHits[b];
    s.mouseDown[b] = true;
  } else {
    s.mouseDown[b] = false;
  }
}

void OnWindowEvent(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_ENTER: QueueWindowEvent(WindowEvent::PointerEntered); break;
    case SDL_WINDOWEVENT_LEAVE: QueueWindowEvent(WindowEvent::PointerLeft); break;
    case SDL_WINDOWEVENT_CLOSE: State().closeRequested = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Keys released while another window had the focus never report their
      // release here; forgetting everything beats a key stuck down.
      FlushKeys();
      FlushMouse();
      break;
    default: break;
  }
}

void HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(e.key); break;
    case SDL_TEXTINPUT:
      for (char16_t c : FromUtf8(e.text.text)) QueueTyped(c);
      break;
    case SDL_MOUSEMOTION: SetPointer(e.motion.x, e.motion.y, e.motion.which); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnMouseButton(e.button); break;
    case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
    case SDL_QUIT: State().closeRequested = true; break;
    default: break;
  }
}

}  // namespace

namespace detail {

KeyCodes SdlKeyForVirtualKey(int vkCode) {
  for (const KeyEntry& k : KeyTable()) {
    if (k.vk == vkCode) return {k.sym, k.scancode};
  }
  return {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN};
}

int VirtualKeyFor(const SDL_Keysym& key) {
  // The key's meaning on the player's layout first, so "F" is the key labelled
  // F; keys that mean nothing to the game fall back to their position.
  for (const KeyEntry& k : KeyTable()) {
    if (key.sym != SDLK_UNKNOWN && k.sym == key.sym) return k.vk;
  }
  for (const KeyEntry& k : KeyTable()) {
    if (key.scancode != SDL_SCANCODE_UNKNOWN && k.scancode == key.scancode) return k.vk;
  }
  return 0;
}

void ResetInputState() { State() = InputState{}; }

}  // namespace detail

void PollEvents() {
  auto& s = State();
  if (!s.textInputStarted && SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_StartTextInput();
    s.textInputStarted = true;
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
}

int KeyHit(int vkCode) {
  if (vkCode <= 0 || vkCode > 255) return 0;
  const int hits = State().keyHits[vkCode];
  State().keyHits[vkCode] = 0;
  return hits;
}

bool KeyDown(int vkCode) { return vkCode > 0 && vkCode <= 255 && State().keyDown[vkCode]; }

int GetChar() {
  auto& typed = State().typed;
  if (typed.empty()) return 0;
  const int c = typed.front();
  typed.pop_front();
  return c;
}

void FlushKeys() {
  auto& s = State();
  s.keyHits.fill(0);
  s.keyDown.fill(false);
  s.typed.clear();
  s.firstKeyPressed = 0;
}

void FlushMouse() {
  auto& s = State();
  s.mouseHits.fill(0);
  s.mouseDown.fill(false);
}

int WaitKey() {
  FlushKeys();
  auto& s = State();
  for (;;) {
    PollEvents();
    if (s.firstKeyPressed != 0) {
      const int vk = s.firstKeyPressed;
      s.firstKeyPressed = 0;
      // The key that ended the wait is used up; it must not act again in the
      // frame that follows.
      s.keyHits[vk] = 0;
      return vk;
    }
    // A close request ends the wait so the frame loop can act on it.
    if (s.closeRequested) return 0;
    // With the manual clock nobody is at the keyboard: time would never pass.
    if (ManualClockActive()) return detail::ScriptedWaitKeyAnswer();
    SDL_Delay(5);
  }
}

int MouseX() { return State().mouseX; }
int MouseY() { return State().mouseY; }

int MouseHit(int button) {
  if (button < 1 || button > kButtons) return 0;
  const int hits = State().mouseHits[button];
  State().mouseHits[button] = 0;
  return hits;
}

bool MouseDown(int button) {
  return button >= 1 && button <= kButtons && State().mouseDown[button];
}

void HideSystemPointer() { SDL_ShowCursor(SDL_DISABLE); }

bool CloseRequested() {
  const bool requested = State().closeRequested;
  State().closeRequested = false;
  return requested;
}

WindowEvent PollWindowEvent() {
  auto& events = State().windowEvents;
  if (events.empty()) return WindowEvent::None;
  const WindowEvent e = events.front();
  events.pop_front();
  return e;
}

}  // namespace platform
