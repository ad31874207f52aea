/*
 * Keeps slot objects in step between linked peers, turning local writes into messages and ENet
 * events into changes of the received copies. Sync drives it once per tick: it empties the state
 * lists, sends the own objects' news, then drains the waiting events through Handle, which refills
 * the lists that ByState shows. Received objects live in a map until they close, then stay for one
 * more tick so that listed pointers remain good. A listening host also passes each message it
 * accepts on to its other peers. Listen or Join must succeed before anything travels.
 */
#include "platform/NetHost.h"

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <utility>

#include "platform/HostAddress.h"
#include "platform/detail/PresentHooks.h"

namespace platform {

namespace {

// Listen and Join both open exactly one channel, so 0 is the one number ENet accepts for a send.
constexpr enet_uint8 kChannel = 0;
// Room for a few messages in flight, not ENet's default of 32 MB.
constexpr std::size_t kMaxWaitingBytes = 8 * kMaxMessageBytes;

// ENet is set up once, on the first host that opens an endpoint.
bool EnsureEnet() {
  // The static is filled on the first call and a failure is remembered too: later calls return
  // false without trying again.
  static const bool ready = [] {
    if (enet_initialize() != 0) return false;
    std::atexit(enet_deinitialize);
    return true;
  }();
  return ready;
}

// No packet beyond one whole message is ever assembled for a peer.
ENetHost* Limited(ENetHost* host) {
  if (host != nullptr) {
    host->maximumPacketSize = kMaxMessageBytes;
    host->maximumWaitingData = kMaxWaitingBytes;
  }
  return host;
}

// ENet takes over the packet once the send succeeds, but on refusal it still belongs to the caller
// and would leak without the destroy. Reliable delivery on one channel keeps the order, so a
// change cannot overtake the creation it builds on.
void Send(ENetPeer* peer, const std::vector<uint8_t>& bytes) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet != nullptr && enet_peer_send(peer, kChannel, packet) != 0) enet_packet_destroy(packet);
}

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

void Erase(std::vector<ReplicatedObject*>& list, const ReplicatedObject* object) {
  list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

}  // namespace

// The state lists hold bare pointers into remote or closedKeep, never into own, so an object must
// leave the lists before its owner there frees it.
struct ReplicationHost::Impl {
  ENetHost* enet = nullptr;
  bool listening = false;
  int peerLimit = kMaxPeers;
  // Starts at 1 because peer id 0 marks an own object. Close does not reset it, so a peer of a
  // later link does not inherit an earlier one's number.
  int nextPeerId = 1;
  int nextObjectId = 1;
  std::vector<ENetPeer*> peers;  // linked peers, in the order they came
  std::vector<std::unique_ptr<ReplicatedObject>> own;
  // Received objects by owning peer and the sender's id, so that no peer can
  // touch another peer's objects.
  std::map<std::pair<int, int>, std::unique_ptr<ReplicatedObject>> remote;
  // Closed received objects, kept readable until the next tick.
  std::vector<std::unique_ptr<ReplicatedObject>> closedKeep;
  std::vector<ReplicatedObject*> lists[4];
  // Peers on no wire: never connected as far as ENet knows, so every send to
  // one is refused and dropped.
  std::vector<std::unique_ptr<ENetPeer>> fakePeers;

