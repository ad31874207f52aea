// Two replication hosts linked on loopback in one process, stepped frame by
// frame: what one writes, the other reads, and nothing a peer sends can reach
// further than its own objects.
#include <gtest/gtest.h>

#include <memory>

#include "platform/NetHost.h"
#include "tests/network/NetKit.h"

namespace {

using namespace platform;

bool Listed(ReplicationHost& host, int state, const ReplicatedObject* object) {
  for (ReplicatedObject* o : ReplicatedObjectsByState(host, state)) {
    if (o == object) return true;
  }
  return false;
}

ReplicatedObject* Only(ReplicationHost& host, int state) {
  const auto list = ReplicatedObjectsByState(host, state);
  return list.size() == 1 ? list.front() : nullptr;
}

class NetHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    port = netkit::ListenOnFreePort(*server);
    ASSERT_NE(port, 0);
    serverObject = NewReplicatedObject(*server);
    clientObject = NewReplicatedObject(*client);
    ReplicatedObjectPutInt(*serverObject, 4, 44);
    ReplicatedObjectPutText(*serverObject, 9, u"host");
  }

  // One frame of each end; the first creation each side sees is remembered.
  void ServerFrame() {
    SyncReplicationHost(*server);
    if (auto* o = Only(*server, ObjectCreated)) seenByServer = o;
  }
  void Step() {
    ServerFrame();
    SyncReplicationHost(*client);
    if (auto* o = Only(*client, ObjectCreated)) seenByClient = o;
  }
  bool StepUntil(const std::function<bool()>& done) {
    return netkit::StepUntil([this] { Step(); }, done);
  }
  // The host runs its frames while the client's join waits.
  ::testing::AssertionResult LinkBoth() {
    if (netkit::JoinServed(*client, port, [this] { ServerFrame(); }) != 1) {
      return ::testing::AssertionFailure() << "the join did not link";
    }
    if (!StepUntil([this] { return seenByClient != nullptr && seenByServer != nullptr; })) {
      return ::testing::AssertionFailure() << "no creation arrived: client saw " << seenByClient
                                           << ", server saw " << seenByServer;
    }
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<ReplicationHost> server = NewReplicationHost();
  std::unique_ptr<ReplicationHost> client = NewReplicationHost();
  ReplicatedObject* serverObject = nullptr;
  ReplicatedObject* clientObject = nullptr;
  // The peer objects as the two sides first saw them created.
  ReplicatedObject* seenByClient = nullptr;
  ReplicatedObject* seenByServer = nullptr;
  int port = 0;
};

TEST_F(NetHostTest, AJoinerReceivesEveryObjectWholeAndOnlyChangesAfterwards) {
  ReplicatedObjectPutInt(*clientObject, 1, 7);
  ASSERT_TRUE(LinkBoth());
  EXPECT_EQ(ReplicatedObjectFetchInt(*seenByClient, 4), 44);
  EXPECT_EQ(ReplicatedObjectFetchText(*seenByClient, 9), u"host");
  EXPECT_EQ(ReplicatedObjectFetchInt(*seenByServer, 1), 7);
  EXPECT_FALSE(seenByClient->IsOwn());
  // Never written: 0 and "".
  EXPECT_EQ(ReplicatedObjectFetchInt(*seenByClient, 0), 0);
  EXPECT_EQ(ReplicatedObjectFetchText(*seenByClient, 4), u"");
  // A creation alone is not a change.
  EXPECT_TRUE(ReplicatedObjectsByState(*client, ObjectModified).empty());
  EXPECT_EQ(server->PeerCount(), 1);
}

TEST_F(NetHostTest, SlotsWrittenOnEitherSideArriveAsChangesWithTheirFinalValues) {
  ASSERT_TRUE(LinkBoth());
  // Two ticks' worth of writes on the host, received in one tick by the joiner.
  ReplicatedObjectPutInt(*serverObject, 2, 100000);
  SyncReplicationHost(*server);
  ReplicatedObjectPutInt(*serverObject, 2, -5);
  ReplicatedObjectPutText(*serverObject, 31, u"second");
  SyncReplicationHost(*server);
  ASSERT_TRUE(netkit::StepUntil([&] { SyncReplicationHost(*client); },
                                [&] { return ReplicatedObjectFetchInt(*seenByClient, 2) == -5; }));
  EXPECT_TRUE(Listed(*client, ObjectModified, seenByClient));
  EXPECT_EQ(ReplicatedObjectFetchText(*seenByClient, 31), u"second");

  ReplicatedObjectPutInt(*clientObject, 12, 3);
  ReplicatedObjectPutText(*clientObject, 31, u"back");
  ASSERT_TRUE(StepUntil([&] { return Listed(*server, ObjectModified, seenByServer); }));
  EXPECT_EQ(ReplicatedObjectFetchInt(*seenByServer, 12), 3);
  EXPECT_EQ(ReplicatedObjectFetchText(*seenByServer, 31), u"back");

  // The same value written again still travels as a change.
  ReplicatedObjectPutInt(*clientObject, 12, 3);
  EXPECT_TRUE(StepUntil([&] { return Listed(*server, ObjectModified, seenByServer); }));
}

