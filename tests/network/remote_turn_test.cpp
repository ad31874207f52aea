// The peer's move played on this board: it flies in as a computer's move
// does, once, and only when this board allows it.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "game/YinYang.h"
#include "network/Multiplayer.h"
#include "network/SlotProtocol.h"
#include "platform/NetHost.h"
#include "shell/Constants.h"
#include "tests/game/GameShell.h"
#include "tests/network/NetKit.h"
#include "tests/support/BoardPicture.h"

namespace {

constexpr const char* kBoard = R"(
  ... ... ... ... ... ... ... ...
    ... ... ... ... ... ... ...
  ... ... ... Wy1 ... ... ... ...
    ... ... ... An2 ... ... ...)";

class RemoteTurnTest : public GameShellTest {
 protected:
  void SetUp() override {
    GameShellTest::SetUp();
    TYinYang::ClearAll();
    // The link's own guards belong to the network game; here only the turn is played.
    gGame = TGame::Create(StyleTiger, DeckSmall, PlayerHuman, PlayerRemote, 0);
    TGame& g = *gGame;
    g.introDelay = 0;
    gSystem->fadeLevel = 0.0f;
    gSystem->fadeSpeed = 0.0f;
    g.current = SideYin;
    g.turnDone = 0;
    boardpicture::Apply(g, kBoard);
    g.SetHandSlot(1, SideYin, SideYin, TileFire, 1);
    g.SetHandSlot(2, SideYin, SideYin, TileYinyang, 0);
    g.SetHandSlot(3, SideYin, SideYin, TileMove, 0);
    g.UpdatePlacementSlots();
  }
  void TearDown() override {
    gGame.reset();
    TYinYang::ClearAll();
    GameShellTest::TearDown();
  }
  void Receive(TTurnData move) {
    move.sequence = gGame->turnData.sequence + 1;
    gGame->turnData = move;
  }
  // Frames of the game until the turn is back with yang; false if it never is.
  bool PlayUntilYangsTurn() {
    for (int frame = 0; frame < 500; ++frame) {
      gSystem->effectsAnimating = 0;
      gGame->Update();
      if (gGame->current == SideYang) return true;
    }
    return false;
  }
};

TEST_F(RemoteTurnTest, ThePeersTileFliesToItsCellAndTheTurnPasses) {
  Receive({0, 1, 6, 3, 0, 0, TileEarth, 2});
  gGame->RemoteTurn();
  EXPECT_EQ(gGame->turnData.handSlot, 0) << "played once";
  EXPECT_EQ(gGame->animating, 1);
  EXPECT_EQ(gGame->hand[1][SideYin].kind, TileEarth) << "the peer's tile, not this copy's guess";
  ASSERT_TRUE(PlayUntilYangsTurn());
  EXPECT_EQ(gGame->board[6][3].kind, TileEarth);
  EXPECT_EQ(gGame->board[6][3].owner, SideYin);
  EXPECT_EQ(gGame->board[6][3].points, 2);
}

TEST_F(RemoteTurnTest, AReceivedMoveWaitsForTheRemoteTurnAndIsPlayedThroughTheGamesUpdate) {
  auto peerHost = platform::NewReplicationHost();
  platform::ReplicatedObject& peer = *platform::NewReplicatedObject(*peerHost);
  // A Move of the yin Water from (4, 4).
  netkit::PutInts(peer, NetSlotMoveCount, {1, 3, 5, 5, 4, 4, TileWater, 2});
  ApplyOpponentSlots(peer);
  ASSERT_TRUE(PlayUntilYangsTurn());
  EXPECT_EQ(gGame->board[4][4].owner, 0);
  EXPECT_EQ(gGame->board[5][5].kind, TileWater);
  EXPECT_EQ(gGame->board[5][5].owner, SideYin);
  // The same slots read again in later frames change nothing.
  const std::string before = boardpicture::Render(*gGame);
  gGame->current = SideYin;
  gGame->turnDone = 0;
  ApplyOpponentSlots(peer);
  gGame->RemoteTurn();
  EXPECT_EQ(gGame->animating, 0);
  EXPECT_EQ(boardpicture::Render(*gGame), before);
}

