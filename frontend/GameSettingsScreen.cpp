// The tool-tip delay and the player prompt of hot-seat games.
#include <algorithm>

#include "frontend/SettingsPage.h"
#include "frontend/ToolTipDelayLabel.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/ToolTip.h"
#include "shell/Utils.h"

namespace {

constexpr settings::Columns kColumns{535, 695};
constexpr int kDelayRow = 330, kPromptRow = 360;
constexpr int kDelayStep = 500, kLongestDelay = 2000;
constexpr int kValueHeight = 20;

// Past either end the delay jumps to the other. A stored delay far outside the
// range is brought just past its end first, so the step cannot overflow.
int SteppedDelay(int delayMs, int direction) {
  const long long next = delayMs + static_cast<long long>(direction) * kDelayStep;
  return WrapValue(static_cast<int>(std::clamp<long long>(next, -1, kLongestDelay + 1)), 0,
                   kLongestDelay, 1, 0);
}

}  // namespace

String ToolTipDelayLabel(int delayMs) {
  if (delayMs == 0) return u"Off";
  const float seconds = static_cast<float>(delayMs) / 1000.0f;
  const String digits = platform::FloatToString(seconds);
  const bool whole = seconds == static_cast<float>(static_cast<long long>(seconds));
  String label = digits.substr(0, whole ? 1 : 3) + u" second";
  if (seconds != 1.0f) label += u"s";
  return label;
}

void TSystem::GameSettingsScreen() {
  settings::DrawBackdrop(kColumns, u"Game Settings");

  const int step = settings::RowButton(*this, kColumns, kDelayRow, u"Tool Tip Delay:");
  if (step != 0) {
    toolTipDelay = SteppedDelay(toolTipDelay, step);
    gToolTip->SetDelay(toolTipDelay);
  }
  settings::RowValue(kColumns, kDelayRow, ToolTipDelayLabel(toolTipDelay));

  if (settings::RowButton(*this, kColumns, kPromptRow, u"Player Prompt:") != 0) {
    playerPrompt = playerPrompt ? 0 : 1;
  }
  const String answer = YesNoLabel(playerPrompt);
  settings::RowValue(kColumns, kPromptRow, answer);
  gToolTip->Offer(gPlayerPromptTips[playerPrompt ? 1 : 0], kColumns.value, kPromptRow,
                  TextWidthPx(answer), kValueHeight, 2);

  settings::DrawFooter(*this, kColumns);
}
