// The chat of a network game: a short history of lines written on either
// machine, each in the colours of the side that wrote it, an input line, and
// the sending of each entered line to the peer. It lives as long as its game.
#pragma once
#include <deque>
#include <memory>

#include "game/MessageQueue.h"
#include "platform/Strings.h"
#include "shell/TextBox.h"

class TGame;

class TChat {
 public:
  static constexpr int kMaxLines = 50;
  static constexpr int kShownLines = 6;
  // The longest line taken over from the peer; longer ones are cut.
  static constexpr int kMaxReceivedLength = 128;

  explicit TChat(TGame& owner);

  // colour: the writer's side (1 yang, 2 yin), used as the label style. A new
  // line scrolls to the end, shows the chat in place of the score area and
  // focuses the input.
  void AddLine(const String& text, int colour);
  // One frame: scroll buttons, panel, lines and input. dx shifts the panel and
  // its lines, dbx the scroll buttons, dw widens (or narrows) the panel.
  void Draw(int dx, int dbx, int dw);
  void ScrollUp();
  void ScrollDown();
  void ScrollToEnd();
  void ClampScroll();
  void SetInputFocus(int flag);
  int IsInputActive() const;
  // A line count read from the peer, with the text beside it: a count above
  // the last one taken over shows the text (when there is any) in the peer's side.
  void Receive(int count, const String& text);
  // A line entered here: counted and written for the peer (when there is a
  // controller), then shown in this machine's side. An empty line is counted
  // but not shown.
  void Send(const String& text);

  std::deque<TMessage> lines;
  std::unique_ptr<TTextBox> input;
  String inputText;
  int lastIndex = 0;
  int firstShown = 0;
  int sentCount = 0;
  int lastReceivedCount = 0;
  int inputTextShade = 0;
  int inputBackShade = 0;
  int buttonHeld = 0;
  int holdStart = 0;
  int repeating = 0;
  int lastRepeat = 0;
  int repeatFired = 0;

 private:
  // One scroll button: its look, its hold and repeat, and its step.
  bool ScrollButton(int button, int x, int y);

  TGame& game_;
};

// What the peer may put into a chat line on this screen: the characters the
// font draws (32..255), at most TChat::kMaxReceivedLength of them.
String CleanChatText(const String& text);
