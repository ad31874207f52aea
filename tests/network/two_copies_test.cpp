// Two copies of the game on loopback: this one runs the real program and is
// clicked as a player would; the other keeps its own application object,
// game and controller and takes its turn at every frame. Hosting here, the
// seats, the start on both copies, chat both ways, a move and "Play Again";
// a stuck side's pass crossing to the same result on both; a move this board
// cannot play ending the game on both; joining here, the set-up taken over
// from the host, and the host going away.
#include <gtest/gtest.h>

#include "game/Board.h"
#include "game/Game.h"
#include "network/Chat.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "network/NetworkLobby.h"
#include "network/SlotProtocol.h"
#include "platform/Input.h"
#include "tests/network/LobbyKit.h"
#include "tests/support/BoardPicture.h"

namespace {

using frontkit::Heading;
using frontkit::Settled;
using frontkit::Shot;
using lobbykit::BoardReady;
using lobbykit::ClickAt;
using lobbykit::ClickCentred;
using lobbykit::ClickPanelButton;
using lobbykit::PeerCopy;
using lobbykit::Script;
using lobbykit::ToLobby;
namespace script = platform::script;

constexpr int kChatToggleX = 993, kChatToggleY = 132;

class TwoCopiesTest : public ::testing::Test {
 protected:
  TwoCopiesTest() { lobbykit::PrepareFolder(folder); }
  // This copy hosts and the other joins. At every frame the other copy's
  // network runs and its lobby starts its game once the set-up is there;
  // after LetThePeerPlay its game takes its frame too.
  Script& HostHereWithThePeerJoining() {
    return ToLobby(steps)
        .EveryFrame([this] {
          peer.Frame();
          peer.Inside([this] {
            if (gMultiplayer->IsConnected()) StartJoinedGameWhenReady(*gSystem);
            if (peerPlays && gGame) gGame->Update();
          });
        })
        .Then([this] {
          const int port = lobbykit::FreePort();
          gMultiplayer->SetPort(port);
          peer.mp->SetPort(port);
          ClickCentred(670, 305);
        })
        .When("hosting", [] { return gMultiplayer->Mode() == NetModeHost; },
              [this] {
                // The other copy's "JOIN GAME" and "Connect"; this copy's
                // network takes its frames inside that copy's wait, and reads them.
                peer.Inside([] {
                  gSystem->yangSeat = gSystem->yinSeat = 0;
                  gMultiplayer->BeginJoin();
                });
                netkit::WhileServing([this] { peer.BackHere([] { gMultiplayer->Update(); }); },
                                     [this] {
                                       peer.Inside([] { gMultiplayer->Connect(u"127.0.0.1"); });
                                       return 0;
                                     });
                ASSERT_EQ(peer.mp->Mode(), NetModeJoin);
              });
  }
  // The other copy's screen changes only start fades, which never run there:
  // its game is put straight onto a shown board.
  void LetThePeerPlay() {
    peer.sys->screen = ScreenGame;
    peer.sys->fadeLevel = 0.0f;
    peer.sys->fadeSpeed = 0.0f;
    peer.game->introDelay = 0;
    peerPlays = true;
  }
  // This copy's "PLAY GAME" with the host as yang, up to the board taking clicks.
  Script& HostedGameStarted() {
    return HostHereWithThePeerJoining()
        .When("joiner linked", [] { return gMultiplayer->IsConnected() == 1; }, [] { ClickAt(540, 480); })
        .When([this] { return BoardReady() && peer.game && !gGame->turnDone && gGame->current == SideYang; },
              [this] {
                ASSERT_EQ(peer.game->localSide, SideYin);
                LetThePeerPlay();
              });
  }