  // The data pointer carries the number itself, not an address, so there is nothing to follow or
  // free.
  static int PeerIdOf(const ENetPeer* peer) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(peer->data));
  }

  int NewObjectId() {
    // Skip ids still held by own objects once the 12 bits wrap round.
    for (int tries = 0; tries < kMaxObjectId; ++tries) {
      const int id = nextObjectId;
      // Runs from 1 to kMaxObjectId and back to 1: at the maximum the remainder is 0, and adding 1
      // gives 1. Id 0 is thus never handed out, and the decoder rejects it.
      nextObjectId = nextObjectId % kMaxObjectId + 1;
      const bool taken = std::any_of(own.begin(), own.end(), [id](const auto& o) { return o->Id() == id; });
      if (!taken) return id;
    }
    // Every id is held by a living object; NewObject turns this 0 into a null pointer.
    return 0;
  }

  // Slots never written are left out, so an object with just slots 0 and 5 filled makes a message
  // of two entries.
  static ObjectMessage Creation(const ReplicatedObject& object, const SlotValue* slots) {
    ObjectMessage m{MessageCreate, object.Id(), {}};
    for (int s = 0; s < kObjectSlots; ++s) {
      if (slots[s].kind != SlotValue::Kind::None) m.entries.push_back({s, slots[s]});
    }
    return m;
  }

  void SendToAll(const std::vector<uint8_t>& bytes, const ENetPeer* except = nullptr) {
    for (ENetPeer* p : peers) {
      if (p != except) Send(p, bytes);
    }
  }

  // An object created or changed and then closed in one tick is listed as closed alone. Moving the
  // unique_ptr leaves the object at its address, so the pointer just listed stays good. The erase
  // ends the life of the iterator, which is why looping callers fetch the next one first.
  void CloseRemote(std::map<std::pair<int, int>, std::unique_ptr<ReplicatedObject>>::iterator it) {
    ReplicatedObject* object = it->second.get();
    Erase(lists[ObjectCreated], object);
    Erase(lists[ObjectModified], object);
    lists[ObjectClosed].push_back(object);
    closedKeep.push_back(std::move(it->second));
    remote.erase(it);
  }

  int ObjectsOf(int peerId) const {
    int count = 0;
    for (const auto& [key, object] : remote) count += key.first == peerId ? 1 : 0;
    return count;
  }

  void OnDisconnect(ENetPeer* peer) {
    // A peer turned away at its connect never had objects here.
    if (!Contains(peers, peer)) return;
    const int id = PeerIdOf(peer);
    peers.erase(std::remove(peers.begin(), peers.end(), peer), peers.end());
    for (auto it = remote.begin(); it != remote.end();) {
      auto next = std::next(it);
      if (it->first.first == id) CloseRemote(it);
      it = next;
    }
  }

  // Each case returns early when its message does not fit the known objects, so that only messages
  // that took effect here reach the forwarding at the end.
  void OnReceive(ENetPeer* peer, const ENetPacket& packet) {
    // Anything not one whole message from a linked peer is dropped unread.
    if (!Contains(peers, peer)) return;
    const std::optional<ObjectMessage> message = DecodeObjectMessage(packet.data, packet.dataLength);
    if (!message || message->type == MessageFree) return;
    const std::pair<int, int> key{PeerIdOf(peer), message->objectId};
    auto it = remote.find(key);
    switch (message->type) {
      case MessageCreate: {
        // A second creation under a living id is ignored rather than overwriting the object; a
        // peer at its object limit has to close one first.
        if (it != remote.end() || ObjectsOf(key.first) >= kMaxObjectsPerPeer) return;
        auto object = std::make_unique<ReplicatedObject>();
        Admit(*object, key.first, key.second, *message);
        // The raw pointer is taken before the object moves into the map, since the local
        // unique_ptr is empty afterwards.
        lists[ObjectCreated].push_back(object.get());
        remote.emplace(key, std::move(object));
        break;
      }
      case MessageModify:
        if (it == remote.end()) return;
        Apply(*it->second, *message);
        // Several changes in one tick list the object once. One created in the same tick can stand
        // in both lists.
        if (!Contains(lists[ObjectModified], it->second.get())) lists[ObjectModified].push_back(it->second.get());
        break;
      case MessageClose:
        if (it == remote.end()) return;
        CloseRemote(it);
        break;
      default:
        return;
    }
    // The bytes go out just as they came, and the sender is left out so that it does not get its
    // own object back. A joined host has only the server as a peer and forwards nothing.
    if (listening) SendToAll(std::vector<uint8_t>(packet.data, packet.data + packet.dataLength), peer);
  }

  static void Apply(ReplicatedObject& object, const ObjectMessage& message);
  void Admit(ReplicatedObject& object, int peerId, int id, const ObjectMessage& message);

  void OnConnect(ENetPeer* peer) {
    // With a limit of 2, the third joiner is turned away here. It never enters peers, so later
    // events from it are ignored, and clearing data leaves no old number in a peer record that
    // ENet reuses.
    if (static_cast<int>(peers.size()) >= peerLimit) {
      peer->data = nullptr;
      enet_peer_disconnect_now(peer, 0);
      return;
    }
    peer->data = reinterpret_cast<void*>(static_cast<std::intptr_t>(nextPeerId++));
    peers.push_back(peer);
    // A newcomer learns every own object whole before any change of it.
    for (auto& object : own) AnnounceTo(*object, peer);
  }

  void AnnounceTo(ReplicatedObject& object, ENetPeer* peer);
  void SendOwnChanges(ReplicatedObject& object);

  void Handle(ENetEvent& event) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        OnConnect(event.peer);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        OnDisconnect(event.peer);
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        OnReceive(event.peer, *event.packet);
        // A received packet belongs to the host. OnReceive copies whatever it keeps, so the packet
        // can go as soon as it returns.
        enet_packet_destroy(event.packet);
        break;
      default:
        break;
    }
  }

  // Calling it again does nothing. Own objects survive and are announced anew to whoever links
  // next, while received ones move to the closed list and stay readable until the next Sync.
  void Close() {
    if (enet == nullptr) return;
    for (ENetPeer* p : peers) enet_peer_disconnect_now(p, 0);
    enet_host_flush(enet);
    enet_host_destroy(enet);
    enet = nullptr;
    listening = false;
    // The peer records were part of the ENet host destroyed above, so these pointers are already
    // dead.
    peers.clear();
    for (auto it = remote.begin(); it != remote.end();) {
      auto next = std::next(it);
      CloseRemote(it);
      it = next;
    }
  }
};

