// The reader of the peer's slots: each one-shot action is taken once, by its
// counter, and values no copy of the game writes are ignored; the move
// record this copy writes is the one it reads.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/Game.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "network/SlotProtocol.h"
#include "platform/NetHost.h"
#include "shell/Constants.h"
#include "tests/game/GameShell.h"
#include "tests/network/NetKit.h"

namespace {

// The eight numbers of a move record in the order of their slots, starting at NetSlotMoveCount.
// There is no pass field, because a pass is told by hand slot 0.
struct Move {
  int count, handSlot, x, y, fromX, fromY, kind, points;
};

// A turn data's count, move and pass flag, in slot order.
using Record = std::array<int, 9>;
// Flattens the turn data so that one comparison covers every field and a leftover from an earlier
// move shows up. The ninth number, the pass flag, is worked out by the reader and has no slot of
// its own.
Record Fields(const TTurnData& d) {
  return {d.sequence, d.handSlot, d.x, d.y, d.fromX, d.fromY, d.kind, d.points, d.pass};
}

// Plays the peer without a socket: tests write slots into a replicated object of a separate host,
// then have this copy read it as its opponent's.
class SlotProtocolTest : public GameShellTest {
 protected:
  void SetUp() override {
    GameShellTest::SetUp();
    gMultiplayer = std::make_unique<TMultiplayer>();
  }
  void TearDown() override {
    // The game goes before the network object and the shell it was built on, the reverse of the
    // order of creation.
    gGame.reset();
    gMultiplayer.reset();
    GameShellTest::TearDown();
  }
  // The peer's object as this copy reads it; written here as the peer would.
  void Put(int slot, int value) { platform::ReplicatedObjectPutInt(*peer, slot, value); }
  void PutMove(const Move& m) {
    netkit::PutInts(*peer, NetSlotMoveCount, {m.count, m.handSlot, m.x, m.y, m.fromX, m.fromY, m.kind, m.points});
  }
  // The five set-up slots follow each other from NetSlotSetupReady. The seats are written from the
  // host's point of view: 0 is the host's own side, -1 the other copy's.
  void PutSetup(int ready, int style, int deck, int yangSeat, int yinSeat) {
    netkit::PutInts(*peer, NetSlotSetupReady, {ready, style, deck, yangSeat, yinSeat});
  }
  // Stands for one frame's look at the peer's slots. Calling it again without a Put shows what a
  // repeated read does.
  void Read() { ApplyOpponentSlots(*peer); }
  TGame& StartGame() {
    gGame = CreateNetworkGame(StyleTiger, DeckSmall, PlayerHuman, PlayerRemote);
    return *gGame;
  }

