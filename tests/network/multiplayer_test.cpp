// Two network controllers in one process on loopback, as two copies of the
// game would run them: hosting and joining, the handshake, heartbeats, ping
// and time-out, the quit flag, and the host rebuilt after a disconnect.
#include <gtest/gtest.h>

#include "network/Multiplayer.h"
#include "network/SlotProtocol.h"
#include "platform/Clock.h"
#include "platform/NetHost.h"
#include "tests/network/NetKit.h"

namespace {

constexpr int kFrameMs = 16;

// Reads the controller's own object, which is what it publishes to its peer, not what it has
// received.
int OwnSlot(const TMultiplayer& mp, int slot) {
  return platform::ReplicatedObjectFetchInt(*mp.localObject, slot);
}

class MultiplayerTest : public ::testing::Test {
 protected:
  // Time moves only when a test advances it. The start at 5000 keeps every clock reading above 0,
  // so the tests can take lastHeartbeatChange > 0 to mean that a heartbeat has been seen.
  void SetUp() override { platform::UseManualClock(true, 5000); }
  void TearDown() override { platform::UseManualClock(false); }

  // Hosts on a port found free now; the joiner is told the same port.
  void StartHosting() {
    const int port = netkit::FirstFreePort([this](int p) {
      host.SetPort(p);
      host.Host();
      if (host.Mode() == NetModeHost) return true;
      EXPECT_EQ(host.NextMessage(), u"Listen failed");
      return false;
    });
    ASSERT_NE(port, 0);
    join.SetPort(port);
  }
  // The joiner's blocking connect, with the host running its frames meanwhile.
  void ConnectJoiner(TMultiplayer& joiner) {
    joiner.BeginJoin();
    netkit::WhileServing([this] { host.Update(); }, [&] {
      joiner.Connect(u"127.0.0.1");
      return 0;
    });
  }
  void Frame() {
    platform::AdvanceClock(kFrameMs);
    host.Update();
    join.Update();
  }
  bool FramesUntil(const std::function<bool()>& done) {
    return netkit::StepUntil([this] { Frame(); }, done);
  }
  // A fatal assertion only leaves the function it is in. That is why StartHosting is wrapped here,
  // and why callers wrap Link in the same way.
  void Link() {
    ASSERT_NO_FATAL_FAILURE(StartHosting());
    ConnectJoiner(join);
    ASSERT_EQ(join.Mode(), NetModeJoin);
    ASSERT_TRUE(FramesUntil([this] { return host.IsConnected() && join.IsConnected(); }));
  }