  harness::GameFolder folder;
  PeerCopy peer;
  Script steps;
  bool peerPlays = false;
};

// The first free cell for this copy's side to move.
CellPos FirstSlotCell() {
  TGame& g = *gGame;
  g.UpdatePlacementSlots();
  for (int y = 1; y <= kBoardRows; ++y) {
    for (int x = 1; IsCell(x, y); ++x) {
      if (g.board[x][y].isSlot) return {x, y};
    }
  }
  return {0, 0};
}

void ClickCell(const CellPos& cell) { script::Click(1, CellPixelX(cell.x, cell.y), CellPixelY(cell.y)); }

int TilesInHand(const TGame& g, int side) {
  int count = 0;
  for (int slot = 1; slot <= kHandSlots; ++slot) count += g.hand[slot][side].Empty() ? 0 : 1;
  return count;
}

void ClickHandSlot(int slot) { script::Click(1, HandSlotPixelX(slot), kHandY); }

// A free cell for yang's first tile, with a plain element in hand slot 1.
void PlaceFirstTile(int& cellX, int& cellY) {
  gGame->SetHandSlot(1, gGame->current, gGame->current, TileWood, 1);
  const CellPos cell = FirstSlotCell();
  cellX = cell.x;
  cellY = cell.y;
  ClickHandSlot(1);
}

TEST_F(TwoCopiesTest, HostedHereTheGameStartsOnBothCopiesWithChatMovesAndPlayAgain) {
  int cellX = 0, cellY = 0;
  HostHereWithThePeerJoining()
      .When("joiner linked", [] { return gMultiplayer->IsConnected() == 1; },
            [] {
              Shot("lobby_host_linked");
              ClickAt(540, 300);  // "Yang Player:", left click
            })
      .Then([] {
        EXPECT_EQ(gSystem->yangSeat, -1);
        EXPECT_EQ(gSystem->yinSeat, 0) << "one click swaps both seats";
        ClickAt(540, 330, 2);  // "Yin Player:", right click
      })
      .Then([this] {
        EXPECT_EQ(gSystem->yangSeat, 0);
        EXPECT_EQ(gSystem->yinSeat, -1);
        EXPECT_EQ(peer.game, nullptr) << "the joiner never starts from its own seats";
        ClickAt(540, 480);  // "PLAY GAME"
      })
      .When("games on both copies", [this] { return gGame && peer.game; },
            [this] {
              EXPECT_EQ(gGame->playerTypes[SideYang], PlayerHuman);
              EXPECT_EQ(gGame->playerTypes[SideYin], PlayerRemote);
              EXPECT_EQ(gGame->localSide, SideYang);
              EXPECT_EQ(peer.game->playerTypes[SideYang], PlayerRemote);
              EXPECT_EQ(peer.game->playerTypes[SideYin], PlayerHuman);
              EXPECT_EQ(peer.game->localSide, SideYin);
              EXPECT_EQ(peer.game->style, gSystem->gameStyle);
              EXPECT_EQ(peer.game->deckSize, gSystem->deckSize);
            })
      .When("board ready", BoardReady, [] { script::Click(1, kChatToggleX, kChatToggleY); })
      .Then([] { script::TypeText("Hello from yang"); })
      .When("line typed", [] { return ChatOf(*gGame)->inputText == u"Hello from yang"; },
            [] { script::KeyPress(platform::vk::Enter); })
      .When("line arrived there", [this] { return !ChatOf(*peer.game)->lines.empty(); },
            [this] {
              const TChat& theirs = *ChatOf(*peer.game);
              EXPECT_EQ(theirs.lines.back().text, u"Hello from yang");
              EXPECT_EQ(theirs.lines.back().colour, SideYang) << "in the writer's colours there too";
              EXPECT_EQ(peer.game->showChat, 1);
              peer.Inside([] { ChatOf(*gGame)->Send(u"Hello from yin"); });
            })
      .When("answer arrived here", [] { return ChatOf(*gGame)->lines.size() == 2; },
            [&] {
              EXPECT_EQ(ChatOf(*gGame)->lines.back().text, u"Hello from yin");
              EXPECT_EQ(ChatOf(*gGame)->lines.back().colour, SideYin);
              Shot("two_copies_chat");
              PlaceFirstTile(cellX, cellY);
            })
      .Then([&] {
        ASSERT_NE(cellX, 0);
        script::Click(1, CellPixelX(cellX, cellY), CellPixelY(cellY));
      })
      .When("move arrived there", [this] { return peer.game->turnData.sequence == 1; },
            [&] {
              const TTurnData& move = peer.game->turnData;
              EXPECT_EQ(move.handSlot, 1);
              EXPECT_EQ(move.x, cellX);
              EXPECT_EQ(move.y, cellY);
              EXPECT_EQ(move.kind, TileWood);
              EXPECT_EQ(move.points, 1);
            })
      .When("their turn",
            [] { return gSystem->effectsAnimating == 0 && gGame->playerTypes[gGame->current] == PlayerRemote; },
            [this] {
              Shot("two_copies_opponent_turn");
              // Both copies reach the end; the other is on its result screen.
              gGame->EndGame();
              peer.Inside([] { gGame->EndGame(); });
              peer.sys->screen = ScreenGameOver;
            })
      .OnScreen("result screen", ScreenGameOver,
                [] {
                  EXPECT_EQ(gMultiplayer->IsConnected(), 1);
                  EXPECT_EQ(ChatOf(*gGame)->IsInputActive(), 1) << "the result screen focuses the chat";
                  Shot("result_network_chat");
                  ClickCentred(512, 655);  // "Play Again"
                })
      .When("play again arrived there", [this] { return peer.sys->playAgainCount == 1; },
            [this] {
              EXPECT_EQ(peer.sys->targetScreen, ScreenNetworkLobby) << "the other copy follows";
              EXPECT_GT(peer.sys->fadeSpeed, 0.0f);
            })
      .When("both back in the lobby",
            [this] { return Settled(ScreenNetworkLobby) && peer.mp->Mode() == NetModeIdle; },
            [this] {
              EXPECT_EQ(gGame, nullptr);
              EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
              EXPECT_EQ(peer.mp->IsConnected(), 0) << "this copy's quit flag ended the link there";
            });
  EXPECT_TRUE(steps.Run(4000));
}

// Yang, played here, and yin, played there, on a Dragon board without a yin
// tile and with both decks spent. The other copy's yin holds only Move tiles,
// so it has nothing to play; this copy's deal of yin could play, but that is
// not yin's hand.
constexpr const char* kStuckYinBoard = R"(
  ... ... ... ... ... ... ... ...
    ... ... ... ... ... ... ...
  ... ... ... Wy1 ... ... ... ...
    ... ... ... Ey1 ... ... ...)";

