// The reader of the peer's slots: each one-shot action is taken once, by its
// counter, and values no copy of the game writes are ignored.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "network/Multiplayer.h"
#include "network/SlotProtocol.h"
#include "platform/NetHost.h"
#include "shell/Constants.h"
#include "tests/game/GameShell.h"
#include "tests/network/NetKit.h"

namespace {

struct Move {
  int count, handSlot, x, y, fromX, fromY, kind, points;
};

class SlotProtocolTest : public GameShellTest {
 protected:
  void SetUp() override {
    GameShellTest::SetUp();
    gMultiplayer = std::make_unique<TMultiplayer>();
  }
  void TearDown() override {
    gGame.reset();
    gMultiplayer.reset();
    GameShellTest::TearDown();
  }
  // The peer's object as this copy reads it; written here as the peer would.
  void Put(int slot, int value) { platform::ReplicatedObjectPutInt(*peer, slot, value); }
  void PutMove(const Move& m) {
    netkit::PutInts(*peer, NetSlotMoveCount, {m.count, m.handSlot, m.x, m.y, m.fromX, m.fromY, m.kind, m.points});
  }
  void PutSetup(int ready, int style, int deck, int yangSeat, int yinSeat) {
    netkit::PutInts(*peer, NetSlotSetupReady, {ready, style, deck, yangSeat, yinSeat});
  }
  void Read() { ApplyOpponentSlots(*peer); }
  TGame& StartGame() {
    gGame = TGame::Create(StyleTiger, DeckSmall, PlayerHuman, PlayerRemote, 1);
    return *gGame;
  }

  std::unique_ptr<platform::ReplicationHost> peerHost = platform::NewReplicationHost();
  platform::ReplicatedObject* peer = platform::NewReplicatedObject(*peerHost);
};

TEST_F(SlotProtocolTest, AMoveIsTakenOverOnceByItsCount) {
  TTurnData& data = StartGame().turnData;
  PutMove({1, 2, 4, 3, 0, 0, TileFire, 1});
  Read();
  EXPECT_EQ(data.sequence, 1);
  EXPECT_EQ(data.handSlot, 2);
  EXPECT_EQ(data.x, 4);
  EXPECT_EQ(data.y, 3);
  EXPECT_EQ(data.kind, TileFire);
  EXPECT_EQ(data.points, 1);
  data.handSlot = 0;  // played
  for (int frame = 0; frame < 3; ++frame) Read();
  EXPECT_EQ(data.handSlot, 0) << "the same count, however often the object changes";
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

TEST_F(SlotProtocolTest, AMoveNoCopyOfTheGameCouldSendIsCountedAndDropped) {
  const struct {
    const char* what;
    Move move;
  } cases[] = {
      {"hand slot 0", {0, 0, 4, 3, 0, 0, TileFire, 1}},
      {"hand slot 4", {0, 4, 4, 3, 0, 0, TileFire, 1}},
      {"column 0", {0, 1, 0, 3, 0, 0, TileFire, 1}},
      {"column 8 of an even row", {0, 1, 8, 2, 0, 0, TileFire, 1}},
      {"row 7", {0, 1, 1, 7, 0, 0, TileFire, 1}},
      {"a source row without a column", {0, 1, 4, 3, 0, 3, TileFire, 1}},
      {"a source off the board", {0, 1, 4, 3, 9, 1, TileFire, 1}},
      {"no kind", {0, 1, 4, 3, 0, 0, TileEmpty, 0}},
      {"kind 1", {0, 1, 4, 3, 0, 0, 1, 0}},
      {"kind 10", {0, 1, 4, 3, 0, 0, 10, 1}},
      {"three points", {0, 1, 4, 3, 0, 0, TileFire, 3}},
      {"negative points", {0, 1, 4, 3, 0, 0, TileFire, -1}},
  };
  TTurnData& data = StartGame().turnData;
  int count = 0;
  for (const auto& c : cases) {
    Move m = c.move;
    m.count = ++count;
    PutMove(m);
    Read();
    EXPECT_EQ(data.sequence, count) << c.what;
    EXPECT_EQ(data.handSlot, 0) << c.what;
  }
  PutMove({++count, 1, 4, 3, 0, 0, TileFire, 1});
  Read();
  EXPECT_EQ(data.handSlot, 1) << "the next good move still comes";
}

TEST_F(SlotProtocolTest, OnlyAJoiningCopyWithoutAGameTakesTheHostsSetUp) {
  PutSetup(1, StyleSnake, DeckLarge, -1, 0);
  gMultiplayer->mode = NetModeHost;
  Read();
  EXPECT_EQ(gSystem->gameStyle, StyleTutorial) << "the host never reads it";
  gMultiplayer->mode = NetModeJoin;
  Read();
  EXPECT_EQ(gSystem->gameStyle, StyleSnake);
  EXPECT_EQ(gSystem->deckSize, DeckLarge);
  EXPECT_EQ(gSystem->yangSeat, -1);
  EXPECT_EQ(gSystem->yinSeat, 0);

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
  for (const auto& c : cases) {
    PutSetup(1, c.style, c.deck, c.yangSeat, c.yinSeat);
    Read();
    EXPECT_EQ(gSystem->gameStyle, StyleTutorial) << c.what;
    EXPECT_EQ(gSystem->yangSeat, 0) << c.what;
    EXPECT_EQ(gSystem->yinSeat, 0) << c.what;
  }
}

TEST_F(SlotProtocolTest, ThePeersPlayAgainIsFollowedOnlyWhenItsCountIsAhead) {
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
