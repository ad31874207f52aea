// The replicated-object layer over ENet. A host listens on a port or connects
// to one; once per frame it is synchronised: its own objects' written slots go
// out, and whatever the peers sent comes in. An object has 32 numbered slots
// of ints or texts; only its owner writes them, every other copy reads them.
// The layer knows nothing of the game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/NetMessage.h"
#include "platform/Strings.h"

namespace platform {

// A listening host admits this many peers unless asked for fewer.
constexpr int kMaxPeers = 32;
// A peer may own this many objects here; the game needs one. Further
// creations are dropped, so no peer can make this copy hold thousands.
constexpr int kMaxObjectsPerPeer = 16;

class ReplicationHost;

class ReplicatedObject {
 public:
  int Id() const { return id_; }
  // The layer's number for the peer that owns a received object; 0 for own objects.
  int PeerId() const { return peerId_; }
  bool IsOwn() const { return peerId_ == 0; }

 private:
  friend class ReplicationHost;
  friend int ReplicatedObjectFetchInt(const ReplicatedObject&, int);
  friend String ReplicatedObjectFetchText(const ReplicatedObject&, int);
  friend void ReplicatedObjectPutInt(ReplicatedObject&, int, int);
  friend void ReplicatedObjectPutText(ReplicatedObject&, int, const String&);
  friend void RetireReplicatedObject(ReplicatedObject&);

  ReplicationHost* host_ = nullptr;
  int id_ = 0;
  int peerId_ = 0;
  bool announced_ = false;
  uint32_t dirty_ = 0;
  SlotValue slots_[kObjectSlots];
};

class ReplicationHost {
 public:
  ReplicationHost();
  ~ReplicationHost();
  ReplicationHost(const ReplicationHost&) = delete;
  ReplicationHost& operator=(const ReplicationHost&) = delete;

  bool Listen(int port, int peerLimit);
  bool Join(const std::string& address, int port, int timeoutMs);
  void Sync();
  void Shutdown();
  ReplicatedObject* NewObject();
  void Retire(ReplicatedObject& object);
  const std::vector<ReplicatedObject*>& ByState(int state) const;
  bool HasEndpoint() const;
  int PeerCount() const;
  // Sends the bytes as they are to every peer; lets tests feed a receiver
  // packets that no copy of the layer would write.
  void SendRaw(const std::vector<uint8_t>& bytes);
  // A peer on no wire, for harnesses of the receive path: it links as a
  // joining peer does, each packet reaches the host as ENet delivers one (no
  // longer than a message, before the decoder), and what the host sends it is
  // lost. Its objects are listed at the next look at the lists, as a real
  // peer's are after the tick that received them.
  int LinkFakePeer();
  void ReceiveFromFakePeer(int fake, const uint8_t* data, std::size_t size);
  void UnlinkFakePeer(int fake);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

std::unique_ptr<ReplicationHost> NewReplicationHost();
void ShutdownReplicationHost(ReplicationHost& host);
// One tick: every own object's slots written since the last tick go out, then
// every waiting event is handled; the lists of the tick are then readable.
void SyncReplicationHost(ReplicationHost& host);
// Listens on the port on any address; 0 when the host already has an
// endpoint or the port cannot be opened. Beyond peerLimit, joiners are refused.
int HostAcceptConnections(ReplicationHost& host, int port, int peerLimit = kMaxPeers);
// Connects to the first IPv4 address of `address`, waiting until the link is
// up (1) or timeoutMs have passed (0).
int HostJoinServer(ReplicationHost& host, const std::string& address, int port, int timeoutMs);
// The peer objects that the last tick created, modified or closed. A closed
// object stays readable until the next tick.
std::vector<ReplicatedObject*> ReplicatedObjectsByState(ReplicationHost& host, int state);
// An own object of 32 empty slots, announced to every peer at the next tick.
ReplicatedObject* NewReplicatedObject(ReplicationHost& host);
// Slots outside 0..31 are ignored (writes) or empty (reads).
void ReplicatedObjectPutInt(ReplicatedObject& object, int slot, int value);
void ReplicatedObjectPutText(ReplicatedObject& object, int slot, const String& text);
int ReplicatedObjectFetchInt(const ReplicatedObject& object, int slot);
String ReplicatedObjectFetchText(const ReplicatedObject& object, int slot);
// Closes an own object (the peers are told) and frees it; the pointer is
// dead afterwards.
void RetireReplicatedObject(ReplicatedObject& object);

}  // namespace platform