void DealTheEnd(TGame& g, int yinKind) {
  boardpicture::Apply(g, kStuckYinBoard);
  for (int side = SideYang; side <= SideYin; ++side) {
    g.decks[side].clear();
    g.deckCounts[side] = 0;
  }
  g.SetHandSlot(1, SideYang, SideYang, TileWood, 1);
  g.SetHandSlot(2, SideYang, SideYang, TileFire, 1);
  g.SetHandSlot(3, SideYang, 0, 0, 0);
  g.SetHandSlot(1, SideYin, SideYin, yinKind, yinKind == TileMove ? 0 : 1);
  g.SetHandSlot(2, SideYin, SideYin, yinKind, yinKind == TileMove ? 0 : 2);
  g.SetHandSlot(3, SideYin, 0, 0, 0);
  g.current = SideYang;
  g.turnDone = 0;
  g.selectedSlot = 0;
  g.round = 2;
  g.slotRefresh = 1;
}

// Yin passes twice, the second time with an empty hand; each pass crosses
// the link, and both copies end the game with the same board and totals.
TEST_F(TwoCopiesTest, AStuckSidesPassCrossesAndBothCopiesReachTheSameResult) {
  CellPos cell{};
  const auto bothWithYang = [this] {
    const TGame& here = *gGame;
    const TGame& there = *peer.game;
    return here.current == SideYang && here.turnDone == 0 && here.animating == 0 &&
           there.current == SideYang && there.turnDone == 0 && there.animating == 0;
  };
  HostedGameStarted()
      .Then([&] {
        DealTheEnd(*gGame, TileFire);
        peer.Inside([] { DealTheEnd(*gGame, TileMove); });
        cell = FirstSlotCell();
        ClickHandSlot(1);
      })
      .Then([&] { ClickCell(cell); })
      .When([&] { return gGame->turnData.sequence == 1 && bothWithYang(); },
            [&] {
              EXPECT_EQ(gGame->turnData.pass, 0) << "taken";
              EXPECT_EQ(peer.game->turnData.sequence, 1);
              for (const TGame* g : {gGame.get(), peer.game.get()}) {
                EXPECT_EQ(TilesInHand(*g, SideYin), 0) << "set aside on both copies";
                EXPECT_EQ(TilesInHand(*g, SideYang), 1);
              }
              EXPECT_EQ(boardpicture::Render(*gGame), boardpicture::Render(*peer.game));
              cell = FirstSlotCell();
              ClickHandSlot(2);
            })
      .Then([&] { ClickCell(cell); })
      .OnScreen(ScreenGameOver, [this] {
        const TGame& here = *gGame;
        const TGame& there = *peer.game;
        EXPECT_EQ(here.turnData.sequence, 2) << "the second pass came too";
        EXPECT_EQ(there.gameOver, 1);
        EXPECT_EQ(peer.sys->targetScreen, ScreenGameOver);
        EXPECT_EQ(boardpicture::Render(here), boardpicture::Render(there));
        for (int side = SideYang; side <= SideYin; ++side) {
          EXPECT_EQ(here.TotalScore(side, 1), there.TotalScore(side, 1)) << side;
        }
        EXPECT_EQ(gMultiplayer->IsConnected(), 1) << "an ordinary end";
        EXPECT_EQ(peer.mp->IsConnected(), 1);
      });
  EXPECT_TRUE(steps.Run(4000));
}

