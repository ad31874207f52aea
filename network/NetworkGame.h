// A game's network play: the controller's link, the move records of this
// copy's turns, the chat panel and the result screen's way back to the lobby.
#pragma once
#include <memory>

#include "game/NetworkPlay.h"
#include "network/Chat.h"

class TGame;

class TNetworkGame final : public TNetworkPlay {
 public:
  explicit TNetworkGame(TGame& game);

  bool IsJoining() const override;
  bool IsConnected() const override;
  void Disconnect() override;
  void PublishMove(int x, int y, const TTile& played) override;
  void PublishPass() override;
  void DrawChat() override;
  void SetChatFocus(int flag) override;
  // "Play Again" (both copies back to the lobby), "Main Menu", and the chat
  // while the link stands.
  void DrawResult() override;

  TChat chat;

 private:
  TGame& game_;
};

// A game of network play, seated as the lobby chose.
std::unique_ptr<TGame> CreateNetworkGame(int style, int deckSize, int yangSeat, int yinSeat);
// The chat panel of a network game; none for a game on one machine.
TChat* ChatOf(TGame& game);