// Only the named slots change, and if a slot comes twice the later entry wins. The decoder masks
// slot numbers to 0..31, which keeps the index within the array.
void ReplicationHost::Impl::Apply(ReplicatedObject& object, const ObjectMessage& message) {
  for (const SlotEntry& e : message.entries) object.slots_[e.slot] = e.value;
}

// A peer id other than 0 makes the object read-only for the Put functions. Its host pointer stays
// null, so retiring it has no effect.
void ReplicationHost::Impl::Admit(ReplicatedObject& object, int peerId, int id, const ObjectMessage& message) {
  object.peerId_ = peerId;
  object.id_ = id;
  object.announced_ = true;
  Apply(object, message);
}

// For an object already announced the dirty bits must stay, because the other peers still wait for
// those changes. The newcomer then gets such a slot twice, here and at the next Sync, with no harm
// done.
void ReplicationHost::Impl::AnnounceTo(ReplicatedObject& object, ENetPeer* peer) {
  Send(peer, EncodeObjectMessage(Creation(object, object.slots_)));
  // An object first announced this way carries its written slots already.
  if (!object.announced_) object.dirty_ = 0;
  object.announced_ = true;
}

// The first call sends the whole object, later ones just the dirty slots. With no peers linked the
// object still counts as sent, since OnConnect gives each newcomer the full state anyway.
void ReplicationHost::Impl::SendOwnChanges(ReplicatedObject& object) {
  if (!object.announced_) {
    SendToAll(EncodeObjectMessage(Creation(object, object.slots_)));
    object.announced_ = true;
    object.dirty_ = 0;
    return;
  }
  if (object.dirty_ == 0) return;
  ObjectMessage m{MessageModify, object.Id(), {}};
  for (int s = 0; s < kObjectSlots; ++s) {
    // Bit s stands for slot s: writes to slots 0 and 3 make dirty_ 9 and give two entries. Several
    // writes to one slot between ticks send only the last value.
    if (object.dirty_ & (1u << s)) m.entries.push_back({s, object.slots_[s]});
  }
  object.dirty_ = 0;
  SendToAll(EncodeObjectMessage(m));
}

ReplicationHost::ReplicationHost() : impl_(std::make_unique<Impl>()) {}

ReplicationHost::~ReplicationHost() { impl_->Close(); }

bool ReplicationHost::HasEndpoint() const { return impl_->enet != nullptr; }

int ReplicationHost::PeerCount() const { return static_cast<int>(impl_->peers.size()); }

bool ReplicationHost::Listen(int port, int peerLimit) {
  if (impl_->enet != nullptr || port < 0 || port > 0xFFFF || !EnsureEnet()) return false;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = static_cast<enet_uint16>(port);
  // Opened for kMaxPeers whatever limit was asked for, so that a joiner beyond a smaller limit
  // still reaches OnConnect and is refused there. The two zeros leave the bandwidth unlimited.
  impl_->enet = Limited(enet_host_create(&address, kMaxPeers, 1, 0, 0));
  if (impl_->enet == nullptr) return false;
  impl_->listening = true;
  // A limit of 0 becomes 1, and one of 100 becomes 32.
  impl_->peerLimit = std::clamp(peerLimit, 1, kMaxPeers);
  return true;
}

