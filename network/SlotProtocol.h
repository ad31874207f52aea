// The slot map two copies share, and its reader. A slot holds a state, not a
// message: the reader sees the latest value every frame, and one-shot actions
// (a move, a chat line, play again) are guarded by counters written beside
// their data, acted on only when above the last count taken over.
#pragma once
#include "platform/Strings.h"

namespace platform {
class ReplicatedObject;
}
class TGame;
class TTile;
class TTurnData;

constexpr int NetSlotQuit = 0;
constexpr int NetSlotHello = 1;
constexpr int NetSlotHeartbeat = 2;
constexpr int NetSlotSetupReady = 5;
constexpr int NetSlotGameStyle = 6;
constexpr int NetSlotDeckSize = 7;
constexpr int NetSlotYangSide = 8;
constexpr int NetSlotYinSide = 9;
constexpr int NetSlotPlayAgainCount = 10;
constexpr int NetSlotBackToLobby = 11;
constexpr int NetSlotMoveCount = 12;
constexpr int NetSlotMoveHandSlot = 13;
constexpr int NetSlotMoveX = 14;
constexpr int NetSlotMoveY = 15;
constexpr int NetSlotMoveFromX = 16;
constexpr int NetSlotMoveFromY = 17;
constexpr int NetSlotMoveKind = 18;
constexpr int NetSlotMovePoints = 19;
constexpr int NetSlotChatCount = 30;
constexpr int NetSlotChatText = 31;

// Reads the peer's object once per tick in which it changed: the host's
// set-up on a joining copy without a game, the peer's "Play Again", a new
// move into the game's turn data, a new chat line. A set-up that no copy of
// this program writes is ignored.
void ApplyOpponentSlots(const platform::ReplicatedObject& peer);

// The move record, slots 12 to 19: a count, then hand slot, target, source,
// kind and points. A pass is a record with hand slot 0 and nothing else: a
// copy that knows no pass takes it as "no move waiting" and goes on waiting,
// and the count keeps the next move in order.
//
// This copy's finished move, or its side's pass, for the peer; written only
// in a network game while the link stands.
void PublishMove(TGame& game, int x, int y, const TTile& played);
void PublishPass(TGame& game);
// A new move count of the peer's object into the game's turn data, as it
// stands: whether this board can play it is the remote turn's to judge.
void TakeOverMove(TTurnData& turnData, const platform::ReplicatedObject& peer);

// The chat panel takes over a received line count and its text: called with
// every count read, whether or not it is new. Defined by the chat panel.
void ReceiveChatLine(TGame& game, int count, const String& text);
