// Leaving a network game and losing its link, on the real game screen: the
// leave confirmation that every way out asks through, the lost-link panel
// that ends the game, and the result screen's way back to the lobby. While
// either panel is open a close request does nothing, then or later.
#include <gtest/gtest.h>

#include "game/Board.h"
#include "game/Game.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "network/SlotProtocol.h"
#include "platform/Input.h"
#include "platform/NetHost.h"
#include "tests/network/LobbyKit.h"

namespace {

using frontkit::Heading;
using frontkit::Settled;
using frontkit::Shot;
using lobbykit::BoardReady;
using lobbykit::ClickCentred;
using lobbykit::ClickPanelButton;
using lobbykit::OwnSlot;
using lobbykit::Script;
namespace script = platform::script;

constexpr int kYesDx = 15, kNoDx = 350, kOkDx = 340;

void ClickHandSlot(int slot) { script::Click(1, HandSlotPixelX(slot), kHandY); }

class NetworkPanelsTest : public ::testing::Test {
 protected:
  NetworkPanelsTest() { lobbykit::PrepareFolder(folder); }
  // A network game with yang played here, and a tile of the hand picked up.
  Script& StartWithTileInHand() {
    return lobbykit::StartBelievedNetworkGame(steps).When(BoardReady, [] {
          EXPECT_EQ(gSystem->networkGame, 1);
          EXPECT_EQ(gGame->localSide, SideYang);
          ClickHandSlot(1);
        });
  }
  harness::GameFolder folder;
  Script steps;
};

TEST_F(NetworkPanelsTest, EveryWayOutAsksFirstAndOnlyYesLeaves) {
  const TDialogue* first = nullptr;
  bool quitting = false;
  StartWithTileInHand()
      .Then([] {
        ASSERT_EQ(gGame->selectedSlot, 1);
        script::KeyPress(platform::vk::Escape);
      })
      .When([] { return gGame->leaveDialog != nullptr; },
            [&] {
              first = gGame->leaveDialog.get();
              EXPECT_EQ(gGame->leaveTarget, ScreenMainMenu);
              EXPECT_EQ(gGame->selectedSlot, 0) << "the held tile goes back to the hand";
              EXPECT_EQ(gSystem->fadeSpeed, 0.0f) << "the change was refused";
              Shot("leave_confirm");
              // Neither the board nor the window's close request acts while it is open.
              script::RequestClose();
              ClickHandSlot(2);
            })
      .Then([&] {
        EXPECT_EQ(gSystem->inputBlocked, 1);
        EXPECT_EQ(gGame->selectedSlot, 0);
        EXPECT_TRUE(Settled(ScreenGame));
        EXPECT_EQ(gGame->leaveDialog.get(), first) << "nothing asked again";
        ClickPanelButton(*gGame->leaveDialog, kNoDx);
      })
      .Then([] {
        EXPECT_EQ(gGame->leaveDialog, nullptr);
        EXPECT_EQ(gSystem->inputBlocked, 0) << "play goes on";
        EXPECT_TRUE(Settled(ScreenGame));
        script::Click(1, 993, 30);  // the game screen's main-menu button
      })
      .When([] { return gGame->leaveDialog != nullptr; },
            [] { ClickPanelButton(*gGame->leaveDialog, kYesDx); })
      .When([] { return Heading(ScreenMainMenu); },
            [] { EXPECT_NE(gGame->leaveDialog, nullptr) << "the panel stays on screen while the game fades"; })
      .OnScreen(ScreenMainMenu, [this] {
        EXPECT_EQ(gMultiplayer->IsConnected(), 0) << "entering the menu ends the link";
        EXPECT_EQ(gSystem->networkGame, 0);
        EXPECT_NE(gGame, nullptr) << "the game left for the menu stays";
        EXPECT_FALSE(folder.Exists("quicksave.dat")) << "a network game is never saved";
        script::RequestClose();
      })
      .EveryFrame([&quitting] { quitting |= gSystem->targetScreen == ScreenQuit; });
  EXPECT_TRUE(steps.Run(3000));
  EXPECT_TRUE(quitting) << "the held game's panel asks nothing on the menu";
}

TEST_F(NetworkPanelsTest, ALostLinkEndsTheGameThroughItsPanelAndPlayAgainLeadsToTheLobby) {
  const TDialogue* panel = nullptr;
  bool quitting = false;
  StartWithTileInHand()
      .Then([] {
        ASSERT_EQ(gGame->selectedSlot, 1);
        gGame->scores[TileFire][kSeng][SideYang] = 9;  // yang, played here, is winning
        gGame->ComputeBonuses();
        // A close asked while input is blocked (the peer's tile flying, say)
        // waits for input to open; the panel that opens first drops it.
        gSystem->inputBlocked = 1;
        script::RequestClose();
      })
      .Then([] {
        EXPECT_NE(gSystem->targetScreen, ScreenQuit) << "the close waits for input";
        gMultiplayer->connected = 0;
      })
      .When([] { return gGame->disconnectDialog != nullptr; },
            [&] {
              panel = gGame->disconnectDialog.get();
              EXPECT_EQ(gGame->selectedSlot, 0);
              EXPECT_EQ(ChatOf(*gGame)->IsInputActive(), 0);
              Shot("lost_link");
              script::KeyPress(platform::vk::Escape);
              script::RequestClose();
            })
      .Then([&] {
        EXPECT_EQ(gGame->disconnectDialog.get(), panel) << "opened once only";
        EXPECT_EQ(gGame->leaveDialog, nullptr) << "Esc and the close request are ignored while the panel is open";
        EXPECT_TRUE(Settled(ScreenGame));
        ClickPanelButton(*gGame->disconnectDialog, kOkDx);
      })
      .When([] { return gGame->disconnectDialog == nullptr; },
            [] { EXPECT_TRUE(Heading(ScreenGameOver)) << "the close asked meanwhile was not kept"; })
      .OnScreen(ScreenGameOver,
                [] {
                  EXPECT_EQ(gGame->disconnectDialog, nullptr);
                  EXPECT_EQ(gSystem->nameEntryPending, 0) << "a network win is not entered";
                  EXPECT_EQ(OwnSlot(NetSlotSetupReady), 0);
                  Shot("result_network_unlinked");
                  ClickCentred(512, 655);
                })
      .When([] { return Heading(ScreenNetworkLobby); },
            [] {
              EXPECT_EQ(gSystem->playAgainCount, 1);
              EXPECT_EQ(OwnSlot(NetSlotPlayAgainCount), 1);
              EXPECT_EQ(OwnSlot(NetSlotBackToLobby), 1);
            })
      .OnScreen(ScreenNetworkLobby,
                [] {
                  EXPECT_EQ(gGame, nullptr) << "the lobby drops the finished game";
                  EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
                  script::RequestClose();
                })
      .EveryFrame([&quitting] { quitting |= gSystem->targetScreen == ScreenQuit; });
  EXPECT_TRUE(steps.Run(3000));
  EXPECT_TRUE(quitting) << "away from the panels a close ends the program";
}

}  // namespace
