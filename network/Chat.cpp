/*
 * Runs the chat panel of a network game. An entered line goes from Draw to Send, which writes it
 * to the replicated slots and shows it here; a peer's line comes through ReceiveChatLine and
 * Receive, which drops repeats and cleans the text. Both paths end in AddLine, which updates the
 * history and the scroll position that Draw reads.
 */
#include "network/Chat.h"

#include "game/Game.h"
#include "game/ShellLinks.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "network/SlotProtocol.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/Mouse.h"
#include "shell/System.h"

namespace {

constexpr int kButtonUp = 5, kButtonDown = 6, kButtonToEnd = 7;
constexpr int kPressedLook = 8;
constexpr int kButtonX = 944;
// In the order of the buttons array in Draw: up, down, to end.
constexpr int kButtonY[] = {15, 49, 117};
constexpr int kHoldBeforeRepeatMs = 800, kRepeatStepMs = 150;
constexpr int kPanelX = 520, kPanelY = 18, kPanelW = 400, kPanelH = 100;
constexpr int kInputY = 125, kInputH = 20, kInputInset = 2;
constexpr int kLineX = 522, kLineStep = 16;
constexpr float kPanelAlpha = 0.25f;
constexpr int kLowestChar = 32, kHighestChar = 255;

float Fade() { return gSystem ? gSystem->fadeLevel : 0.0f; }

}  // namespace

String CleanChatText(const String& text) {
  String clean;
  for (const char16_t c : text) {
    // Only kept characters count towards the limit, so dropped ones do not shorten the line.
    if (static_cast<int>(clean.size()) >= TChat::kMaxReceivedLength) break;
    if (c >= kLowestChar && c <= kHighestChar) clean += c;
  }
  return clean;
}

TChat::TChat(TGame& owner) : input(TTextBox::Create(u"", 0, 0, 0, 1)), game_(owner) {}

void TChat::AddLine(const String& text, int colour) {
  if (text.empty()) return;
  lines.push_back(TMessage{text, colour});
  if (static_cast<int>(lines.size()) > kMaxLines) lines.pop_front();
  // Must be set before ScrollToEnd, which works from it. At the 51st line the oldest goes and this
  // stays at 49.
  lastIndex = static_cast<int>(lines.size()) - 1;
  ScrollToEnd();
  game_.showChat = 1;
  SetInputFocus(1);
}

void TChat::ScrollUp() {
  --firstShown;
  ClampScroll();
}

void TChat::ScrollDown() {
  ++firstShown;
  ClampScroll();
}

void TChat::ScrollToEnd() {
  firstShown = lastIndex;
  ClampScroll();
}

// With fewer lines than the panel shows, the result is negative and the
// lines are drawn from the first.
void TChat::ClampScroll() {
  if (firstShown < 0) firstShown = 0;
  if (firstShown > lastIndex - (kShownLines - 1)) firstShown = lastIndex - (kShownLines - 1);
}

void TChat::SetInputFocus(int flag) { input->SetActive(flag); }

int TChat::IsInputActive() const { return input->IsActive(); }

void TChat::Receive(int count, const String& text) {
  if (count <= lastReceivedCount) return;
  // Stored before cleaning, so a line that cleans to nothing is not taken up again at the same
  // count.
  lastReceivedCount = count;
  const String line = CleanChatText(text);
  if (!line.empty()) AddLine(line, TGame::NextPlayer(game_.localSide));
}

