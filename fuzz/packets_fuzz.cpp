// Packets from peers, as ENet hands them to the replication host: any bytes
// from any peer, in any order with ticks, joins and leaves, leave the host
// holding only what the peers may own. Every object listed as created is
// readable until it is listed as closed, no peer holds more than its share,
// and a peer that leaves takes its objects with it.
#include <cstdint>
#include <map>
#include <set>

#include "fuzz/FuzzKit.h"
#include "platform/NetHost.h"
#include "platform/NetMessage.h"

namespace {

using platform::ReplicatedObject;

constexpr int kPeers = 3;

class Watch {
 public:
  explicit Watch(platform::ReplicationHost& host) : host_(host) {}

  // What the lists of the tick say, checked against what came before.
  void Look() {
    const auto& created = host_.ByState(platform::ObjectCreated);
    const auto& modified = host_.ByState(platform::ObjectModified);
    const auto& closed = host_.ByState(platform::ObjectClosed);
    for (ReplicatedObject* object : created) {
      FUZZ_REQUIRE(!object->IsOwn() && live_.insert(object).second);
      ++owned_[object->PeerId()];
    }
    for (ReplicatedObject* object : modified) FUZZ_REQUIRE(live_.count(object) == 1);
    for (ReplicatedObject* object : closed) {
      // One created and closed within the tick is listed as closed only.
      if (live_.erase(object) == 1) --owned_[object->PeerId()];
      Read(*object);  // still readable until the next tick
    }
    for (ReplicatedObject* object : live_) Read(*object);
    for (const auto& [peer, count] : owned_) FUZZ_REQUIRE(count >= 0 && count <= platform::kMaxObjectsPerPeer);
  }

  // A peer's objects are all closed at the look after it left.
  void Left(int peerId) { gone_.insert(peerId); }
  void CheckLeavers() {
    for (int peer : gone_) FUZZ_REQUIRE(owned_[peer] == 0);
  }

  void Tick() {
    Look();
    host_.Sync();
    CheckLeavers();
  }

 private:
  static void Read(const ReplicatedObject& object) {
    size_t text = 0;
    for (int slot = 0; slot < platform::kObjectSlots; ++slot) {
      platform::ReplicatedObjectFetchInt(object, slot);
      text += platform::ReplicatedObjectFetchText(object, slot).size();
    }
    FUZZ_REQUIRE(text <= platform::kMaxEntryBytes);
  }

  platform::ReplicationHost& host_;
  std::set<ReplicatedObject*> live_;
  std::map<int, int> owned_;
  std::set<int> gone_;
};

// The peer ids the host gives, in the order it links them: one each, from 1.
struct Seats {
  int fake[kPeers];
  int peerId[kPeers];
};

}  // namespace

// Each record: a byte whose value mod 3 names a peer and whose value / 3 mod 4
// says what it does: 0 and 1 send a packet (two bytes of length, little-endian,
// then the packet), 2 ends the tick, 3 leaves, a new peer taking the seat.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto host = platform::NewReplicationHost();
  // A listening host relays what it takes to the other peers.
  if (size > 0 && (data[0] & 0x80) != 0) host->Listen(0, platform::kMaxPeers);
  platform::ReplicatedObject* own = platform::NewReplicatedObject(*host);
  platform::ReplicatedObjectPutInt(*own, 3, 77);
  host->Sync();
  Watch watch(*host);
  Seats seats{};
  int nextPeerId = 1;
  for (int i = 0; i < kPeers; ++i) {
    seats.fake[i] = host->LinkFakePeer();
    seats.peerId[i] = nextPeerId++;
  }
  size_t at = size > 0 ? 1 : 0;
  while (at < size) {
    const int code = data[at++];
    const int seat = code % kPeers;
    switch (code / kPeers % 4) {
      case 0:
      case 1: {
        size_t length = at + 2 <= size ? data[at] | (data[at + 1] << 8) : 0;
        at = at + 2 <= size ? at + 2 : size;
        if (length > size - at) length = size - at;
        host->ReceiveFromFakePeer(seats.fake[seat], data + at, length);
        at += length;
        break;
      }
      case 2:
        watch.Tick();
        break;
      default:
        host->UnlinkFakePeer(seats.fake[seat]);
        watch.Left(seats.peerId[seat]);
        seats.fake[seat] = host->LinkFakePeer();
        seats.peerId[seat] = nextPeerId++;
        break;
    }
  }
  watch.Tick();
  platform::RetireReplicatedObject(*own);
  return 0;
}
