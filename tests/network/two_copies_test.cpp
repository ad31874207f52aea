// Two copies of the game on loopback: this one runs the real program and is
// clicked as a player would; the other keeps its own application object,
// game and controller and takes its turn at every frame. Hosting here, the
// seats, the start on both copies, chat both ways, a move and "Play Again";
// joining here, the set-up taken over from the host, and the host going away.
#include <gtest/gtest.h>

#include "game/Board.h"
#include "game/Game.h"
#include "network/Chat.h"
#include "network/Multiplayer.h"
#include "network/NetworkLobby.h"
#include "platform/Input.h"
#include "tests/network/LobbyKit.h"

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
  harness::GameFolder folder;
  PeerCopy peer;
  Script steps;
};

// A free cell for yang's first tile, with a plain element in hand slot 1.
void PlaceFirstTile(int& cellX, int& cellY) {
  TGame& g = *gGame;
  g.SetHandSlot(1, g.current, g.current, TileWood, 1);
  g.UpdatePlacementSlots();
  for (int y = 1; y <= kBoardRows && cellX == 0; ++y) {
    for (int x = 1; x <= kBoardColumns; ++x) {
      if (IsCell(x, y) && g.board[x][y].isSlot) {
        cellX = x;
        cellY = y;
        break;
      }
    }
  }
  script::Click(1, HandSlotPixelX(1), kHandY);
}

TEST_F(TwoCopiesTest, HostedHereTheGameStartsOnBothCopiesWithChatMovesAndPlayAgain) {
  int cellX = 0, cellY = 0;
  ToLobby(steps)
      .EveryFrame([this] {
        peer.Frame();
        // The joining copy's lobby starts its game once the set-up is there.
        peer.Inside([] {
          if (gMultiplayer->IsConnected()) StartJoinedGameWhenReady(*gSystem);
        });
      })
      .Then([this] {
        const int port = lobbykit::FreePort();
        gMultiplayer->SetPort(port);
        peer.mp->SetPort(port);
        ClickCentred(670, 305);
      })
      .When([] { return gMultiplayer->Mode() == NetModeHost; },
            [this] {
              // The other copy's "JOIN GAME" and "Connect"; this copy's frames
              // stand still meanwhile, so its host is served from a thread.
              platform::ReplicationHost* here = gMultiplayer->host.get();
              peer.Inside([] {
                gSystem->yangSeat = gSystem->yinSeat = 0;
                gMultiplayer->BeginJoin();
              });
              netkit::WhileServing([here] { platform::SyncReplicationHost(*here); },
                                   [this] {
                                     peer.Inside([] { gMultiplayer->Connect(u"127.0.0.1"); });
                                     return 0;
                                   });
              ASSERT_EQ(peer.mp->Mode(), NetModeJoin);
            })
      .When([] { return gMultiplayer->IsConnected() == 1; },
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
      .When([this] { return gGame && peer.game; },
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
      .When(BoardReady, [] { script::Click(1, kChatToggleX, kChatToggleY); })
      .Then([] { script::TypeText("Hello from yang"); })
      .When([] { return gGame->chat->inputText == u"Hello from yang"; },
            [] { script::KeyPress(platform::vk::Enter); })
      .When([this] { return !peer.game->chat->lines.empty(); },
            [this] {
              const TChat& theirs = *peer.game->chat;
              EXPECT_EQ(theirs.lines.back().text, u"Hello from yang");
              EXPECT_EQ(theirs.lines.back().colour, SideYang) << "in the writer's colours there too";
              EXPECT_EQ(peer.game->showChat, 1);
              peer.Inside([] { gGame->chat->Send(u"Hello from yin"); });
            })
      .When([] { return gGame->chat->lines.size() == 2; },
            [&] {
              EXPECT_EQ(gGame->chat->lines.back().text, u"Hello from yin");
              EXPECT_EQ(gGame->chat->lines.back().colour, SideYin);
              Shot("two_copies_chat");
              PlaceFirstTile(cellX, cellY);
            })
      .Then([&] {
        ASSERT_NE(cellX, 0);
        script::Click(1, CellPixelX(cellX, cellY), CellPixelY(cellY));
      })
      .When([this] { return peer.game->turnData.sequence == 1; },
            [&] {
              const TTurnData& move = peer.game->turnData;
              EXPECT_EQ(move.handSlot, 1);
              EXPECT_EQ(move.x, cellX);
              EXPECT_EQ(move.y, cellY);
              EXPECT_EQ(move.kind, TileWood);
              EXPECT_EQ(move.points, 1);
            })
      .When([] { return gSystem->effectsAnimating == 0 && gGame->playerTypes[gGame->current] == PlayerRemote; },
            [this] {
              Shot("two_copies_opponent_turn");
              // Both copies reach the end; the other is on its result screen.
              gGame->EndGame();
              peer.Inside([] { gGame->EndGame(); });
              peer.sys->screen = ScreenGameOver;
            })
      .OnScreen(ScreenGameOver,
                [] {
                  EXPECT_EQ(gMultiplayer->IsConnected(), 1);
                  EXPECT_EQ(gGame->chat->IsInputActive(), 1) << "the result screen focuses the chat";
                  Shot("result_network_chat");
                  ClickCentred(512, 655);  // "Play Again"
                })
      .When([this] { return peer.sys->playAgainCount == 1; },
            [this] {
              EXPECT_EQ(peer.sys->targetScreen, ScreenNetworkLobby) << "the other copy follows";
              EXPECT_GT(peer.sys->fadeSpeed, 0.0f);
            })
      .When([this] { return Settled(ScreenNetworkLobby) && peer.mp->Mode() == NetModeIdle; },
            [this] {
              EXPECT_EQ(gGame, nullptr);
              EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
              EXPECT_EQ(peer.mp->IsConnected(), 0) << "this copy's quit flag ended the link there";
            });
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
      .When([] { return gSystem->ipBox != nullptr; }, [] { script::TypeText("127.0.0.1"); })
      .When([] { return gSystem->hostIp == u"127.0.0.1"; },
            [this] {
              // The connect blocks this copy's frame loop; the host goes on meanwhile.
              peer.StartServing();
              ClickAt(540, 385);  // "Connect"
            })
      .When([] { return gSystem->ipBox == nullptr; },
            [this] {
              peer.StopServing();
              EXPECT_EQ(gMultiplayer->Mode(), NetModeJoin) << "linked";
            })
      .When([] { return gMultiplayer->IsConnected() == 1; },
            [this] {
              Shot("lobby_join_waiting");
              EXPECT_EQ(gGame, nullptr);
              peer.Inside([] { StartHostedGame(*gSystem); });  // the host's "PLAY GAME"
            })
      .When(BoardReady,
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
      .When([] { return gGame->disconnectDialog != nullptr; },
            [] {
              EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
              Shot("two_copies_lost_link");
              ClickPanelButton(*gGame->disconnectDialog, 340);
            })
      .OnScreen(ScreenGameOver,
                [] {
                  EXPECT_EQ(gGame->disconnectDialog, nullptr);
                  ClickCentred(512, 655);  // "Play Again", to the idle lobby
                })
      .When([] { return Settled(ScreenNetworkLobby); },
            [] {
              EXPECT_EQ(gGame, nullptr);
              EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
            });
  EXPECT_TRUE(steps.Run(4000));
}

}  // namespace