  // Must stay declared above peer: members are initialised in declaration order, and peer is
  // created from this host.
  std::unique_ptr<platform::ReplicationHost> peerHost = platform::NewReplicationHost();
  platform::ReplicatedObject* peer = platform::NewReplicatedObject(*peerHost);
};

TEST_F(SlotProtocolTest, AMoveIsTakenOverOnceByItsCount) {
  // The reference stays valid through the test because the game is not replaced.
  TTurnData& data = StartGame().turnData;
  PutMove({1, 2, 4, 3, 0, 0, TileFire, 1});
  Read();
  EXPECT_EQ(data.sequence, 1);
  EXPECT_EQ(data.handSlot, 2);
  EXPECT_EQ(data.x, 4);
  EXPECT_EQ(data.y, 3);
  EXPECT_EQ(data.kind, TileFire);
  EXPECT_EQ(data.points, 1);
  // Hand slot 0 means that no move is waiting. If a repeated read took the record again, it would
  // put 2 back here and the move would be played twice.
  data.handSlot = 0;  // played
  for (int frame = 0; frame < 3; ++frame) Read();
  EXPECT_EQ(data.handSlot, 0) << "the same count, however often the object changes";
  // The contents differ but the count is still 1, so the record is ignored: only the count decides
  // what is new.
  PutMove({1, 1, 7, 1, 0, 0, TileWood, 2});
  Read();
  EXPECT_EQ(data.handSlot, 0) << "a count that is not above the last one";
  PutMove({2, 3, 5, 5, 4, 4, TileWater, 2});
  Read();
  EXPECT_EQ(data.sequence, 2);
  EXPECT_EQ(data.fromX, 4);
  EXPECT_EQ(data.fromY, 4);
  EXPECT_EQ(data.handSlot, 3);
}

// Whether this board can play a record is the remote turn's to judge; the
// reader only takes it over, and hand slot 0 marks a pass.
TEST_F(SlotProtocolTest, ARecordWithHandSlotZeroIsAPass) {
  TTurnData& data = StartGame().turnData;
  PutMove({1, 0, 0, 0, 0, 0, 0, 0});
  Read();
  EXPECT_EQ(data.sequence, 1);
  EXPECT_EQ(data.pass, 1);
  EXPECT_EQ(data.handSlot, 0) << "no move waiting, for a copy that knows no pass";
  PutMove({2, 1, 4, 3, 0, 0, TileFire, 1});
  Read();
  EXPECT_EQ(data.pass, 0);
  EXPECT_EQ(data.handSlot, 1);
  // Hand slot 4, cell (9, 9) and seven points cannot be played, yet the record is stored unchanged
  // with its count.
  PutMove({3, 4, 9, 9, 0, 0, 1, 7});
  Read();
  EXPECT_EQ(data.sequence, 3);
  EXPECT_EQ(data.handSlot, 4) << "kept for the remote turn, which ends the link";
  EXPECT_EQ(data.pass, 0);
}

// What this copy writes is what the peer's reader takes: read back here from
// this copy's own object.
TEST_F(SlotProtocolTest, MovesAndPassesAreReadAsTheyAreWritten) {
  TGame& g = StartGame();
  // Set by hand, without a real connection, because publishing does nothing while unlinked.
  gMultiplayer->connected = 1;
  // Each call starts from fresh turn data, whose count is below any written one, so it takes
  // whatever record the object holds at that moment.
  const auto readBack = [] {
    TTurnData seen;
    TakeOverMove(seen, *gMultiplayer->localObject);
    return seen;
  };
  g.selectedSlot = 2;
  g.moveFromX = 3;
  g.moveFromY = 4;
  // The hand slot and the source cell come from the game's selection, the target cell and the tile
  // from the arguments. The first record sent gets count 1.
  PublishMove(g, 5, 2, TTile::Make(TileWater, 2, SideYang));
  EXPECT_EQ(Fields(readBack()), (Record{1, 2, 5, 2, 3, 4, TileWater, 2, 0}));

  // Yang, played here, holds two Move tiles and has no tile on the board.
  g.selectedSlot = g.moveFromX = g.moveFromY = 0;
  g.decks[SideYang].clear();
  g.deckCounts[SideYang] = 0;
  g.SetHandSlot(1, SideYang, SideYang, TileMove, 0);
  g.SetHandSlot(2, SideYang, SideYang, TileMove, 0);
  g.SetHandSlot(3, SideYang, 0, 0, 0);
  // With yin as the current side, NextTurn hands the turn to yang, finds nothing to play and
  // publishes the pass itself as count 2.
  g.current = SideYin;
  g.NextTurn();
  ASSERT_EQ(g.current, SideYang);
  EXPECT_EQ(g.turnDone, 1) << "passed";
  EXPECT_EQ(Fields(readBack()), (Record{2, 0, 0, 0, 0, 0, 0, 0, 1})) << "nothing of the last move is left";

  gMultiplayer->connected = 0;
  // Neither the counter nor the object moves: a count used up here would stand for a record the
  // peer never saw.
  PublishPass(g);
  EXPECT_EQ(g.moveCounter, 2) << "nothing is sent without a link";
  EXPECT_EQ(readBack().sequence, 2);
}

TEST_F(SlotProtocolTest, OnlyAJoiningCopyWithoutAGameTakesTheHostsSetUp) {
  PutSetup(1, StyleSnake, DeckLarge, -1, 0);
  // The mode is set directly. The same slots are read first as host, then as joiner, so the role
  // alone makes the difference.
  gMultiplayer->mode = NetModeHost;
  Read();
  EXPECT_EQ(gSystem->gameStyle, StyleTutorial) << "the host never reads it";
  gMultiplayer->mode = NetModeJoin;
  Read();
  EXPECT_EQ(gSystem->gameStyle, StyleSnake);
  EXPECT_EQ(gSystem->deckSize, DeckLarge);
  EXPECT_EQ(gSystem->yangSeat, -1);
  EXPECT_EQ(gSystem->yinSeat, 0);

  // Differs from the set-up already taken in every value, so that any wrong takeover would show.
  // Here the running game blocks it; below, with the game gone, the ready flag of 0 does.
  PutSetup(1, StyleTiger, DeckSmall, 0, -1);
  StartGame();
  Read();
  EXPECT_EQ(gSystem->gameStyle, StyleSnake) << "a game is running";
  gGame.reset();
  PutSetup(0, StyleTiger, DeckSmall, 0, -1);
  Read();
  EXPECT_EQ(gSystem->gameStyle, StyleSnake) << "not ready";
}

TEST_F(SlotProtocolTest, ASetUpOutsideWhatTheLobbyOffersIsIgnored) {
  gMultiplayer->mode = NetModeJoin;
  const struct {
    const char* what;
    int style, deck, yangSeat, yinSeat;
  } cases[] = {
      {"the tutorial", StyleTutorial, DeckSmall, 0, -1},  {"Solitaire", StyleSolitaire, DeckSmall, 0, -1},
      {"deck size 2", StyleDragon, 2, 0, -1},            {"both seats here", StyleDragon, DeckSmall, 0, 0},
      {"both seats there", StyleDragon, DeckSmall, -1, -1}, {"seat 1", StyleDragon, DeckSmall, 1, -1},
  };
  // Each set-up is marked ready and breaks one rule, so that rule must refuse it. An accepted
  // set-up needs one seat at 0 and the other at -1. In the tutorial case the style would look
  // unchanged either way, and yin's seat staying 0 is what proves the refusal.
  for (const auto& c : cases) {
    PutSetup(1, c.style, c.deck, c.yangSeat, c.yinSeat);
    Read();
    EXPECT_EQ(gSystem->gameStyle, StyleTutorial) << c.what;
    EXPECT_EQ(gSystem->yangSeat, 0) << c.what;
    EXPECT_EQ(gSystem->yinSeat, 0) << c.what;
  }
}

TEST_F(SlotProtocolTest, ThePeersPlayAgainIsFollowedOnlyWhenItsCountIsAhead) {
  // Starts at 2 so that an equal count can be tried with the lobby flag set. The peer's 2 is
  // ignored, 3 without the flag only raises the count, and 4 with the flag also starts the change
  // to the lobby.
  gSystem->playAgainCount = 2;
  Put(NetSlotPlayAgainCount, 2);
  Put(NetSlotBackToLobby, 1);
  Read();
  EXPECT_NE(gSystem->targetScreen, ScreenNetworkLobby) << "not above this copy's own count";
  Put(NetSlotPlayAgainCount, 3);
  Put(NetSlotBackToLobby, 0);
  Read();
  EXPECT_EQ(gSystem->playAgainCount, 3) << "taken over";
  EXPECT_NE(gSystem->targetScreen, ScreenNetworkLobby) << "but no way back asked for";
  Put(NetSlotPlayAgainCount, 4);
  Put(NetSlotBackToLobby, 1);
  Read();
  EXPECT_EQ(gSystem->playAgainCount, 4);
  EXPECT_EQ(gSystem->targetScreen, ScreenNetworkLobby);
}

}  // namespace
