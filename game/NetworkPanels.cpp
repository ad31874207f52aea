#include "game/NetworkPanels.h"

#include <memory>

#include "game/Game.h"
#include "shell/Dialogue.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"

namespace {

constexpr int kPanelMargin = 10;
constexpr float kPanelFade = 0.2f;
constexpr int kButtonDy = 210;
constexpr int kYesDx = 15, kNoDx = 350, kOkDx = 340;

std::unique_ptr<TDialogue> NewPanel(const TGame& g, const char16_t* text) {
  return TDialogue::Create(g.dialogX, g.dialogY, kPanelMargin, gGfx ? gGfx->dialogue : nullptr,
                           gGameText ? gGameText->Font(1) : nullptr, text, kPanelFade);
}

bool PanelButton(const TDialogue& panel, const char16_t* label, int dx) {
  return gGameText && gGameText->Button(label, panel.x + dx, panel.y + kButtonDy, 0, 1) != 0;
}

bool Connected(const TGame& g) { return g.network && g.network->IsConnected(); }

}  // namespace

bool TGame::ConfirmLeave(int target) {
  // Only a network game asks: a local one is quick-saved on the way out.
  if (multiplayer != 1) return true;
  if (leaveAllowed == 0) {
    leaveTarget = target;
    leaveDialog = NewPanel(*this, kLeaveConfirmText);
    DropSelectedTile();
  }
  return leaveAllowed != 0;
}

// Runs after everything else on the game screen: while a panel is open, the
// frame ends with input blocked, so the board, the hand and the global keys
// ignore it; only the panel's buttons, tested with input open, answer.
void TGame::RunNetworkPanels() {
  // A game that has ended (through this panel's OK, say) fades out without it.
  if (!Connected(*this) && !disconnectDialog && gameOver == 0) {
    if (network) network->SetChatFocus(0);
    disconnectDialog = NewPanel(*this, kLostLinkText);
    DropSelectedTile();
  }
  if (disconnectDialog) {
    leaveAllowed = 1;
    gSystem->inputBlocked = 0;
    disconnectDialog->Draw();
    if (PanelButton(*disconnectDialog, u"OK", kOkDx)) {
      disconnectDialog.reset();
      if (network) network->Disconnect();
      EndGame();
    } else {
      gSystem->inputBlocked = 1;
    }
  } else if (leaveDialog) {
    leaveAllowed = 0;
    gSystem->inputBlocked = 0;
    leaveDialog->Draw();
    if (PanelButton(*leaveDialog, u"YES", kYesDx)) {
      leaveAllowed = 1;
      gSystem->ChangeScreen(leaveTarget);
    } else if (PanelButton(*leaveDialog, u"NO", kNoDx)) {
      leaveDialog.reset();
    } else {
      gSystem->inputBlocked = 1;
    }
  }
}
