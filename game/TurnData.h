// The last move received from the network peer, waiting to be played.
#pragma once

class TTurnData {
 public:
  int sequence = 0;
  int handSlot = 0;  // 0: no move waiting
  int x = 0, y = 0;
  int fromX = 0, fromY = 0;
  int kind = 0;
  int points = 0;
  int pass = 0;  // 1: the peer's side passed (a record with hand slot 0)
};

// Hand slot 1..3, target on the board, source on the board or (0, 0), a
// kind of the decks and points 0..2.
bool IsPlausibleRemoteMove(const TTurnData& move);