bool ReplicationHost::Join(const std::string& address, int port, int timeoutMs) {
  if (impl_->enet != nullptr || address.empty() || port < 0 || port > 0xFFFF || !EnsureEnet()) {
    return false;
  }
  const std::optional<IPv4> resolved = ResolveIPv4(address);
  if (!resolved) return false;
  // No address means that nobody can connect to this host; its single peer place is for the
  // server.
  impl_->enet = Limited(enet_host_create(nullptr, 1, 1, 0, 0));
  if (impl_->enet == nullptr) return false;
  ENetAddress target{};
  // ENet expects the address in network byte order, hence the swap; the port stays in host order.
  target.host = htonl(*resolved);
  target.port = static_cast<enet_uint16>(port);
  // This only starts the handshake. The link is up once the service loop below reports the connect
  // event.
  ENetPeer* server = enet_host_connect(impl_->enet, &target, 1, 0);
  if (server == nullptr) {
    impl_->Close();
    return false;
  }
  // The wait is real time whatever clock the game runs on.
  using Clock = std::chrono::steady_clock;
  // A timeout of 0 or less puts the deadline at now, so the loop ends at its first check and the
  // join fails.
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    // A host served in this process between the looks answers at once, so
    // each look only glances at the link.
    const long long look = detail::RunJoinWaitHook() ? 1 : std::min<long long>(left, 50);
    ENetEvent event;
    const int got = enet_host_service(impl_->enet, &event, static_cast<enet_uint32>(look));
    if (got < 0) break;
    if (got == 0) continue;
    if (event.type == ENET_EVENT_TYPE_CONNECT && event.peer == server) {
      // Queues all own objects for the server at once, and the flush sends them without waiting
      // for the next Sync.
      impl_->OnConnect(server);
      enet_host_flush(impl_->enet);
      return true;
    }
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  }
  // The server is not in peers yet, so Close would not deal with it; the reset drops the half-made
  // link before the host is destroyed.
  enet_peer_reset(server);
  impl_->Close();
  return false;
}

void ReplicationHost::Sync() {
  // The lists go first because the closed one points to objects that the next line frees.
  for (auto& list : impl_->lists) list.clear();
  impl_->closedKeep.clear();
  if (impl_->enet == nullptr) {
    // No endpoint, no peers: what was written simply counts as sent.
    for (auto& object : impl_->own) {
      object->announced_ = true;
      object->dirty_ = 0;
    }
    return;
  }
  // Sending comes before the events, so every own object is announced and has no dirty slots when
  // a newcomer gets its copies.
  for (auto& object : impl_->own) impl_->SendOwnChanges(*object);
  ENetEvent event;
  while (impl_->enet != nullptr && enet_host_service(impl_->enet, &event, 0) > 0) impl_->Handle(event);
  // Pushes out what the events queued, such as forwarded messages and announcements to newcomers,
  // which would otherwise sit until the next tick.
  if (impl_->enet != nullptr) enet_host_flush(impl_->enet);
}

void ReplicationHost::Shutdown() { impl_->Close(); }

ReplicatedObject* ReplicationHost::NewObject() {
  const int id = impl_->NewObjectId();
  if (id == 0) return nullptr;
  auto object = std::make_unique<ReplicatedObject>();
  object->host_ = this;
  object->id_ = id;
  // The vector owns the object through a pointer, so the address handed out stays the same while
  // the vector grows or others are retired.
  impl_->own.push_back(std::move(object));
  return impl_->own.back().get();
}

void ReplicationHost::Retire(ReplicatedObject& object) {
  auto& own = impl_->own;
  auto it = std::find_if(own.begin(), own.end(), [&](const auto& o) { return o.get() == &object; });
  // Received objects and those of another host are not found here and stay untouched.
  if (it == own.end()) return;
  // A never announced object is unknown to the peers and needs no closing message.
  if (object.announced_ && impl_->enet != nullptr) {
    impl_->SendToAll(EncodeObjectMessage(ObjectMessage{MessageClose, object.Id(), {}}));
    enet_host_flush(impl_->enet);
  }
  own.erase(it);
}

// The reference shows the living list, which the next Sync empties and refills;
// ReplicatedObjectsByState hands out a copy instead.
const std::vector<ReplicatedObject*>& ReplicationHost::ByState(int state) const {
  static const std::vector<ReplicatedObject*> kNone;
  return state >= ObjectCreated && state <= ObjectClosed ? impl_->lists[state] : kNone;
}

