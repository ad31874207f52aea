/*
 * Links one running game to the global controller: link queries and the disconnect go to
 * gMultiplayer, finished turns to the slot protocol's free functions, drawing to the chat panel.
 * Without a controller the link reads as down and nothing is sent.
 */
#include "network/NetworkGame.h"

#include "game/Game.h"
#include "network/Multiplayer.h"
#include "network/SlotProtocol.h"
#include "shell/Constants.h"
#include "shell/GameText.h"
#include "shell/Globals.h"
#include "shell/System.h"

namespace {

constexpr int kNetworkPlay = 1;
// The result screen's chat stands further right and narrower than the game's.
constexpr int kResultChatDx = 65, kResultChatButtonsDx = 35, kResultChatDw = -15;
constexpr int kPlayAgainY = 655, kMainMenuY = 695, kCentreX = 512;

}  // namespace

TNetworkGame::TNetworkGame(TGame& game) : chat(game), game_(game) {
  // A slot keeps its value until overwritten, so the 1 set by an earlier "Play Again" would
  // otherwise still stand during this game.
  if (gMultiplayer) gMultiplayer->SetSlotInt(NetSlotBackToLobby, 0);
}

bool TNetworkGame::IsJoining() const { return gMultiplayer && gMultiplayer->Mode() == NetModeJoin; }

bool TNetworkGame::IsConnected() const { return gMultiplayer && gMultiplayer->IsConnected() == 1; }

void TNetworkGame::Disconnect() {
  if (gMultiplayer) gMultiplayer->Disconnect();
}

// The leading :: is needed: the plain name would find this member, which hides the free function.
void TNetworkGame::PublishMove(int x, int y, const TTile& played) { ::PublishMove(game_, x, y, played); }

void TNetworkGame::PublishPass() { ::PublishPass(game_); }

void TNetworkGame::DrawChat() { chat.Draw(0, 0, 0); }

void TNetworkGame::SetChatFocus(int flag) { chat.SetInputFocus(flag); }

void TNetworkGame::DrawResult() {
  if (gGameText->Button(u"Play Again", kCentreX, kPlayAgainY, 1, 1)) {
    // The joiner's seats wait for the host's next set-up.
    if (IsJoining()) gSystem->yangSeat = gSystem->yinSeat = 0;
    // The peer follows only a count above its own: with both at 2, a click here sends 3 and the
    // peer goes along. If both click at once, both stand at 3 and neither follows twice.
    ++gSystem->playAgainCount;
    if (gMultiplayer) {
      gMultiplayer->SetSlotInt(NetSlotPlayAgainCount, gSystem->playAgainCount);
      gMultiplayer->SetSlotInt(NetSlotBackToLobby, 1);
    }
    gSystem->ChangeScreen(ScreenNetworkLobby);
  }
  if (gGameText->Button(u"Main Menu", kCentreX, kMainMenuY, 1, 1)) gSystem->ChangeScreen(ScreenMainMenu);
  if (IsConnected()) {
    gGameText->UseFont(1);
    chat.Draw(kResultChatDx, kResultChatButtonsDx, kResultChatDw);
    gGameText->UseFont(0);
  }
}

std::unique_ptr<TGame> CreateNetworkGame(int style, int deckSize, int yangSeat, int yinSeat) {
  return TGame::Create(style, deckSize, yangSeat, yinSeat, kNetworkPlay,
                       [](TGame& game) { return std::make_unique<TNetworkGame>(game); });
}

TChat* ChatOf(TGame& game) {
  // The cast gives null for a null pointer too, so a game without a network object needs no test
  // of its own.
  auto* network = dynamic_cast<TNetworkGame*>(game.network.get());
  return network ? &network->chat : nullptr;
}