TEST_F(NetHostTest, ARetiredObjectAndALostLinkAreSeenAsClosed) {
  ASSERT_TRUE(LinkBoth());
  const ReplicatedObject* closedOnServer = seenByServer;
  RetireReplicatedObject(*clientObject);
  ASSERT_TRUE(StepUntil([&] { return Listed(*server, ObjectClosed, closedOnServer); }));
  // Still readable for the tick that reports it.
  EXPECT_EQ(ReplicatedObjectFetchInt(*Only(*server, ObjectClosed), 1), 0);

  const ReplicatedObject* closedOnClient = seenByClient;
  ShutdownReplicationHost(*server);
  EXPECT_FALSE(server->HasEndpoint());
  ASSERT_TRUE(netkit::StepUntil([&] { SyncReplicationHost(*client); },
                                [&] { return Listed(*client, ObjectClosed, closedOnClient); }));
  EXPECT_EQ(client->PeerCount(), 0);
}

TEST_F(NetHostTest, NoLinkWithinTheTimeOutOrToANameThatDoesNotResolve) {
  const netkit::SilentPort silent;
  ASSERT_NE(silent.Port(), 0);
  EXPECT_EQ(HostJoinServer(*client, netkit::kLoopback, silent.Port(), 250), 0);
  EXPECT_FALSE(client->HasEndpoint());
  EXPECT_EQ(HostJoinServer(*client, "no-such-host.invalid", port, 250), 0);
  EXPECT_EQ(HostJoinServer(*client, "", port, 250), 0);
}

TEST_F(NetHostTest, AnEndpointIsOpenedOnceAndAPortOnlyOnce) {
  EXPECT_EQ(HostAcceptConnections(*server, port + 1), 0) << "already listening";
  auto other = NewReplicationHost();
  EXPECT_EQ(HostAcceptConnections(*other, port), 0) << "port taken";
  EXPECT_EQ(HostAcceptConnections(*other, 70000), 0) << "no such port";
}

TEST_F(NetHostTest, MalformedPacketsAreDroppedAndTheLinkGoesOn) {
  ASSERT_TRUE(LinkBoth());
  const std::vector<std::vector<uint8_t>> junk = {
      {},
      {0x20},
      {0x20, 0x01, 0xC4, 0x00},                    // unknown value kind
      {0x20, 0x01, 0x7F, 0xFF, 0xFF, 'x'},          // text past the end
      {0x20, 0x00, 0x82, 0x09},                    // object id 0
      {0x2F, 0xFF, 0x82, 0x09},                    // change of an object never created
      {0x30, 0x07},                                // close of an object never created
      {0x10, static_cast<uint8_t>(clientObject->Id()), 0x84, 0x63},  // second creation of a live object
      {0x50, 0x01, 0x01, 0x02, 0x03},              // free message
  };
  for (const auto& bytes : junk) client->SendRaw(bytes);
  ReplicatedObjectPutInt(*clientObject, 5, 55);
  ASSERT_TRUE(StepUntil([&] { return ReplicatedObjectFetchInt(*seenByServer, 5) == 55; }));
  EXPECT_EQ(ReplicatedObjectFetchInt(*seenByServer, 4), 0) << "the repeated creation changed nothing";
  EXPECT_EQ(ReplicatedObjectsByState(*server, ObjectCreated).size(), 0u);
  EXPECT_EQ(ReplicatedObjectsByState(*server, ObjectClosed).size(), 0u);
  EXPECT_EQ(server->PeerCount(), 1);
}

TEST_F(NetHostTest, APeerOwnsNoMoreThanItsShareOfObjects) {
  ASSERT_TRUE(LinkBoth());
  const ReplicatedObject* firstOnServer = seenByServer;
  for (int i = 0; i < kMaxObjectsPerPeer + 4; ++i) NewReplicatedObject(*client);
  int created = 1;  // the first, seen while linking
  const auto count = [&] {
    Step();
    created += static_cast<int>(ReplicatedObjectsByState(*server, ObjectCreated).size());
  };
  count();  // the client's frame sends every creation
  // A change sent after them on the same ordered link is read after them all.
  ReplicatedObjectPutInt(*clientObject, 7, 1);
  ASSERT_TRUE(netkit::StepUntil(count, [&] { return ReplicatedObjectFetchInt(*firstOnServer, 7) == 1; }));
  EXPECT_EQ(created, kMaxObjectsPerPeer);
}