// Returns whether the button is held, so that Draw can end the hold. The three buttons share one
// set of hold and repeat fields.
bool TChat::ScrollButton(int button, int x, int y) {
  const platform::Image& strip = *gGfx->gameButtons;
  const bool over = gMouse->IsOverImage(strip, x, y, button) != 0;
  const bool held = over && platform::MouseDown(1);
  if (held) {
    const int now = platform::Millisecs();
    if (buttonHeld == 0) {
      buttonHeld = 1;
      holdStart = now;
      repeating = 0;
    } else if (now - holdStart > kHoldBeforeRepeatMs) {
      // The first pass beyond 800 ms only starts the repeat clock. The first repeated step needs
      // more than 150 ms after that, so it comes no sooner than about 950 ms into the hold.
      if (repeating == 0) {
        repeating = 1;
        lastRepeat = now;
      } else if (now - lastRepeat > kRepeatStepMs) {
        repeatFired = 1;
        lastRepeat = now;
      }
    }
  }
  // A fresh press steps at once; repeatFired, set just above, is used up in the same call.
  if (over && (gMouse->pressed[1] != 0 || repeatFired == 1)) {
    // The press clicks; the steps of a held button are silent.
    if (repeatFired == 1) {
      repeatFired = 0;
    } else {
      gamelink::PlayClick(SoundClickButton);
    }
    if (button == kButtonUp) ScrollUp();
    if (button == kButtonDown) ScrollDown();
    if (button == kButtonToEnd) ScrollToEnd();
  }
  platform::DrawImage(strip, static_cast<float>(x), static_cast<float>(y),
                      held ? button + kPressedLook : button);
  return held;
}

void TChat::Send(const String& text) {
  if (gMultiplayer) {
    ++sentCount;
    // These only fill the local object; the peer gets them when the host is next synchronised.
    gMultiplayer->SetSlotInt(NetSlotChatCount, sentCount);
    gMultiplayer->SetSlotText(NetSlotChatText, text);
  }
  AddLine(text, game_.localSide);
}

void TChat::Draw(int dx, int dbx, int dw) {
  if (!gGfx || !gGameText || !gMouse) return;
  bool anyHeld = false;
  if (gGfx->gameButtons) {
    const int buttons[] = {kButtonUp, kButtonDown, kButtonToEnd};
    // The |= does not short-circuit, so the later buttons are still drawn and handled when an
    // earlier one is held.
    for (int i = 0; i < 3; ++i) anyHeld |= ScrollButton(buttons[i], dbx + kButtonX, kButtonY[i]);
  }
  // Without this the next press would count from the old holdStart and could start repeating at
  // once.
  if (!anyHeld) buttonHeld = 0;
  // The input bar in the writer's colours: black under white text for yang.
  const bool yang = game_.localSide == SideYang;
  inputBackShade = yang ? 0 : 255;
  inputTextShade = yang ? 255 : 0;

  platform::SetAlpha(kPanelAlpha - Fade());
  platform::DrawRect(static_cast<float>(dx + kPanelX), kPanelY, static_cast<float>(dw + kPanelW),
                     kPanelH);
  platform::SetColor(inputBackShade, inputBackShade, inputBackShade);
  platform::DrawRect(static_cast<float>(dx + kPanelX), kInputY, static_cast<float>(dw + kPanelW),
                     kInputH);
  platform::SetAlpha(1.0f - Fade());
  platform::SetColor(255, 255, 255);
  int drawn = 0;
  for (int i = 0; i < static_cast<int>(lines.size()) && drawn < kShownLines; ++i) {
    // A negative firstShown skips nothing, so a short history starts at the top row.
    if (i < firstShown) continue;
    gGameText->DrawLabel(lines[i].text, dx + kLineX, kPanelY + kLineStep * drawn, lines[i].colour, 0,
                         1.0f, 0);
    ++drawn;
  }
  platform::SetColor(inputTextShade, inputTextShade, inputTextShade);
  inputText = input->Update(dx + kPanelX, kInputY, dw + kPanelW, kInputH, kInputInset);
  platform::SetColor(255, 255, 255);
  if (input->WasEntered()) {
    // Sent before the box is cleared; inputText holds what Update returned this frame.
    Send(inputText);
    input->Clear();
  }
}

// Does nothing for a game that has no chat.
void ReceiveChatLine(TGame& game, int count, const String& text) {
  if (TChat* chat = ChatOf(game)) chat->Receive(count, text);
}
