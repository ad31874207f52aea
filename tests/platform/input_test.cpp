/*
 * Drives keyboard, mouse and window input through SDL's event queue and checks what the game reads
 * back. Events come in either as raw SDL events or through the script functions; PollEvents then
 * turns them into held states, hit counts, typed characters and window events. WaitKey is the
 * exception, as it takes in waiting events itself. Reading a hit count, a typed character or a
 * close request uses it up, so the order of the checks matters. All this state outlives a test,
 * which is why the fixture resets it before and after each one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Input.h"

namespace platform {
namespace {

// Events go through SDL's queue, so SDL's video (offscreen in the tests) must run.
class InputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  // SDL counts the starts of a subsystem, so this gives back just the one made in SetUpTestSuite.
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  void SetUp() override { script::Reset(); }
  void TearDown() override {
    script::Reset();
    // The WaitKey tests switch to the manual clock; switching back here covers a test that stopped
    // early as well.
    UseManualClock(false);
  }

  // A key event as SDL reports it from the keyboard.
  static void PushKey(SDL_Keycode sym, SDL_Scancode scancode, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
  }

  // GetChar returns 0 when nothing is left, which ends the loop. The queue is empty afterwards, so
  // a second call would give an empty string.
  static std::u16string DrainTyped() {
    std::u16string out;
    while (const int c = GetChar()) out.push_back(static_cast<char16_t>(c));
    return out;
  }
};

TEST_F(InputTest, AKeyPressCountsOnceAndAutoRepeatIsIgnored) {
  PushKey(SDLK_p, SDL_SCANCODE_P, true);
  PushKey(SDLK_p, SDL_SCANCODE_P, true, true);
  PushKey(SDLK_p, SDL_SCANCODE_P, true, true);
  PollEvents();
  EXPECT_TRUE(KeyDown(vk::P));
  EXPECT_EQ(KeyHit(vk::P), 1);
  EXPECT_EQ(KeyHit(vk::P), 0);  // reading resets the count
  PushKey(SDLK_p, SDL_SCANCODE_P, false);
  PollEvents();
  EXPECT_FALSE(KeyDown(vk::P));

  // Both presses arrive within one poll and still count as two: hits are added up, not merged into
  // a flag.
  script::KeyPress(vk::Escape);
  script::KeyPress(vk::Escape);
  PollEvents();
  EXPECT_EQ(KeyHit(vk::Escape), 2);
}

TEST_F(InputTest, SdlKeysBecomeWindowsVirtualKeyCodes) {
  // Both Enter keys give 13, and a left or right modifier gives the common code of the pair. On
  // AZERTY the key at the A position means q and must give 81, not 65; the u-umlaut has no code of
  // its own, so its position decides and gives 219.
  const struct {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    int vk;
  } cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 65},           {SDLK_z, SDL_SCANCODE_Z, 90},
      {SDLK_f, SDL_SCANCODE_F, vk::F},        {SDLK_0, SDL_SCANCODE_0, 48},
      {SDLK_9, SDL_SCANCODE_9, 57},           {SDLK_F1, SDL_SCANCODE_F1, 112},
      {SDLK_F12, SDL_SCANCODE_F12, vk::F12},  {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 13}, {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8}, {SDLK_TAB, SDL_SCANCODE_TAB, 9},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, 16}, {SDLK_LCTRL, SDL_SCANCODE_LCTRL, 17},
      {SDLK_RALT, SDL_SCANCODE_RALT, 18},     {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33}, {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
      {SDLK_END, SDL_SCANCODE_END, 35},       {SDLK_HOME, SDL_SCANCODE_HOME, 36},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},     {SDLK_UP, SDL_SCANCODE_UP, 38},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},   {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 45}, {SDLK_DELETE, SDL_SCANCODE_DELETE, 46},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 96},     {SDLK_KP_9, SDL_SCANCODE_KP_9, 105},
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186}, {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},  {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
      {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190}, {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
      {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192}, {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
      {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
      {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
      {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
      // Other layouts: the key's meaning first, its position for keys with no code.
      {SDLK_q, SDL_SCANCODE_A, 81},           // AZERTY
      {0xFC, SDL_SCANCODE_LEFTBRACKET, 219},  // German u-umlaut
  };
  for (const auto& c : cases) {
    PushKey(c.sym, c.scancode, true);
    PollEvents();
    EXPECT_EQ(KeyHit(c.vk), 1) << "vk " << c.vk;
    // The release and the flush give each row a clean start. The two Enter rows share code 13, so
    // a key still held or a leftover hit from the first could spoil the second.
    PushKey(c.sym, c.scancode, false);
    PollEvents();
    FlushKeys();
  }
}

TEST_F(InputTest, ScriptedKeysReachTheirCodes) {
  for (int vkCode : {8, 9, 13, 16, 27, 32, 37, 39, 46, 48, 65, 70, 80, 90, 96, 112, 123, 186, 222}) {
    script::KeyPress(vkCode);
    PollEvents();
    EXPECT_EQ(KeyHit(vkCode), 1) << "vk " << vkCode;
  }
}

TEST_F(InputTest, TypedTextArrivesAsSixteenBitCharacters) {
  // Two UTF-8 bytes must come out as the single character 233, followed by 0 for the empty queue.
  script::TypeText("\xc3\xa9");  // é
  PollEvents();
  EXPECT_EQ(GetChar(), 233);
  EXPECT_EQ(GetChar(), 0);

  // Longer than one SDL text event: split between characters, order kept.
  std::string text = "Kelvara \xe2\x80\x93 ";
  // The text is 12 bytes plus ten characters of two bytes, 32 in all. An SDL text event has room
  // for 31 and a terminator, so a cut made purely by bytes would split the last character in half.
  for (int i = 0; i < 10; ++i) text += "\xc3\xa9";
  script::TypeText(text.c_str());
  PollEvents();
  EXPECT_EQ(DrainTyped(), u"Kelvara \u2013 \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
}

TEST_F(InputTest, EditingKeysQueueTheirControlCodesInOrder) {
  script::TypeText("a");
  script::KeyPress(vk::Backspace);
  script::KeyPress(vk::Delete);  // no character on Windows either
  script::TypeText("b");
  script::KeyPress(vk::Enter);
  PollEvents();
  // Backspace queues code 8 and Enter code 13, in their place among the letters; Delete leaves
  // nothing between them.
  EXPECT_EQ(DrainTyped(), u"a\bb\r");
}

TEST_F(InputTest, TheTypedQueueHoldsAtMost256AndFlushEmptiesIt) {
  // 300 characters arrive before anything is read, so the 44 beyond the queue's room are dropped.
  script::TypeText(std::string(300, 'x').c_str());
  PollEvents();
  EXPECT_EQ(DrainTyped().size(), 256u);

  script::TypeText("abc");
  script::KeyPress(vk::F);
  PollEvents();
  // One call must clear both the typed characters and the hit counts; otherwise old input would
  // leak into whatever reads next.
  FlushKeys();
  EXPECT_EQ(GetChar(), 0);
  EXPECT_EQ(KeyHit(vk::F), 0);
}

TEST_F(InputTest, MouseButtonsCountPressesAndHoldStates) {
  script::Click(1, 100, 200);
  script::Click(1, 101, 201);
  // The clicks happened elsewhere, but the pointer position is the latest one, not that of a
  // click.
  script::MouseMove(300, 400);
  script::MouseButton(2, true);
  PollEvents();
  EXPECT_EQ(MouseX(), 300);
  EXPECT_EQ(MouseY(), 400);
  EXPECT_EQ(MouseHit(1), 2);
  EXPECT_EQ(MouseHit(1), 0);
  // A click is a press and a release, so it leaves a hit but no held button. Button 2 is only
  // pressed and shows both.
  EXPECT_FALSE(MouseDown(1));
  EXPECT_EQ(MouseHit(2), 1);
  EXPECT_TRUE(MouseDown(2));
  script::MouseButton(2, false);
  PollEvents();
  EXPECT_FALSE(MouseDown(2));
  EXPECT_EQ(MouseHit(0), 0);
  EXPECT_FALSE(MouseDown(4));

  script::MouseButton(1, true);
  PollEvents();
  // No release has arrived, yet the flush drops the held state along with the hit.
  FlushMouse();
  EXPECT_EQ(MouseHit(1), 0);
  EXPECT_FALSE(MouseDown(1));
}

TEST_F(InputTest, TheCloseRequestIsTrueOncePerRequest) {
  EXPECT_FALSE(CloseRequested());
  script::RequestClose();
  PollEvents();
  EXPECT_TRUE(CloseRequested());
  EXPECT_FALSE(CloseRequested());

  // The window's own close event must have the same effect as the scripted request.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&e);
  PollEvents();
  EXPECT_TRUE(CloseRequested());
  EXPECT_FALSE(CloseRequested());
}

TEST_F(InputTest, LosingTheFocusFlushesKeysAndButtons) {
  script::KeyDownEvent(vk::Left);
  script::TypeText("q");
  script::MouseButton(1, true);
  // The loss comes last in the same poll, so it has to undo what the events before it set. A key
  // released while another window has the focus sends no event here and would otherwise seem held
  // for good.
  script::FocusLost();
  PollEvents();
  EXPECT_FALSE(KeyDown(vk::Left));
  EXPECT_EQ(KeyHit(vk::Left), 0);
  EXPECT_EQ(GetChar(), 0);
  EXPECT_FALSE(MouseDown(1));
  EXPECT_EQ(MouseHit(1), 0);

  script::KeyDownEvent(vk::Right);
  PollEvents();
  // Gaining the focus flushes too: the Right key pressed just before is no longer down.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  PollEvents();
  EXPECT_FALSE(KeyDown(vk::Right));
}

TEST_F(InputTest, PointerEnterAndLeaveEventsQueueInOrder) {
  EXPECT_EQ(PollWindowEvent(), WindowEvent::None);
  script::PointerLeaves();
  script::PointerEnters();
  script::PointerLeaves();
  PollEvents();
  EXPECT_EQ(PollWindowEvent(), WindowEvent::PointerLeft);
  EXPECT_EQ(PollWindowEvent(), WindowEvent::PointerEntered);
  EXPECT_EQ(PollWindowEvent(), WindowEvent::PointerLeft);
  EXPECT_EQ(PollWindowEvent(), WindowEvent::None);

  // Window events have a limit of 256 as well, so a program that never reads them does not pile
  // them up.
  for (int i = 0; i < 300; ++i) script::PointerEnters();
  PollEvents();
  int queued = 0;
  while (PollWindowEvent() != WindowEvent::None) ++queued;
  EXPECT_EQ(queued, 256);
}

TEST_F(InputTest, WaitKeyForgetsEarlierPressesAndReturnsTheNextKey) {
  UseManualClock(true);
  script::KeyPress(vk::F);
  PollEvents();
  // F was already taken in and is forgotten, while the click, P and Space are still in SDL's queue
  // when the wait starts. P ends the wait and is used up; Space stays counted for the next reader.
  script::Click(1, 10, 10);  // buttons do not end the wait
  script::KeyPress(vk::P);
  script::KeyPress(vk::Space);
  EXPECT_EQ(WaitKey(), vk::P);
  EXPECT_EQ(KeyHit(vk::F), 0);
  EXPECT_EQ(KeyHit(vk::P), 0);  // used up by the wait
  EXPECT_EQ(KeyHit(vk::Space), 1);
}

TEST_F(InputTest, WaitKeyNeverBlocksWithNobodyAtTheKeyboard) {
  UseManualClock(true);
  // The scripted answer stands in for a key press when none is waiting, so the test cannot hang;
  // the click does not count as one.
  script::SetWaitKeyAnswer(vk::Escape);
  script::Click(1, 10, 10);
  EXPECT_EQ(WaitKey(), vk::Escape);

  // A close request ends the wait and stays for the frame loop to see.
  script::RequestClose();
  // The wait gives 0, which is no key code, and leaves the request unread. If it used the request
  // up, the frame loop would never learn that the window should close.
  EXPECT_EQ(WaitKey(), 0);
  EXPECT_TRUE(CloseRequested());
}

}  // namespace
}  // namespace platform