TEST_F(RemoteTurnTest, AMoveWrittenOnTheOtherMachineArrivesOverTheLinkAndIsPlayedHere) {
  TMultiplayer here, there;
  const int port = netkit::FirstFreePort([&](int p) {
    here.SetPort(p);
    here.Host();
    here.NextMessage();
    return here.Mode() == NetModeHost;
  });
  ASSERT_NE(port, 0);
  there.SetPort(port);
  there.BeginJoin();
  netkit::WhileServing([&] { here.Update(); }, [&] {
    there.Connect(u"127.0.0.1");
    return 0;
  });
  const auto frame = [&] {
    platform::AdvanceClock(16);
    here.Update();
    there.Update();
  };
  ASSERT_TRUE(netkit::StepUntil(frame, [&] { return here.IsConnected() && there.IsConnected(); }));
  // What the other machine's game screen writes for its yin Fire from slot 1 to (6, 2).
  const int slots[] = {1, 1, 6, 2, 0, 0, TileFire, 1};
  for (int i = 0; i < 8; ++i) there.SetSlotInt(NetSlotMoveCount + i, slots[i]);
  ASSERT_TRUE(netkit::StepUntil(frame, [&] { return gGame->turnData.sequence == 1; }));
  ASSERT_TRUE(PlayUntilYangsTurn());
  EXPECT_EQ(gGame->board[6][2].kind, TileFire);
  EXPECT_EQ(gGame->board[6][2].owner, SideYin);
}

TEST_F(RemoteTurnTest, TheYinYangTurnsTheTargetOver) {
  Receive({0, 2, 4, 3, 0, 0, TileYinyang, 0});
  ASSERT_TRUE(PlayUntilYangsTurn());
  EXPECT_EQ(gGame->board[4][3].owner, SideYin);
  EXPECT_EQ(gGame->board[4][3].kind, TileWood);
}

TEST_F(RemoteTurnTest, AMoveThisBoardDoesNotAllowIsDropped) {
  const struct {
    const char* what;
    TTurnData move;
  } cases[] = {
      {"onto a tile in play", {0, 1, 4, 3, 0, 0, TileFire, 1}},
      {"a Yin Yang onto an empty cell", {0, 2, 6, 1, 0, 0, TileYinyang, 0}},
      {"a Move tile laid as a tile", {0, 3, 6, 1, 0, 0, TileMove, 0}},
      {"moving the opponent's tile", {0, 3, 6, 1, 4, 3, TileWood, 1}},
      {"moving from an empty cell", {0, 3, 6, 1, 2, 1, TileWood, 1}},
      {"moving onto a tile in play", {0, 3, 4, 3, 4, 4, TileWater, 2}},
      {"moving onto its own cell", {0, 3, 4, 4, 4, 4, TileWater, 2}},
      {"off the board", {0, 1, 8, 4, 0, 0, TileFire, 1}},
  };
  const std::string before = boardpicture::Render(*gGame);
  for (const auto& c : cases) {
    Receive(c.move);
    gGame->RemoteTurn();
    EXPECT_EQ(gGame->animating, 0) << c.what;
    EXPECT_EQ(gGame->selectedSlot, 0) << c.what;
    EXPECT_EQ(gGame->turnData.handSlot, 0) << c.what;
    EXPECT_EQ(boardpicture::Render(*gGame), before) << c.what;
    EXPECT_EQ(gGame->hand[3][SideYin].kind, TileMove) << c.what;
  }
  gGame->RemoteTurn();
  EXPECT_EQ(gGame->animating, 0) << "nothing waiting: the turn keeps waiting";
}

}  // namespace