void ReplicationHost::SendRaw(const std::vector<uint8_t>& bytes) {
  if (impl_->enet == nullptr) return;
  impl_->SendToAll(bytes);
  enet_host_flush(impl_->enet);
}

int ReplicationHost::LinkFakePeer() {
  // make_unique zeroes the record, and zero is ENet's disconnected state.
  impl_->fakePeers.push_back(std::make_unique<ENetPeer>());
  ENetEvent event{};
  event.type = ENET_EVENT_TYPE_CONNECT;
  event.peer = impl_->fakePeers.back().get();
  impl_->Handle(event);
  // Entries are never removed, so an index stays valid even after its peer or another is unlinked.
  return static_cast<int>(impl_->fakePeers.size()) - 1;
}

void ReplicationHost::ReceiveFromFakePeer(int fake, const uint8_t* data, std::size_t size) {
  // ENet assembles no packet beyond the host's limit.
  if (fake < 0 || fake >= static_cast<int>(impl_->fakePeers.size()) || size > kMaxMessageBytes) return;
  ENetEvent event{};
  event.type = ENET_EVENT_TYPE_RECEIVE;
  event.peer = impl_->fakePeers[static_cast<std::size_t>(fake)].get();
  // ENet copies the bytes, so the caller keeps its buffer; Handle destroys the packet as it does a
  // real one.
  event.packet = enet_packet_create(data, size, ENET_PACKET_FLAG_RELIABLE);
  if (event.packet != nullptr) impl_->Handle(event);
}

void ReplicationHost::UnlinkFakePeer(int fake) {
  if (fake < 0 || fake >= static_cast<int>(impl_->fakePeers.size())) return;
  ENetEvent event{};
  event.type = ENET_EVENT_TYPE_DISCONNECT;
  event.peer = impl_->fakePeers[static_cast<std::size_t>(fake)].get();
  impl_->Handle(event);
}

std::unique_ptr<ReplicationHost> NewReplicationHost() { return std::make_unique<ReplicationHost>(); }

void ShutdownReplicationHost(ReplicationHost& host) { host.Shutdown(); }

void SyncReplicationHost(ReplicationHost& host) { host.Sync(); }

int HostAcceptConnections(ReplicationHost& host, int port, int peerLimit) {
  return host.Listen(port, peerLimit) ? 1 : 0;
}

int HostJoinServer(ReplicationHost& host, const std::string& address, int port, int timeoutMs) {
  return host.Join(address, port, timeoutMs) ? 1 : 0;
}

std::vector<ReplicatedObject*> ReplicatedObjectsByState(ReplicationHost& host, int state) {
  return host.ByState(state);
}

ReplicatedObject* NewReplicatedObject(ReplicationHost& host) { return host.NewObject(); }

void ReplicatedObjectPutInt(ReplicatedObject& object, int slot, int value) {
  if (slot < 0 || slot >= kObjectSlots || !object.IsOwn()) return;
  object.slots_[slot] = SlotValue{SlotValue::Kind::Int, value, {}};
  // The slot is marked even when the value is the same as before, so it is sent again.
  object.dirty_ |= 1u << slot;
}

void ReplicatedObjectPutText(ReplicatedObject& object, int slot, const String& text) {
  if (slot < 0 || slot >= kObjectSlots || !object.IsOwn()) return;
  std::string bytes = ToLatin1(text);
  // Cut after the conversion, because the limit counts the bytes that travel.
  if (bytes.size() > kMaxTextBytes) bytes.resize(kMaxTextBytes);
  object.slots_[slot] = SlotValue{SlotValue::Kind::Text, 0, std::move(bytes)};
  object.dirty_ |= 1u << slot;
}

int ReplicatedObjectFetchInt(const ReplicatedObject& object, int slot) {
  if (slot < 0 || slot >= kObjectSlots) return 0;
  const SlotValue& v = object.slots_[slot];
  // Kinds are not converted: a slot holding the text "5" reads as 0 here, and an int slot reads as
  // an empty text.
  return v.kind == SlotValue::Kind::Int ? v.number : 0;
}

String ReplicatedObjectFetchText(const ReplicatedObject& object, int slot) {
  if (slot < 0 || slot >= kObjectSlots) return {};
  const SlotValue& v = object.slots_[slot];
  return v.kind == SlotValue::Kind::Text ? FromLatin1(v.text) : String();
}

void RetireReplicatedObject(ReplicatedObject& object) {
  if (object.host_ != nullptr) object.host_->Retire(object);
}

}  // namespace platform
