/*
 * Carries game events between the two copies through the slots: moves and passes are written to
 * this copy's object, and the peer's object is read into gSystem and the running game's turn data.
 * Slots keep their values, so a reader compares each count with the last one it took over and
 * skips what it has already seen.
 */
#include "network/SlotProtocol.h"

#include "game/Game.h"
#include "network/Multiplayer.h"
#include "platform/NetHost.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"

namespace {

int Slot(const platform::ReplicatedObject& peer, int slot) {
  return platform::ReplicatedObjectFetchInt(peer, slot);
}

bool IsSeat(int seat) { return seat == 0 || seat == -1; }

// What the host's "PLAY GAME" writes: a style from Dragon to Tiger, a deck
// size, and one seat on each machine.
bool ValidSetup(int style, int deck, int yangSeat, int yinSeat) {
  return style >= StyleDragon && style <= StyleTiger && (deck == DeckSmall || deck == DeckLarge) &&
         IsSeat(yangSeat) && IsSeat(yinSeat) && yangSeat != yinSeat;
}

void TakeOverSetup(const platform::ReplicatedObject& peer) {
  if (!gSystem || !gMultiplayer || gMultiplayer->Mode() != NetModeJoin) return;
  // The ready flag stays set after the start, so the test for a running game keeps later ticks
  // from writing the set-up again.
  if (Slot(peer, NetSlotSetupReady) == 0 || gGame) return;
  const int style = Slot(peer, NetSlotGameStyle), deck = Slot(peer, NetSlotDeckSize);
  const int yang = Slot(peer, NetSlotYangSide), yin = Slot(peer, NetSlotYinSide);
  // All four values are checked before the first is stored; a refused set-up leaves gSystem as it
  // was.
  if (!ValidSetup(style, deck, yang, yin)) return;
  gSystem->gameStyle = style;
  gSystem->deckSize = deck;
  gSystem->yangSeat = yang;
  gSystem->yinSeat = yin;
}

void FollowPlayAgain(const platform::ReplicatedObject& peer) {
  if (!gSystem) return;
  const int count = Slot(peer, NetSlotPlayAgainCount);
  if (count <= gSystem->playAgainCount) return;
  // Taken over even when the lobby flag is 0, so a flag raised later under the same count changes
  // nothing. The next click here then counts on from the peer's number.
  gSystem->playAgainCount = count;
  if (Slot(peer, NetSlotBackToLobby) != 0) gSystem->ChangeScreen(ScreenNetworkLobby);
}

// Hand slot, target, source, kind and points, in slot order after the count.
struct MoveRecord {
  int handSlot = 0, x = 0, y = 0, fromX = 0, fromY = 0, kind = 0, points = 0;
};

void WriteMoveRecord(TGame& game, const MoveRecord& record) {
  if (game.multiplayer != 1 || !gMultiplayer || !gMultiplayer->IsConnected()) return;
  // Passes count too: two in a row differ in nothing else, and the peer would miss the second.
  ++game.moveCounter;
  const int slots[][2] = {{NetSlotMoveCount, game.moveCounter}, {NetSlotMoveHandSlot, record.handSlot},
                          {NetSlotMoveX, record.x},             {NetSlotMoveY, record.y},
                          {NetSlotMoveFromX, record.fromX},     {NetSlotMoveFromY, record.fromY},
                          {NetSlotMoveKind, record.kind},       {NetSlotMovePoints, record.points}};
  for (const auto& [slot, value] : slots) gMultiplayer->SetSlotInt(slot, value);
}

}  // namespace

void PublishMove(TGame& game, int x, int y, const TTile& played) {
  // Hand slot and source are read from the game, so this must run before they change for another
  // move. A selected slot of 0 would reach the peer as a pass.
  WriteMoveRecord(game, {game.selectedSlot, x, y, game.moveFromX, game.moveFromY, played.kind, played.points});
}

void PublishPass(TGame& game) { WriteMoveRecord(game, {}); }

void TakeOverMove(TTurnData& turnData, const platform::ReplicatedObject& peer) {
  const int count = Slot(peer, NetSlotMoveCount);
  // With sequence 4, a count of 4 is old and 5 is taken. A jump to 6 yields only the latest
  // record, as the slots hold just one.
  if (count <= turnData.sequence) return;
  TTurnData move;
  move.sequence = count;
  move.handSlot = Slot(peer, NetSlotMoveHandSlot);
  move.x = Slot(peer, NetSlotMoveX);
  move.y = Slot(peer, NetSlotMoveY);
  move.fromX = Slot(peer, NetSlotMoveFromX);
  move.fromY = Slot(peer, NetSlotMoveFromY);
  move.kind = Slot(peer, NetSlotMoveKind);
  move.points = Slot(peer, NetSlotMovePoints);
  move.pass = move.handSlot == 0 ? 1 : 0;
  // Replaces the whole record, including a move still waiting. The remote turn later clears only
  // the hand slot; the sequence stays, so the same move is not taken again.
  turnData = move;
}

void ApplyOpponentSlots(const platform::ReplicatedObject& peer) {
  TakeOverSetup(peer);
  FollowPlayAgain(peer);
  // The set-up comes before this test because it is taken only while no game exists.
  if (!gGame) return;
  TakeOverMove(gGame->turnData, peer);
  ReceiveChatLine(*gGame, Slot(peer, NetSlotChatCount),
                  platform::ReplicatedObjectFetchText(peer, NetSlotChatText));
}
