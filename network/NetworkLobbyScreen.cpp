// The network lobby: one copy hosts, the other joins by address; the host
// chooses who plays which side and starts the game on both copies. The page
// follows the controller's mode and link only.
#include "game/Game.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "network/NetworkLobby.h"
#include "network/SlotProtocol.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Gfx.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/TextBox.h"
#include "shell/Utils.h"

namespace {

constexpr int kLabelX = 540, kValueX = 690, kButtonX = 670;
constexpr int kTitleY = 250, kFirstLineY = 305;
constexpr int kBottomRowY = 480;
constexpr int kIdleHelpY = 465, kLinkHelpY = 435;
constexpr int kAddressBoxY = 355, kAddressBoxW = 185, kAddressBoxH = 20, kAddressInset = 2;
constexpr int kAddressLength = 15;
constexpr float kAddressFieldAlpha = 0.5f;
constexpr const char* kNetworkHelp = "docs\\Network Help.rtf";

void Label(const String& text, int x, int y) { gGameText->DrawLabel(text, x, y, 1, 0, 1.0f, 0); }
bool Clicked(const String& text, int x, int y, bool centred, bool enabled = true) {
  return gGameText->Button(text, x, y, centred ? 1 : 0, enabled ? 1 : 0) != 0;
}
String PingLine() { return u"Ping: " + platform::IntToString(gMultiplayer->ShownPing()) + u"ms"; }

// The waiting frame of a connect shows the background without the menu frame.
void DrawBackdrop(bool menuFrame) {
  platform::DrawImage(*gGfx->bgMenu, 0, 0);
  if (menuFrame) platform::DrawImage(*gGfx->menuOptions, 672, 552);
  gGameText->UseFont(0);
  Label(u"NETWORK GAME", kLabelX, kTitleY);
}

void IdlePage(TSystem& sys) {
  if (!sys.networkError.empty()) {
    Label(u"Error: " + sys.networkError, kLabelX, kFirstLineY);
    if (Clicked(u"CONTINUE", kButtonX, 365, true)) {
      sys.networkError.clear();
      // The next attempt starts from a rebuilt host.
      gMultiplayer->Disconnect();
    }
    return;
  }
  // A failure queued by the last attempt shows from the next frame on.
  sys.networkError = gMultiplayer->NextMessage();
  if (Clicked(u"HOST GAME", kButtonX, 305, true)) {
    sys.yangSeat = 0;
    sys.yinSeat = -1;
    gMultiplayer->Host();
  }
  if (Clicked(u"JOIN GAME", kButtonX, 345, true)) {
    sys.ipBox = TTextBox::Create(sys.hostIp, kAddressLength, sys.hostIp.empty() ? 1 : 0, 1, 0);
    sys.yangSeat = sys.yinSeat = 0;
    gMultiplayer->BeginJoin();
  }
  if (Clicked(u"GAME MENU", kButtonX, 385, true)) sys.ChangeScreen(ScreenNewGame);
  if (Clicked(u"MAIN MENU", kButtonX, 425, true)) sys.ChangeScreen(ScreenMainMenu);
}

// The connect blocks the frame loop, so the waiting line is put on screen first.
void ConnectTo(TSystem& sys) {
  DrawBackdrop(false);
  Label(u"Connecting, please wait...", kLabelX, kFirstLineY);
  platform::Present();
  gMultiplayer->Connect(sys.hostIp);
  sys.ipBox.reset();
  // The rest of this frame goes onto a fresh picture, not the one just shown.
  platform::Clear();
  DrawBackdrop(true);
}

void EnterAddress(TSystem& sys) {
  Label(u"Enter IP Address of ", kLabelX, kFirstLineY);
  Label(u"host computer:", kLabelX, 325);
  gGameText->UseFont(0);
  platform::SetAlpha(kAddressFieldAlpha - sys.fadeLevel);
  platform::DrawRect(kLabelX, kAddressBoxY, kAddressBoxW, kAddressBoxH);
  platform::SetAlpha(1.0f - sys.fadeLevel);
  platform::SetColor(0, 0, 0);
  if (sys.ipBox) {
    sys.hostIp = sys.ipBox->Update(kLabelX, kAddressBoxY, kAddressBoxW, kAddressBoxH, kAddressInset);
  }
  platform::SetColor(255, 255, 255);
  // Between a connect that worked and the host's answer the box is gone;
  // another connect then would open a second link to the same host.
  if (Clicked(u"Connect", kLabelX, 385, false, sys.ipBox != nullptr)) ConnectTo(sys);
}

void JoinPage(TSystem& sys) {
  gGameText->UseFont(1);
  if (gMultiplayer->IsConnected() == 0) {
    EnterAddress(sys);
  } else {
    Label(PingLine(), kLabelX, kFirstLineY);
    Label(u"Waiting for host to start...", kLabelX, 335);
    gGameText->UseFont(0);
    StartJoinedGameWhenReady(sys);
  }
  if (Clicked(u"GAME MENU", kLabelX, kBottomRowY, false)) sys.ChangeScreen(ScreenNewGame);
  if (Clicked(u"MAIN MENU", kValueX, kBottomRowY, false)) sys.ChangeScreen(ScreenMainMenu);
  gGameText->UseFont(1);
}

// Either button of either row swaps the two seats, so one always reads "You".
void SeatRow(TSystem& sys, const String& label, int y) {
  sys.lastSelectorResult = gGameText->Button(label, kLabelX, y, 0, 1);
  if (sys.lastSelectorResult != 0) {
    sys.yangSeat = WrapValue(sys.yangSeat + sys.lastSelectorResult, -1, 0, 1, 0);
    sys.yinSeat = WrapValue(sys.yinSeat + sys.lastSelectorResult, -1, 0, 1, 0);
  }
}

void HostPage(TSystem& sys) {
  const bool connected = gMultiplayer->IsConnected() != 0;
  if (!connected) {
    gGameText->UseFont(1);
    Label(u"Local IP address:    " + gMultiplayer->LocalIP(), kLabelX, kFirstLineY);
    Label(u"Internet IP address:  " + gMultiplayer->InternetIP(), kLabelX, 335);
    Label(u"Waiting for opponent to join...", kLabelX, 385);
  } else {
    gGameText->UseFont(0);
    SeatRow(sys, u"Yang Player:", 300);
    SeatRow(sys, u"Yin Player:", 330);
    Label(gSeatNames[sys.yangSeat + 1], kValueX, 300);
    Label(gSeatNames[sys.yinSeat + 1], kValueX, 330);
    gGameText->UseFont(1);
    Label(PingLine(), kLabelX, 385);
  }
  gGameText->UseFont(0);
  if (Clicked(u"PLAY GAME", kLabelX, kBottomRowY, false, connected)) StartHostedGame(sys);
  if (Clicked(u"MAIN MENU", kValueX, kBottomRowY, false)) sys.ChangeScreen(ScreenMainMenu);
  gGameText->UseFont(1);
}

}  // namespace

