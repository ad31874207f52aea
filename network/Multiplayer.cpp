#include "network/Multiplayer.h"

#include "network/SlotProtocol.h"
#include "platform/Clock.h"
#include "platform/NetHost.h"

namespace {

// Updates between a disconnect and the rebuilt host: time for the quit flag
// to leave before the link is dropped.
constexpr int kRebuildUpdates = 5;
constexpr int kPingRefreshMs = 1000;
// Only one opponent: a second joiner would see the game's traffic relayed and
// could pass its own object off as the host's on the first joiner.
constexpr int kAdmittedPeers = 1;

}  // namespace

String TNetMessageQueue::Pop() {
  if (queue.empty()) return {};
  String first = std::move(queue.front());
  queue.pop_front();
  return first;
}

std::unique_ptr<TMultiplayer> gMultiplayer;

TMultiplayer::TMultiplayer()
    : host(platform::NewReplicationHost()), localObject(platform::NewReplicatedObject(*host)) {}

TMultiplayer::~TMultiplayer() = default;

// A host or join chosen while a rebuild is still counting down would meet
// the old host's endpoint and fail; the quit flag has left already, so the
// rebuild can happen now.
void TMultiplayer::FinishPendingRebuild() {
  if (recreateCountdown == 0) return;
  recreateCountdown = 0;
  RebuildHost();
}

void TMultiplayer::Host() {
  FinishPendingRebuild();
  mode = NetModeHost;
  ClearSlots();
  if (platform::HostAcceptConnections(*host, port, kAdmittedPeers) == 0) {
    mode = NetModeIdle;
    messages.Push(u"Listen failed");
  }
}

void TMultiplayer::BeginJoin() {
  FinishPendingRebuild();
  mode = NetModeJoin;
  ClearSlots();
}

void TMultiplayer::Connect(const String& address) {
  if (mode != NetModeJoin) return;
  if (platform::HostJoinServer(*host, platform::ToLatin1(address), port, timeout) != 0) {
    SetSlotInt(NetSlotHello, 1);
  } else {
    mode = NetModeIdle;
    messages.Push(u"Connect failed");
  }
}

void TMultiplayer::SetSlotInt(int slot, int value) {
  if (localObject) platform::ReplicatedObjectPutInt(*localObject, slot, value);
}

void TMultiplayer::SetSlotText(int slot, const String& text) {
  if (localObject) platform::ReplicatedObjectPutText(*localObject, slot, text);
}

void TMultiplayer::RebuildHost() {
  if (localObject) platform::RetireReplicatedObject(*localObject);
  platform::ShutdownReplicationHost(*host);
  remoteObject = nullptr;
  remoteList.clear();
  peerId = 0;
  host = platform::NewReplicationHost();
  localObject = platform::NewReplicatedObject(*host);
}

void TMultiplayer::ReadPeerObject(platform::ReplicatedObject& peer) {
  // Once connected, only the object that answered the handshake speaks for the peer.
  if (peerId != 0 && peer.PeerId() != peerId) return;
  remoteObject = &peer;
  if (platform::ReplicatedObjectFetchInt(peer, NetSlotHello) != 0 && connected == 0) {
    SetSlotInt(NetSlotHello, 1);
    connected = 1;
    peerId = peer.PeerId();
  }
  if (platform::ReplicatedObjectFetchInt(peer, NetSlotQuit) != 0) Disconnect();
  ApplyOpponentSlots(peer);
  remoteHeartbeat = platform::ReplicatedObjectFetchInt(peer, NetSlotHeartbeat);
  if (remoteHeartbeat != previousRemoteHeartbeat) {
    previousRemoteHeartbeat = remoteHeartbeat;
    lastHeartbeatChange = platform::Millisecs();
  }
}

void TMultiplayer::BeatAndWatch() {
  const int now = platform::Millisecs();
  SetSlotInt(NetSlotHeartbeat, now);
  if (lastHeartbeatChange > 0) ping = now - lastHeartbeatChange;
  if (now - lastPingShown >= kPingRefreshMs) {
    shownPing = ping;
    lastPingShown = now;
  }
  if (ping > timeout) Disconnect();
}

void TMultiplayer::Update() {
  if (recreateCountdown > 0 && --recreateCountdown == 0) RebuildHost();
  if (mode == NetModeIdle) return;
  platform::SyncReplicationHost(*host);
  remoteList = platform::ReplicatedObjectsByState(*host, platform::ObjectModified);
  for (platform::ReplicatedObject* peer : remoteList) {
    if (peer == nullptr || peer->IsOwn()) continue;
    ReadPeerObject(*peer);
    // The disconnect ticked the host again: the rest of this list is stale.
    if (mode == NetModeIdle) break;
  }
  remoteObject = nullptr;
  if (connected == 1) BeatAndWatch();
}

void TMultiplayer::Disconnect() {
  SetSlotInt(NetSlotQuit, 1);
  platform::SyncReplicationHost(*host);
  ResetState();
  peerId = 0;
  recreateCountdown = kRebuildUpdates;
}

void TMultiplayer::ResetState() {
  mode = NetModeIdle;
  connected = 0;
  ping = 0;
  lastHeartbeatChange = 0;
  shownPing = 0;
}

void TMultiplayer::ClearSlots() {
  for (int slot = 0; slot < platform::kObjectSlots; ++slot) SetSlotInt(slot, 0);
}
