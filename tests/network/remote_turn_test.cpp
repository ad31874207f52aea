// The peer's move played on this board: it flies in as a computer's move
// does, once, and only when this board allows it.
#include <gtest/gtest.h>

#include <memory>

#include "game/Game.h"
#include "game/YinYang.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "network/SlotProtocol.h"
#include "platform/NetHost.h"
#include "platform/Strings.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "tests/game/GameShell.h"
#include "tests/network/NetKit.h"
#include "tests/support/BoardPicture.h"

namespace {

constexpr const char* kBoard = R"(
  ... ... ... ... ... ... ... ...
    ... ... ... ... ... ... ...
  ... ... ... Wy1 ... ... ... ...
    ... ... ... An2 ... ... ...)";

// Yin's own Earth far from the others, for a Dragon Move of it.
constexpr const char* kStrayEarth = R"(
  ... En1 ... ... ... ... ... ...
    ... ... ... ... ... ... ...
  ... ... ... Wy1 ... ... ... ...
    ... ... ... An2 ... ... ...)";

class RemoteTurnTest : public GameShellTest {
 protected:
  void SetUp() override {
    GameShellTest::SetUp();
    TYinYang::ClearAll();
    // The link's own guards belong to the network game; here only the turn is
    // played, and only the link's end is asked of network play.
    gGame = TGame::Create(StyleTiger, DeckSmall, PlayerHuman, PlayerRemote, 0);
    TGame& g = *gGame;
    g.network = std::make_unique<TNetworkGame>(g);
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
    gMultiplayer.reset();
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

// Such a move means the copies are out of step, or the peer misbehaves: no
// later move can mend it, so the link ends rather than the turn waiting for ever.
TEST_F(RemoteTurnTest, AMoveThisBoardCannotPlayEndsTheLink) {
  const struct {
    const char* what;
    TTurnData move;
    int style = StyleTiger;
    const char* board = kBoard;
  } cases[] = {
      {"onto a tile in play", {0, 1, 4, 3, 0, 0, TileFire, 1}},
      {"a Yin Yang onto an empty cell", {0, 2, 6, 1, 0, 0, TileYinyang, 0}},
      {"a Move tile laid as a tile", {0, 3, 6, 1, 0, 0, TileMove, 0}},
      {"moving the opponent's tile", {0, 3, 6, 1, 4, 3, TileWood, 1}},
      {"moving from an empty cell", {0, 3, 6, 1, 2, 1, TileWood, 1}},
      {"moving onto a tile in play", {0, 3, 4, 3, 4, 4, TileWater, 2}},
      {"moving back onto its own cell while others are free", {0, 3, 4, 4, 4, 4, TileWater, 2}},
      {"moving far from every tile in Dragon", {0, 3, 7, 6, 2, 1, TileEarth, 1}, StyleDragon, kStrayEarth},
      {"off the board", {0, 1, 8, 4, 0, 0, TileFire, 1}},
      {"hand slot 4", {0, 4, 6, 3, 0, 0, TileFire, 1}},
      {"hand slot -1", {0, -1, 6, 3, 0, 0, TileFire, 1}},
      {"column 0", {0, 1, 0, 3, 0, 0, TileFire, 1}},
      {"row 7", {0, 1, 1, 7, 0, 0, TileFire, 1}},
      {"a source row without a column", {0, 1, 6, 3, 0, 3, TileFire, 1}},
      {"a source off the board", {0, 1, 6, 3, 9, 1, TileFire, 1}},
      {"no kind", {0, 1, 6, 3, 0, 0, TileEmpty, 0}},
      {"kind 1", {0, 1, 6, 3, 0, 0, 1, 0}},
      {"kind 10", {0, 1, 6, 3, 0, 0, 10, 1}},
      {"three points", {0, 1, 6, 3, 0, 0, TileFire, 3}},
      {"negative points", {0, 1, 6, 3, 0, 0, TileFire, -1}},
  };
  for (const auto& c : cases) {
    gGame->style = c.style;
    boardpicture::Apply(*gGame, c.board);
    const std::string before = boardpicture::Render(*gGame);
    gMultiplayer = std::make_unique<TMultiplayer>();
    gMultiplayer->connected = 1;
    Receive(c.move);
    gGame->RemoteTurn();
    EXPECT_EQ(gMultiplayer->IsConnected(), 0) << c.what;
    EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle) << c.what;
    EXPECT_EQ(gGame->animating, 0) << c.what;
    EXPECT_EQ(gGame->selectedSlot, 0) << c.what;
    EXPECT_EQ(gGame->turnData.handSlot, 0) << c.what;
    EXPECT_EQ(boardpicture::Render(*gGame), before) << c.what;
    EXPECT_EQ(gGame->hand[3][SideYin].kind, TileMove) << c.what;
  }
  gMultiplayer = std::make_unique<TMultiplayer>();
  gMultiplayer->connected = 1;
  gGame->RemoteTurn();
  EXPECT_EQ(gMultiplayer->IsConnected(), 1) << "nothing waiting: the turn waits, the link stands";
}

// The move is checked when its turn comes: one sent out of turn is kept, and
// the cell it wants may be taken by then.
TEST_F(RemoteTurnTest, AMoveSentOutOfTurnWhoseCellWasTakenEndsTheLink) {
  gMultiplayer = std::make_unique<TMultiplayer>();
  gMultiplayer->connected = 1;
  gGame->current = SideYang;
  Receive({0, 1, 6, 3, 0, 0, TileFire, 1});
  gGame->SettleTile(6, 3, SideYang, TileEarth, 1);
  gGame->turnDone = 1;
  for (int frame = 0; frame < 5 && gMultiplayer->IsConnected(); ++frame) {
    gSystem->effectsAnimating = 0;
    gGame->Update();
  }
  EXPECT_EQ(gGame->current, SideYin);
  EXPECT_EQ(gMultiplayer->IsConnected(), 0);
  EXPECT_EQ(gGame->board[6][3].kind, TileEarth) << "this board's tile stays";
}

// A lifted tile goes onto a placement slot of the mover's own board: in
// Dragon, a cell beside a tile.
TEST_F(RemoteTurnTest, ADragonMoveOntoASlotIsPlayed) {
  gGame->style = StyleDragon;
  boardpicture::Apply(*gGame, kStrayEarth);
  gMultiplayer = std::make_unique<TMultiplayer>();
  gMultiplayer->connected = 1;
  Receive({0, 3, 5, 3, 2, 1, TileEarth, 1});
  ASSERT_TRUE(PlayUntilYangsTurn());
  EXPECT_EQ(gMultiplayer->IsConnected(), 1);
  EXPECT_EQ(gGame->board[2][1].owner, 0);
  EXPECT_EQ(gGame->board[5][3].kind, TileEarth);
  EXPECT_EQ(gGame->board[5][3].owner, SideYin);
}

// In Snake a side whose only tile is lifted may put it back where it was:
// nowhere else touches a tile of its own.
TEST_F(RemoteTurnTest, AMoveBackOntoItsOwnCellIsPlayed) {
  gGame->style = StyleSnake;
  gMultiplayer = std::make_unique<TMultiplayer>();
  gMultiplayer->connected = 1;
  gGame->PickUpForMove(4, 4, 3, 0);
  EXPECT_EQ(gGame->board[4][4].isSlot, 1) << "the peer's own board offered its cell";
  gGame->CancelMove(3);
  gGame->moveFromX = gGame->moveFromY = 0;
  Receive({0, 3, 4, 4, 4, 4, TileWater, 2});
  ASSERT_TRUE(PlayUntilYangsTurn());
  EXPECT_EQ(gMultiplayer->IsConnected(), 1);
  EXPECT_EQ(gGame->board[4][4].kind, TileWater);
  EXPECT_EQ(gGame->board[4][4].owner, SideYin);
  EXPECT_TRUE(gGame->hand[3][SideYin].Empty()) << "the Move tile is used";
}

// The peer's side set its whole hand aside; here its hand is only this copy's
// deal, which goes the same way, so both copies count the same tiles.
TEST_F(RemoteTurnTest, ThePeersPassSetsItsHandAsideAndHandsTheTurnOn) {
  TTurnData pass;
  pass.pass = 1;
  Receive(pass);
  gGame->RemoteTurn();
  EXPECT_EQ(gGame->turnData.pass, 0) << "taken once";
  EXPECT_EQ(gGame->animating, 0);
  for (int slot = 1; slot <= kHandSlots; ++slot) EXPECT_TRUE(gGame->hand[slot][SideYin].Empty()) << slot;
  ASSERT_FALSE(gGame->ticker.queue.empty());
  EXPECT_EQ(platform::ToUtf8(gGame->ticker.queue.back().text), "Yin passes");
  EXPECT_EQ(boardpicture::Render(*gGame), boardpicture::Normalise(kBoard));
  ASSERT_TRUE(PlayUntilYangsTurn());
}

// This copy's deal of the peer's hand says nothing about the peer's real one:
// stuck or not here, the side waits for what the peer sends.
TEST_F(RemoteTurnTest, TheRemoteSideNeverPassesFromThisCopysDeal) {
  boardpicture::Apply(*gGame, "Wy1");
  gGame->decks[SideYin].clear();
  gGame->deckCounts[SideYin] = 0;
  gGame->SetHandSlot(1, SideYin, SideYin, TileMove, 0);
  gGame->SetHandSlot(2, SideYin, SideYin, TileMove, 0);
  gGame->SetHandSlot(3, SideYin, 0, 0, 0);
  gGame->current = SideYang;
  gGame->turnDone = 1;
  gGame->NextTurn();
  ASSERT_EQ(gGame->current, SideYin);
  for (int frame = 0; frame < 5; ++frame) gGame->Update();
  EXPECT_EQ(gGame->current, SideYin);
  EXPECT_EQ(gGame->turnDone, 0);
  EXPECT_EQ(gGame->hand[1][SideYin].kind, TileMove) << "nothing set aside";
  EXPECT_TRUE(gGame->ticker.queue.empty() || platform::ToUtf8(gGame->ticker.queue.back().text) != "Yin passes");
}

}  // namespace
