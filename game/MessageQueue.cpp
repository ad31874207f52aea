/*
 * Steps one line at a time through a cycle held in fadeRate: positive fades in, zero holds,
 * negative fades out and frees current for the next in the queue.
 */
#include "game/MessageQueue.h"

#include <cstdint>

#include "game/ShellLinks.h"
#include "platform/Clock.h"
#include "shell/GameText.h"
#include "shell/Globals.h"

namespace {

constexpr float kTickerFade = 0.025f;
constexpr int kHoldMs = 2500;
constexpr int kTickerX = 4, kTickerY = 743;

}  // namespace

void TMessageQueue::Add(const String& text, int colour) { queue.push_back(TMessage{text, colour}); }

void TMessageQueue::Update() {
  if (!current && !queue.empty()) {
    current = queue.front();
    queue.pop_front();
  }
  if (!current) return;
  if (gGameText) gGameText->DrawLabel(current->text, kTickerX, kTickerY, current->colour, 0, alpha, 1);
  if (fadeRate != 0.0f) {
    alpha += fadeRate * gamelink::FrameFactor();
    if (alpha > 1.0f) {
      alpha = 1.0f;
      fadeRate = 0.0f;
      holdStartMs = platform::Millisecs();
    } else if (alpha < 0.0f) {
      alpha = 0.0f;
      // Positive again before the line is dropped, so the next one starts fading in from zero.
      fadeRate = kTickerFade;
      current.reset();
    }
  } else {
    // Subtracting as unsigned keeps the elapsed time right when the millisecond counter wraps.
    const int held = static_cast<int>(static_cast<uint32_t>(platform::Millisecs()) -
                                      static_cast<uint32_t>(holdStartMs));
    if (held > kHoldMs) fadeRate = -kTickerFade;
  }
}