  TMultiplayer host;
  TMultiplayer join;
};

TEST_F(MultiplayerTest, TheJoinersHelloIsAnsweredAndHeartbeatsFlowBothWays) {
  ASSERT_NO_FATAL_FAILURE(StartHosting());
  ConnectJoiner(join);
  EXPECT_EQ(OwnSlot(join, NetSlotHello), 1);
  EXPECT_EQ(join.IsConnected(), 0) << "linked, but not until the host answers";
  ASSERT_TRUE(FramesUntil([this] { return host.IsConnected() == 1; }));
  EXPECT_EQ(OwnSlot(host, NetSlotHello), 1);
  ASSERT_TRUE(FramesUntil([this] { return join.IsConnected() == 1; }));
  ASSERT_TRUE(FramesUntil([this] { return host.lastHeartbeatChange > 0 && join.lastHeartbeatChange > 0; }));
  // The clock hasn't moved since the host's last update, so the heartbeat it wrote equals the
  // current time exactly.
  EXPECT_EQ(OwnSlot(host, NetSlotHeartbeat), platform::Millisecs());
  EXPECT_GE(host.ping, 0);
  EXPECT_LE(host.ping, host.Timeout());
}

TEST_F(MultiplayerTest, SilenceOfExactlyTheTimeOutKeepsTheLinkAndOneMoreMillisecondEndsIt) {
  host.SetTimeout(500);
  ASSERT_NO_FATAL_FAILURE(Link());
  ASSERT_TRUE(FramesUntil([this] { return host.lastHeartbeatChange > 0; }));
  // The joiner stops: it sends the heartbeat it wrote last, and the host reads
  // it without the clock moving. Nothing comes after it.
  platform::SyncReplicationHost(*join.host);
  const int lastSent = OwnSlot(join, NetSlotHeartbeat);
  ASSERT_TRUE(netkit::StepUntil([this] { host.Update(); }, [&] { return host.remoteHeartbeat == lastSent; }));
  const int lastChange = host.lastHeartbeatChange;
  platform::AdvanceClock(lastChange + 500 - platform::Millisecs());
  host.Update();
  EXPECT_EQ(host.ping, 500);
  EXPECT_EQ(host.IsConnected(), 1);
  platform::AdvanceClock(1);
  host.Update();
  EXPECT_EQ(host.IsConnected(), 0);
  EXPECT_EQ(host.Mode(), NetModeIdle);
  EXPECT_EQ(host.NextMessage(), u"") << "a time-out queues nothing";
}

// The link is faked by setting the fields, so no heartbeat ever arrives. The clock runs 1000 ms,
// ten times the time-out, yet the ping stays 0 and the link holds.
TEST_F(MultiplayerTest, NoTimeOutBeforeTheFirstHeartbeatChange) {
  host.SetTimeout(100);
  host.connected = 1;
  host.mode = NetModeHost;
  for (int i = 0; i < 20; ++i) {
    platform::AdvanceClock(50);
    host.Update();
  }
  EXPECT_EQ(host.ping, 0);
  EXPECT_EQ(host.IsConnected(), 1);
}

TEST_F(MultiplayerTest, TheShownPingIsRefreshedAtMostOncePerSecond) {
  ASSERT_NO_FATAL_FAILURE(Link());
  int refreshes = 0;
  // The loop covers 2500 ms in steps of 100. With refreshes ten steps apart, a first one at step 5
  // gives three (5, 15, 25) and one at step 6 gives two (6, 16).
  for (int i = 0; i < 25; ++i) {
    const int lastShown = host.lastPingShown, shown = host.shownPing;
    platform::AdvanceClock(100);
    host.Update();
    join.Update();
    netkit::Pause();
    if (host.lastPingShown == lastShown) {
      EXPECT_EQ(host.shownPing, shown);
      continue;
    }
    ++refreshes;
    EXPECT_GE(host.lastPingShown - lastShown, 1000);
    EXPECT_EQ(host.shownPing, host.ping);
  }
  EXPECT_GE(refreshes, 2);
  EXPECT_LE(refreshes, 3);
  host.ResetState();
  EXPECT_EQ(host.ShownPing(), 0);
}

TEST_F(MultiplayerTest, TheQuitFlagDisconnectsThePeerWithoutAMessage) {
  ASSERT_NO_FATAL_FAILURE(Link());
  host.Disconnect();
  EXPECT_EQ(host.Mode(), NetModeIdle);
  EXPECT_EQ(host.IsConnected(), 0);
  // Only the joiner is updated and the clock stands still, so neither a later host update nor a
  // time-out can explain the result: Disconnect itself must have sent the flag.
  ASSERT_TRUE(netkit::StepUntil([this] { join.Update(); }, [this] { return join.Mode() == NetModeIdle; }));
  EXPECT_EQ(join.IsConnected(), 0);
  EXPECT_EQ(join.NextMessage(), u"");
  EXPECT_EQ(host.NextMessage(), u"");
}

TEST_F(MultiplayerTest, ADisconnectWhileIdleStillRebuildsTheHostFiveUpdatesLater) {
  const platform::ReplicationHost* before = host.host.get();
  host.Disconnect();
  EXPECT_EQ(OwnSlot(host, NetSlotQuit), 1);
  // Four updates leave the old host in place and the fifth replaces it. The old pointer is only
  // compared, as its object is gone by then.
  for (int i = 0; i < 4; ++i) host.Update();
  EXPECT_EQ(host.host.get(), before);
  host.Update();
  EXPECT_NE(host.host.get(), before);
  EXPECT_EQ(OwnSlot(host, NetSlotQuit), 0) << "a fresh object of empty slots";
  EXPECT_EQ(host.recreateCountdown, 0);
}

TEST_F(MultiplayerTest, AfterARebuildTheSameCopiesConnectAgain) {
  ASSERT_NO_FATAL_FAILURE(Link());
  host.Disconnect();
  // Both sides rebuild after a disconnect, each on its own countdown, so both must reach 0 before
  // hosting and joining again.
  ASSERT_TRUE(FramesUntil([this] { return join.Mode() == NetModeIdle && host.recreateCountdown == 0 &&
                                           join.recreateCountdown == 0; }));
  host.Host();
  ASSERT_EQ(host.Mode(), NetModeHost);
  ConnectJoiner(join);
  ASSERT_TRUE(FramesUntil([this] { return host.IsConnected() && join.IsConnected(); }));
}

TEST_F(MultiplayerTest, HostingAgainRightAfterADisconnectUsesAFreshHost) {
  ASSERT_NO_FATAL_FAILURE(Link());
  host.Disconnect();
  // No update runs in between, so Host can't wait for the countdown: it has to finish the rebuild
  // itself and leave the countdown at 0.
  host.Host();
  EXPECT_EQ(host.Mode(), NetModeHost);
  EXPECT_EQ(host.NextMessage(), u"");
  EXPECT_EQ(host.recreateCountdown, 0);
  ASSERT_TRUE(FramesUntil([this] { return join.Mode() == NetModeIdle && join.recreateCountdown == 0; }));
  ConnectJoiner(join);
  ASSERT_TRUE(FramesUntil([this] { return host.IsConnected() && join.IsConnected(); }));
}

TEST_F(MultiplayerTest, AThirdCopyCannotJoinAGameInProgress) {
  ASSERT_NO_FATAL_FAILURE(Link());
  TMultiplayer third;
  third.SetPort(join.Port());
  third.SetTimeout(300);
  ConnectJoiner(third);
  // Fifty frames advance the clock by 800 ms, well past the third copy's 300 ms time-out. Frame
  // doesn't update the third copy, so the loop does.
  for (int i = 0; i < 50; ++i) {
    Frame();
    third.Update();
    netkit::Pause();
  }
  EXPECT_EQ(third.IsConnected(), 0);
  EXPECT_EQ(host.IsConnected(), 1);
  EXPECT_EQ(join.IsConnected(), 1);
}

TEST_F(MultiplayerTest, HostingAPortInUseFailsAndSaysSo) {
  ASSERT_NO_FATAL_FAILURE(StartHosting());
  TMultiplayer second;
  second.SetPort(host.Port());
  second.Host();
  EXPECT_EQ(second.Mode(), NetModeIdle);
  EXPECT_EQ(second.NextMessage(), u"Listen failed");
  // NextMessage takes a message off the queue and gives empty text when none is left, so this
  // shows that the failure was reported once.
  EXPECT_EQ(second.NextMessage(), u"");
}

TEST_F(MultiplayerTest, ConnectingFailsWithinTheTimeOutAndOnlyInTheJoinMode) {
  const netkit::SilentPort silent;
  ASSERT_NE(silent.Port(), 0);
  join.SetPort(silent.Port());
  join.SetTimeout(200);
  join.Connect(u"127.0.0.1");
  EXPECT_EQ(join.Mode(), NetModeIdle);
  EXPECT_EQ(join.NextMessage(), u"") << "outside the join mode nothing happens";
  join.BeginJoin();
  join.Connect(u"127.0.0.1");
  EXPECT_EQ(join.Mode(), NetModeIdle);
  EXPECT_EQ(join.NextMessage(), u"Connect failed");
  // A failed Connect falls back to idle, so the join mode must be entered again. Without this the
  // empty address would be ignored rather than reported as a failure.
  join.BeginJoin();
  join.Connect(u"");
  EXPECT_EQ(join.NextMessage(), u"Connect failed");
}

TEST_F(MultiplayerTest, HostingAndJoiningStartFromAnObjectOfZeros) {
  host.SetSlotInt(12, 9);
  host.SetSlotText(31, u"old");
  host.BeginJoin();
  // The loop reads integers only, so the text written to slot 31 gets its own check below.
  for (int slot = 0; slot < platform::kObjectSlots; ++slot) EXPECT_EQ(OwnSlot(host, slot), 0) << slot;
  EXPECT_EQ(platform::ReplicatedObjectFetchText(*host.localObject, 31), u"");
}

}  // namespace
