// The network lobby on the real frame loop: where each button leads, the help
// that never leaves the lobby, the address box's rules, the seats and
// "PLAY GAME" waiting for a joiner, and the failures shown with "CONTINUE".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/Multiplayer.h"
#include "platform/NetHost.h"
#include "shell/TextBox.h"
#include "tests/network/LobbyKit.h"

namespace {

using frontkit::Heading;
using frontkit::Shot;
using lobbykit::ClickAt;
using lobbykit::ClickCentred;
using lobbykit::InLobby;
using lobbykit::Script;
using lobbykit::ToLobby;
namespace script = platform::script;

// kCentreX goes with ClickCentred, while kLeftX and kRightX go with ClickAt. The two helpers are
// given different kinds of x, so a coordinate moved from one to the other would miss its button.
constexpr int kCentreX = 670, kLeftX = 540, kRightX = 690, kBottomY = 480;

class LobbyTest : public ::testing::Test {
 protected:
  LobbyTest() { lobbykit::PrepareFolder(folder); }
  // The help test installs a handler that writes to a vector local to its body. The fixture
  // outlives that body, so the handler is cleared here, or a later call would write to a dead
  // object.
  ~LobbyTest() override { script::OnOpenWithSystem(nullptr); }
  harness::GameFolder folder;
  Script steps;
};

// The port is set before the click, since the click is what starts listening. Being a plain
// function, this serves both as a script step and as a Case::page pointer.
void HostOnFreePort() {
  gMultiplayer->SetPort(lobbykit::FreePort());
  ClickCentred(kCentreX, 305);
}

TEST_F(LobbyTest, EachPageLeadsWhereItsButtonsSay) {
  struct Case {
    const char* what;
    void (*page)();  // reaches the page from the idle one; null: stay idle
    int x, y;
    bool centred;
    int target;
  };
  const Case cases[] = {
      {"idle GAME MENU", nullptr, kCentreX, 385, true, ScreenNewGame},
      {"idle MAIN MENU", nullptr, kCentreX, 425, true, ScreenMainMenu},
      {"join GAME MENU", [] { ClickCentred(kCentreX, 345); }, kLeftX, kBottomY, false, ScreenNewGame},
      {"join MAIN MENU", [] { ClickCentred(kCentreX, 345); }, kRightX, kBottomY, false, ScreenMainMenu},
      {"host MAIN MENU", HostOnFreePort, kRightX, kBottomY, false, ScreenMainMenu},
  };
  for (const Case& c : cases) {
    Script run;
    // Both start at values the checks don't expect, so a step that never ran also fails the
    // comparisons after the run.
    int reached = -1, modeAfter = 99;
    ToLobby(run).Then([&] {
      if (c.page) c.page();
    });
    // The target is noted as soon as its heading shows, but the mode is read only once the new
    // screen has settled, when leaving the lobby has had its effect. The steps capture locals by
    // reference, which is fine because Run finishes within the same iteration.
    run.Then([&] { c.centred ? ClickCentred(c.x, c.y) : ClickAt(c.x, c.y); })
        .When([&] { return Heading(c.target); }, [&] { reached = gSystem->targetScreen; })
        .When([&] { return frontkit::Settled(c.target); }, [&] { modeAfter = gMultiplayer->Mode(); });
    EXPECT_TRUE(run.Run(1500)) << c.what;
    EXPECT_EQ(reached, c.target) << c.what;
    EXPECT_EQ(modeAfter, NetModeIdle) << c.what << ": leaving the lobby ends the attempt";
  }
}

TEST_F(LobbyTest, HelpOpensOnEveryPageAndTheLobbyStays) {
  std::vector<std::string> opened;
  int modeAfterHelp = 99;
  ToLobby(steps)
      .Then([&] {
        // Records the target instead of opening it, and answers true as a successful open would.
        // The view is copied into a string because the list is read after the run.
        script::OnOpenWithSystem([&](std::string_view target) {
          opened.emplace_back(target);
          return true;
        });
        Shot("lobby_idle");
        ClickCentred(kCentreX, 465);
      })
      .Then(HostOnFreePort)
      .When([] { return gMultiplayer->Mode() == NetModeHost; },
            [] {
              Shot("lobby_host_waiting");
              ClickCentred(kCentreX, 435);
            })
      .Then([] { ClickAt(kLeftX, kBottomY); })  // PLAY GAME without a joiner
      .Then([] {})
      .Then([&] {
        modeAfterHelp = gMultiplayer->Mode();
        EXPECT_TRUE(InLobby());
        EXPECT_EQ(gGame, nullptr) << "PLAY GAME waits for the joiner's hello";
        EXPECT_EQ(gSystem->yangSeat, 0) << "the host starts as yang";
        // With no joiner the yin seat is -1. On the join page, by contrast, both seats read 0.
        EXPECT_EQ(gSystem->yinSeat, -1);
      });
  EXPECT_TRUE(steps.Run(1500));
  EXPECT_EQ(modeAfterHelp, NetModeHost);
  // One entry comes from the idle page's click at y 465 and one from the hosting page's click at y
  // 435.
  ASSERT_EQ(opened.size(), 2u);
  for (const std::string& target : opened) {
    EXPECT_TRUE(target.ends_with("/docs/Network%20Help.rtf")) << target;
  }
}

TEST_F(LobbyTest, TheAddressBoxOpensOnTheStoredAddressOrEmptyAndActive) {
  // In the second row the letters go first, leaving "12.345.6.7.8.9.10", which is seventeen
  // characters. The box stops at fifteen, so the final "10" is lost. 345 stays, as no part is
  // checked for its range. In the first row the box isn't active, so the typed 7 changes nothing.
  struct Case {
    const char16_t* stored;
    const char* typed;
    int active;
    const char16_t* address;
  };
  // Digits and full stops only, at most fifteen; a box with an address waits for a click.
  const Case cases[] = {{u"192.168.0.5", "7", 0, u"192.168.0.5"},
                        {u"", "12a.34b5.6.7.8.9.10", 1, u"12.345.6.7.8.9."}};
  for (const Case& c : cases) {
    Script run;
    int frames = 0, activeAtStart = -1;
    String address;
    ToLobby(run)
        .Then([&] {
          // Stored before the click, because the box takes its text and its active state from this
          // address when the page opens.
          gSystem->hostIp = c.stored;
          ClickCentred(kCentreX, 345);
        })
        .When([] { return gSystem->ipBox != nullptr; },
              [&] {
                activeAtStart = gSystem->ipBox->IsActive();
                EXPECT_EQ(gMultiplayer->Mode(), NetModeJoin);
                EXPECT_EQ(gSystem->yangSeat, 0);
                EXPECT_EQ(gSystem->yinSeat, 0);
                script::TypeText(c.typed);
              })
        .When([&] { return ++frames > 40; },
              [&] {
                address = gSystem->hostIp;
                Shot(c.active ? "lobby_join_typed" : "lobby_join");
              });
    EXPECT_TRUE(run.Run(1500));
    EXPECT_EQ(activeAtStart, c.active);
    EXPECT_EQ(address, String(c.address));
  }
}

TEST_F(LobbyTest, FailuresShowAnErrorUntilContinueAndTheNextAttemptStartsAfresh) {
  // A port already taken makes the host fail; nobody on a port makes the join fail.
  platform::ReplicationHost blocker;
  // The blocker keeps this port for the whole test, so it must stay alive until the run ends.
  const int takenPort = netkit::ListenOnFreePort(blocker, 1);
  ASSERT_NE(takenPort, 0);
  std::vector<String> errors;
  int hostAgainMode = 99;
  ToLobby(steps)
      .Then([=] {
        gMultiplayer->SetPort(takenPort);
        ClickCentred(kCentreX, 305);
      })
      .When([] { return !gSystem->networkError.empty(); },
            [&] {
              errors.push_back(gSystem->networkError);
              EXPECT_EQ(gMultiplayer->Mode(), NetModeIdle);
              Shot("lobby_error");
              ClickCentred(kCentreX, 365);
            })
      .When([] { return gSystem->networkError.empty(); },
            [] {
              // Nobody listens on this new port, so the join has to fail, and the 200 ms time-out
              // keeps that wait short.
              gMultiplayer->SetPort(lobbykit::FreePort());
              gMultiplayer->SetTimeout(200);
              gSystem->hostIp = u"127.0.0.1";
              ClickCentred(kCentreX, 345);
            })
      .When([] { return gMultiplayer->Mode() == NetModeJoin; }, [] { ClickAt(kLeftX, 385); })
      .When([] { return !gSystem->networkError.empty(); },
            [&] {
              errors.push_back(gSystem->networkError);
              EXPECT_EQ(gSystem->ipBox, nullptr);
              ClickCentred(kCentreX, 365);
            })
      // "CONTINUE" rebuilds the host, so hosting works again on a free port.
      .When([] { return gSystem->networkError.empty() && gMultiplayer->recreateCountdown == 0; },
            HostOnFreePort)
      .Then([&] { hostAgainMode = gMultiplayer->Mode(); });
  EXPECT_TRUE(steps.Run(1500));
  EXPECT_EQ(errors, (std::vector<String>{u"Listen failed", u"Connect failed"}));
  EXPECT_EQ(hostAgainMode, NetModeHost);
}

}  // namespace