// The other copy answers yang's first tile with a tile on that same cell: it
// believes it has moved, this copy cannot play it. Both end the game through
// the lost-link panel instead of waiting for each other.
TEST_F(TwoCopiesTest, AMoveThisBoardCannotPlayEndsTheGameOnBothCopies) {
  CellPos cell{};
  HostedGameStarted()
      .Then([&] { PlaceFirstTile(cell.x, cell.y); })
      .Then([&] { ClickCell(cell); })
      .When([this] { return peer.game->current == SideYin && peer.game->turnDone == 0 && peer.game->animating == 0; },
            [&] {
              EXPECT_EQ(peer.game->board[cell.x][cell.y].kind, TileWood);
              peer.Inside([&] {
                gGame->selectedSlot = 1;
                PublishMove(*gGame, cell.x, cell.y, TTile::Make(TileFire, 1, SideYin));
                gGame->selectedSlot = 0;
              });
            })
      .When([this] { return gGame->disconnectDialog && peer.game->disconnectDialog; },
            [&] {
              EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
              EXPECT_EQ(peer.mp->Mode(), NetModeIdle);
              EXPECT_EQ(gGame->board[cell.x][cell.y].kind, TileWood) << "this board's tile stays";
              ClickPanelButton(*gGame->disconnectDialog, 340);
            })
      .OnScreen(ScreenGameOver, [] { EXPECT_EQ(gGame->gameOver, 1); });
  EXPECT_TRUE(steps.Run(4000));
}

TEST_F(TwoCopiesTest, JoinedHereTheHostsSetUpStartsTheGameAndItsLeavingEndsIt) {
  peer.sys->gameStyle = StyleSnake;
  peer.sys->deckSize = DeckLarge;
  ToLobby(steps)
      .EveryFrame([this] { peer.Frame(); })
      .Then([this] {
        const int port = netkit::FirstFreePort([this](int p) {
          peer.mp->SetPort(p);
          peer.Inside([] {
            gSystem->yangSeat = 0;
            gSystem->yinSeat = -1;
            gMultiplayer->Host();
          });
          if (peer.mp->Mode() == NetModeHost) return true;
          peer.mp->NextMessage();
          return false;
        });
        ASSERT_NE(port, 0);
        gMultiplayer->SetPort(port);
        gSystem->hostIp = u"";
        ClickCentred(670, 345);  // "JOIN GAME"
      })
      .When("address box", [] { return gSystem->ipBox != nullptr; }, [] { script::TypeText("127.0.0.1"); })
      .When("address typed", [] { return gSystem->hostIp == u"127.0.0.1"; },
            [this] {
              // The connect blocks this copy's frame loop; the host goes on meanwhile.
              peer.StartServing();
              ClickAt(540, 385);  // "Connect"
            })
      .When("connect returned", [] { return gSystem->ipBox == nullptr; },
            [this] {
              peer.StopServing();
              EXPECT_EQ(gMultiplayer->Mode(), NetModeJoin) << "linked";
            })
      .When("host answered", [] { return gMultiplayer->IsConnected() == 1; },
            [this] {
              Shot("lobby_join_waiting");
              EXPECT_EQ(gGame, nullptr);
              peer.Inside([] { StartHostedGame(*gSystem); });  // the host's "PLAY GAME"
            })
      .When("joined game's board ready", BoardReady,
            [this] {
              EXPECT_EQ(gGame->style, StyleSnake) << "the host's set-up";
              EXPECT_EQ(gGame->deckSize, DeckLarge);
              EXPECT_EQ(gSystem->yangSeat, 0) << "kept from the host's point of view";
              EXPECT_EQ(gSystem->yinSeat, -1);
              EXPECT_EQ(gGame->playerTypes[SideYang], PlayerRemote);
              EXPECT_EQ(gGame->playerTypes[SideYin], PlayerHuman);
              EXPECT_EQ(gGame->localSide, SideYin);
              EXPECT_EQ(peer.game->localSide, SideYang);
              Shot("two_copies_joined_game");
              peer.Inside([] { gMultiplayer->Disconnect(); });  // the host leaves
            })
      .When("lost-link panel", [] { return gGame->disconnectDialog != nullptr; },
            [] {
              EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
              Shot("two_copies_lost_link");
              ClickPanelButton(*gGame->disconnectDialog, 340);
            })
      .OnScreen("result screen", ScreenGameOver,
                [] {
                  EXPECT_EQ(gGame->disconnectDialog, nullptr);
                  ClickCentred(512, 655);  // "Play Again", to the idle lobby
                })
      .When("back in the idle lobby", [] { return Settled(ScreenNetworkLobby); },
            [] {
              EXPECT_EQ(gGame, nullptr);
              EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
            });
  EXPECT_TRUE(steps.Run(4000));
}

}  // namespace
