// Controls for running the real program without a person at it: scripted input
// that goes through the same event translation as the real window, and a hook
// that runs at every present so a test can act on a given frame.
#pragma once
#include <functional>
#include <string_view>

#include "platform/Strings.h"

namespace platform::script {

void KeyPress(int vkCode);          // down and up
void KeyDownEvent(int vkCode);
void KeyUpEvent(int vkCode);
void TypeText(const char* utf8);    // text-input events
void MouseMove(int x, int y);       // scene pixels
void MouseButton(int button, bool down);
void Click(int button, int x, int y);  // move, down, up
void PointerEnters();
void PointerLeaves();
void RequestClose();
void FocusLost();
// The window system gives the display's window this size, whatever SDL asked
// for and believes, and says so with a size-change event.
void WindowSystemResizes(int w, int h);
// While set, the display cannot be opened full screen, as where the window
// system refuses it; a window still opens.
void RefuseFullScreen(bool refuse);

// Called at the start of every Present with the number of presents so far,
// this one included (1 at the first); the manual clock can be advanced there.
void OnPresent(std::function<void(int frame)> hook);
// Milliseconds added to the manual clock at every Present (0 by default).
void SetFrameAdvance(int ms);
// A WaitKey that would block forever returns this key instead.
void SetWaitKeyAnswer(int vkCode);
// While set, a document or web address the program asks the system to open goes
// to the hook instead of the desktop's handler, and its answer is returned.
void OnOpenWithSystem(std::function<bool(std::string_view target)> hook);
// Called before every line of text is drawn, with the text and its pen
// position; the colour, alpha and font in force are the ones it is drawn in,
// and the back buffer still shows what lies under it.
void OnDrawText(std::function<void(const String& text, float x, float y)> hook);
// While set, a join that waits for its host calls the hook between its looks
// at the link: a host in the same process, the other copy of the game in a
// test, takes its turn on this thread as the other machine would run its frames.
void OnJoinWait(std::function<void()> hook);
void Reset();

}  // namespace platform::script
