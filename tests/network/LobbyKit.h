// The lobby and a network game on the real program, headless: reaching the
// lobby, clicking its buttons where a player would, and a second copy of the
// game in the same process whose controller, application object and game are
// swapped in while it takes its turn.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "game/Game.h"
#include "network/Multiplayer.h"
#include "network/NetworkGame.h"
#include "platform/Headless.h"
#include "platform/NetHost.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "tests/frontend/FrontDoorKit.h"
#include "tests/network/NetKit.h"
#include "tests/support/Harness.h"

namespace lobbykit {

using frontkit::Script;
namespace script = platform::script;

// A point a little inside a label drawn at (x, y), not centred.
inline void ClickAt(int x, int y, int button = 1) { script::Click(button, x + 8, y + 8); }
// A point on a button centred at x.
inline void ClickCentred(int x, int y, int button = 1) { script::Click(button, x, y + 8); }
inline void ClickPanelButton(const TDialogue& panel, int dx) { ClickAt(panel.x + dx, panel.y + 210); }

// Been here before, in a window; the game the new-game screen leaves for the lobby.
inline void PrepareFolder(const harness::GameFolder& folder) {
  folder.Write("options.dat",
               "gfxDepth:\t0\r\nplayed:\t1\r\nplayerPrompt:\t0\r\nmultiplayer:\t1\r\n"
               "yangPlayer:\t0\r\nyinPlayer:\t0\r\ngameStyle:\t1\r\ndeckSize:\t0\r\n");
}

inline bool InLobby() { return frontkit::Settled(ScreenNetworkLobby); }

// From the splash straight to the lobby. The internet address is known
// already: no test asks the web.
inline Script& ToLobby(Script& steps) {
  return steps
      .When("splash", [] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeSpeed == 0; },
            [] {
              gMultiplayer->internetIp = u"203.0.113.7";
              gSystem->ChangeScreen(ScreenNetworkLobby);
            })
      .When("in the lobby", InLobby, [] {});
}

// A port nobody listens on just now.
inline int FreePort() {
  return netkit::FirstFreePort([](int port) {
    platform::ReplicationHost probe;
    return platform::HostAcceptConnections(probe, port, 1) == 1;
  });
}

// The board takes clicks.
inline bool BoardReady() {
  return frontkit::Settled(ScreenGame) && gGame && gGame->introDelay == 0 &&
         gSystem->inputBlocked == 0;
}

inline int OwnSlot(int slot) {
  return platform::ReplicatedObjectFetchInt(*gMultiplayer->localObject, slot);
}

// A network game with yang played here, started from the main menu, over a
// link the controller only believes in: it counts itself connected while
// idle, so no tick runs and the test decides when the link goes.
inline Script& StartBelievedNetworkGame(Script& steps) {
  return steps
      .When("splash", [] { return gSystem && gSystem->screen == ScreenSplash && gSystem->fadeSpeed == 0; },
            [] { gSystem->ChangeScreen(ScreenMainMenu); })
      .OnScreen("main menu", ScreenMainMenu, [] {
        gMultiplayer->connected = 1;
        gGame = CreateNetworkGame(StyleDragon, DeckSmall, PlayerHuman, PlayerRemote);
      });
}

// The other copy of the game: its own application object, game and network
// controller. Inside swaps them in for the call, so the slot reader and the
// lobby's rules act on this copy; it shares the display services and the clock.
class PeerCopy {
 public:
  PeerCopy() : sys(std::make_unique<TSystem>(TSystem::Blank{})), mp(std::make_unique<TMultiplayer>()) {
    // Screen changes of this copy only start fades, which never run here.
    sys->screen = ScreenNetworkLobby;
  }
  template <typename F>
  auto Inside(F f) {
    struct Swap {
      PeerCopy& p;
      explicit Swap(PeerCopy& peer) : p(peer) { Exchange(); }
      ~Swap() { Exchange(); }
      void Exchange() {
        std::swap(gSystem, p.sys);
        std::swap(gGame, p.game);
        std::swap(gMultiplayer, p.mp);
      }
    } swap(*this);
    return f();
  }
  // Within Inside, runs `f` with the globals of the copy that called it back
  // in place: the exchange undoes itself.
  template <typename F>
  auto BackHere(F f) {
    return Inside(f);
  }
  // One frame of this copy's network, read as its own frame loop reads it.
  void Frame() {
    Inside([] { gMultiplayer->Update(); });
  }
  // While the other copy's connect blocks its frame loop, this copy's frames
  // go on inside the wait, on the same thread: every tick is read by this
  // copy's controller, so nothing the joiner sends falls between ticks.
  void StartServing() {
    platform::script::OnJoinWait([this] { Frame(); });
  }
  void StopServing() { platform::script::OnJoinWait({}); }
  ~PeerCopy() { StopServing(); }

  std::unique_ptr<TSystem> sys;
  std::unique_ptr<TGame> game;
  std::unique_ptr<TMultiplayer> mp;
};

}  // namespace lobbykit
