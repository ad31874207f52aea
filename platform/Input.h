// Polled input: key press counts by Windows virtual-key code, typed characters,
// the pointer, the window's close request and its enter/leave events.
#pragma once

namespace platform {

namespace vk {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Escape = 27, Space = 32;
constexpr int End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr int F = 70, P = 80, F12 = 123;
}  // namespace vk

// Handles the window's pending events (called by Present and WaitKey).
void PollEvents();

// Presses since the last read of this key; reading resets it. Auto-repeat is not counted.
int KeyHit(int vkCode);
bool KeyDown(int vkCode);
// Next typed character code from the queue (at most 256 waiting), or 0.
int GetChar();
void FlushKeys();   // key states, counts and typed characters
void FlushMouse();  // button states and counts
// Flushes, then waits for a key press and returns its code; window events keep
// being handled, mouse buttons do not count. A close request ends the wait too
// (returning 0) and stays for the frame loop to act on.
int WaitKey();

int MouseX();
int MouseY();
// Presses of button 1 (left) or 2 (right) since the last read; reading resets it.
int MouseHit(int button);
bool MouseDown(int button);
void HideSystemPointer();

// True once per close request of the window.
bool CloseRequested();

enum class WindowEvent { None, PointerEntered, PointerLeft };
// The next event of the window-event queue (at most 256 waiting).
WindowEvent PollWindowEvent();

}  // namespace platform
