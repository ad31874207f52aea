// Two ends of a link in one process, on loopback: a port found free at test
// time, a join that blocks while the other end is served on a helper thread,
// and stepping both ends frame by frame until something has arrived.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>

#include "platform/NetHost.h"

namespace netkit {

inline constexpr const char* kLoopback = "127.0.0.1";
// Generous for loopback; a step that needs more has gone wrong.
inline constexpr int kMaxSteps = 3000;

inline void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

// Tries ports from a start that differs between test processes until `listen`
// takes one; 0 when none does.
inline int FirstFreePort(const std::function<bool(int port)>& listen) {
  const int start = 20000 + static_cast<int>(getpid() % 20000);
  for (int i = 0; i < 400; ++i) {
    const int port = start + i * 7;
    if (listen(port)) return port;
  }
  return 0;
}

inline int ListenOnFreePort(platform::ReplicationHost& host, int peerLimit = platform::kMaxPeers) {
  return FirstFreePort([&](int port) { return platform::HostAcceptConnections(host, port, peerLimit) == 1; });
}

// Runs `blocking` while `serve` is called on another thread, as the other
// machine would keep running its frames during our wait.
template <typename Blocking>
auto WhileServing(const std::function<void()>& serve, Blocking blocking) {
  std::atomic<bool> done{false};
  std::thread server([&] {
    while (!done) {
      serve();
      Pause();
    }
  });
  auto result = blocking();
  done = true;
  server.join();
  return result;
}

inline int JoinServed(platform::ReplicationHost& client, platform::ReplicationHost& server, int port,
                      int timeoutMs = 3000) {
  return WhileServing([&] { platform::SyncReplicationHost(server); },
                      [&] { return platform::HostJoinServer(client, kLoopback, port, timeoutMs); });
}

// Consecutive int slots from `first` on, as a writer fills a block of the map.
inline void PutInts(platform::ReplicatedObject& object, int first, std::initializer_list<int> values) {
  for (int value : values) platform::ReplicatedObjectPutInt(object, first++, value);
}

// Calls `step` (one frame of every end) until `done` holds; false when it never does.
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  for (int i = 0; i < kMaxSteps; ++i) {
    step();
    if (done()) return true;
    Pause();
  }
  return false;
}

}  // namespace netkit