void StartHostedGame(TSystem& sys) {
  const int setup[][2] = {{NetSlotSetupReady, 1},
                          {NetSlotGameStyle, sys.gameStyle},
                          {NetSlotDeckSize, sys.deckSize},
                          {NetSlotYangSide, sys.yangSeat},
                          {NetSlotYinSide, sys.yinSeat}};
  for (const auto& [slot, value] : setup) gMultiplayer->SetSlotInt(slot, value);
  gGame = CreateNetworkGame(sys.gameStyle, sys.deckSize, sys.yangSeat, sys.yinSeat);
}

bool StartJoinedGameWhenReady(TSystem& sys) {
  // Before the set-up arrives both seats are this machine's.
  if ((sys.yangSeat != -1 && sys.yinSeat != -1) || gGame) return false;
  gGame = CreateNetworkGame(sys.gameStyle, sys.deckSize, sys.yangSeat, sys.yinSeat);
  return true;
}

void TSystem::NetworkLobbyScreen() {
  DrawBackdrop(true);
  const int page = gMultiplayer->Mode();
  if (page == NetModeIdle) {
    IdlePage(*this);
  } else if (page == NetModeJoin) {
    JoinPage(*this);
  } else {
    HostPage(*this);
  }
  // Beside the game, which goes on running; the lobby stays where it is.
  if (Clicked(u"NETWORK HELP", kButtonX, page == NetModeIdle ? kIdleHelpY : kLinkHelpY, true)) {
    platform::OpenWithSystem(kNetworkHelp);
  }
}