TEST_F(NetHostTest, AHostForOnePeerTurnsAwayTheNext) {
  auto single = NewReplicationHost();
  const int singlePort = netkit::ListenOnFreePort(*single, 1);
  ASSERT_NE(singlePort, 0);
  // The host's frames count the peer objects that reach it: the first joiner's only.
  int createdOnSingle = 0;
  const auto singleFrame = [&] {
    SyncReplicationHost(*single);
    createdOnSingle += static_cast<int>(ReplicatedObjectsByState(*single, ObjectCreated).size());
  };
  ASSERT_EQ(netkit::JoinServed(*client, singlePort, singleFrame), 1);
  auto second = NewReplicationHost();
  NewReplicatedObject(*second);
  netkit::JoinServed(*second, singlePort, singleFrame);
  // Whatever the second joiner's own end believes, the host keeps one peer.
  ASSERT_TRUE(netkit::StepUntil(
      [&] {
        singleFrame();
        SyncReplicationHost(*client);
        SyncReplicationHost(*second);
      },
      [&] { return second->PeerCount() == 0 && createdOnSingle == 1; }));
  EXPECT_EQ(single->PeerCount(), 1);
  // The second has sent all it ever will. Loopback hands datagrams over in the
  // order they were sent, so the host has read all of them once it reads a
  // change the first joiner sends now.
  ReplicatedObjectPutInt(*clientObject, 7, 1);
  ASSERT_TRUE(netkit::StepUntil(
      [&] {
        singleFrame();
        SyncReplicationHost(*client);
      },
      [&] { return !ReplicatedObjectsByState(*single, ObjectModified).empty(); }));
  EXPECT_EQ(createdOnSingle, 1);
}

TEST_F(NetHostTest, SlotsOutsideTheObjectAreNeitherWrittenNorRead) {
  ReplicatedObjectPutInt(*serverObject, 32, 1);
  ReplicatedObjectPutInt(*serverObject, -1, 1);
  ReplicatedObjectPutText(*serverObject, 40, u"x");
  EXPECT_EQ(ReplicatedObjectFetchInt(*serverObject, 32), 0);
  EXPECT_EQ(ReplicatedObjectFetchText(*serverObject, -1), u"");
  // Long texts are cut so that a whole object always fits one message.
  ReplicatedObjectPutText(*serverObject, 3, String(70000, u'a'));
  EXPECT_EQ(ReplicatedObjectFetchText(*serverObject, 3).size(), kMaxTextBytes);
}

}  // namespace

namespace {

// The receive path without a wire, as the packet harness drives it.
TEST(FakePeerTest, ItsPacketsReachTheListsAsAPeersDoAndItsObjectsLeaveWithIt) {
  auto host = NewReplicationHost();
  const int a = host->LinkFakePeer(), b = host->LinkFakePeer();
  const auto send = [&](int fake, const ObjectMessage& m) {
    const std::vector<uint8_t> bytes = EncodeObjectMessage(m);
    host->ReceiveFromFakePeer(fake, bytes.data(), bytes.size());
  };
  send(a, {MessageCreate, 7, {{3, {SlotValue::Kind::Int, 33, {}}}}});
  send(b, {MessageCreate, 7, {{3, {SlotValue::Kind::Text, 0, "b's"}}}});
  send(b, {MessageModify, 8, {{3, {SlotValue::Kind::Int, 1, {}}}}});  // never created
  const std::vector<uint8_t> tooLong(kMaxMessageBytes + 1, 0x10);
  host->ReceiveFromFakePeer(a, tooLong.data(), tooLong.size());
  const auto created = ReplicatedObjectsByState(*host, ObjectCreated);
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(ReplicatedObjectFetchInt(*created[0], 3), 33);
  EXPECT_EQ(ReplicatedObjectFetchText(*created[1], 3), u"b's");
  EXPECT_NE(created[0]->PeerId(), created[1]->PeerId());
  EXPECT_EQ(ReplicatedObjectsByState(*host, ObjectModified).size(), 0u);

  SyncReplicationHost(*host);
  host->UnlinkFakePeer(a);
  const std::vector<uint8_t> late = EncodeObjectMessage({MessageCreate, 9, {}});
  host->ReceiveFromFakePeer(a, late.data(), late.size());
  EXPECT_EQ(ReplicatedObjectsByState(*host, ObjectClosed), std::vector<ReplicatedObject*>{created[0]});
  EXPECT_EQ(ReplicatedObjectsByState(*host, ObjectCreated).size(), 0u) << "a peer that left sends nothing";
  EXPECT_EQ(host->PeerCount(), 1);
}

}  // namespace
