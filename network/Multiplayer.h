// The network controller: the one object through which two copies of the game
// talk. It owns a replication host and this copy's own object of 32 slots; the
// peer's object arrives through the same host and is only read. Everything the
// copies exchange is a slot value (network/SlotProtocol.h holds the slot map).
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Strings.h"
#include "shell/NetworkSettings.h"

namespace platform {
class ReplicationHost;
class ReplicatedObject;
}  // namespace platform

constexpr int NetModeIdle = 0, NetModeHost = 1, NetModeJoin = -1;

// The web server that tells a caller its public address; a setting of the
// controller, so a test can point it at a server of its own.
inline constexpr const char* kAddressServiceHost = "kelvara.example.org";
inline constexpr int kAddressServicePort = 80;
inline constexpr const char* kAddressServicePath = "/scripts/info.asp";

// Status texts for the lobby, first in first out.
class TNetMessageQueue {
 public:
  void Push(const String& text) { queue.push_back(text); }
  // The oldest text, or "" when none is waiting.
  String Pop();

  std::deque<String> queue;
};

class TMultiplayer final : public TNetworkSettings {
 public:
  TMultiplayer();
  ~TMultiplayer();
  TMultiplayer(const TMultiplayer&) = delete;
  TMultiplayer& operator=(const TMultiplayer&) = delete;

  // Listens on `port`; "Listen failed" is queued and the mode falls back to
  // idle when the port cannot be opened.
  void Host();
  // Enters the join mode; Connect then links to the host.
  void BeginJoin();
  // Blocks for up to `timeout` ms. Only acts in the join mode; a failure
  // queues "Connect failed" and falls back to idle.
  void Connect(const String& address);
  // Slots 0..31 of this copy's object; they leave with the next tick.
  void SetSlotInt(int slot, int value);
  void SetSlotText(int slot, const String& text);
  // Once per frame: the tick, the handshake, the peer's slots, the heartbeat,
  // the ping and the time-out.
  void Update();
  // Tells the peer with the quit flag and goes idle; the host is rebuilt with
  // empty slots five updates later. Safe in every mode.
  void Disconnect();
  void ResetState();
  void ClearSlots();

  int ShownPing() const { return shownPing; }
  int Mode() const { return mode; }
  int IsConnected() const { return connected; }
  String NextMessage() { return messages.Pop(); }
  // Looked up on the first call and kept for the rest of the run; "Unknown"
  // when the look-up finds nothing. The first InternetIP blocks for the web
  // request.
  String LocalIP();
  String InternetIP();

  int Port() const override { return port; }
  int Timeout() const override { return timeout; }
  void SetPort(int value) override { port = value; }
  void SetTimeout(int value) override { timeout = value; }

  std::unique_ptr<platform::ReplicationHost> host;
  platform::ReplicatedObject* localObject = nullptr;  // owned by host
  // The peer object being read, and the peer objects modified in the last
  // tick; both owned by host and good only until its next tick.
  platform::ReplicatedObject* remoteObject = nullptr;
  std::vector<platform::ReplicatedObject*> remoteList;
  int port = 8086;
  int timeout = 10000;
  int mode = NetModeIdle;
  int connected = 0;
  int ping = 0;
  int lastHeartbeatChange = 0;
  int remoteHeartbeat = 0;
  int previousRemoteHeartbeat = 0;
  int lastPingShown = 0;
  int shownPing = 0;
  int recreateCountdown = 0;
  TNetMessageQueue messages;
  String localIp;
  String internetIp;
  // The address service asked by InternetIP.
  std::string addressServiceHost = kAddressServiceHost;
  int addressServicePort = kAddressServicePort;
  // The peer whose hello made the connection; once set, objects of any other
  // peer are ignored. 0 = none yet.
  int peerId = 0;

 private:
  void RebuildHost();
  void FinishPendingRebuild();
  void ReadPeerObject(platform::ReplicatedObject& peer);
  void BeatAndWatch();
};

// The network controller of the program, made at start-up.
extern std::unique_ptr<TMultiplayer> gMultiplayer;
