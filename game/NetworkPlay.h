// Network play as a game sees it: the link to the peer, the records of this
// copy's turns and the chat panel. A network game holds one, made by network
// play; a game on one machine holds none, and the game also plays headless
// without it.
#pragma once
#include <functional>
#include <memory>

class TGame;
class TTile;

class TNetworkPlay {
 public:
  virtual ~TNetworkPlay() = default;

  // Whether this copy joined: the host chose the seats from its own side.
  virtual bool IsJoining() const = 0;
  virtual bool IsConnected() const = 0;
  // Ends the link; the peer sees its quit flag.
  virtual void Disconnect() = 0;

  // This copy's finished move, or its side's pass, for the peer.
  virtual void PublishMove(int x, int y, const TTile& played) = 0;
  virtual void PublishPass() = 0;

  // The chat panel in place of the score area, and its input's focus.
  virtual void DrawChat() = 0;
  virtual void SetChatFocus(int flag) = 0;
  // The result screen's way on: both copies back to the lobby, or the main
  // menu; and the chat while the link stands.
  virtual void DrawResult() = 0;
};

// Made for a game as it is created, before its set-up.
using NetworkPlayMaker = std::function<std::unique_ptr<TNetworkPlay>(TGame&)>;
