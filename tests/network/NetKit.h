// Two ends of a link in one process, on loopback: a port found free at test
// time, a join that blocks while the other end is served between its looks,
// and stepping both ends frame by frame until something has arrived.
#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <thread>

#include "platform/Headless.h"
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

// A loopback UDP port held open for the test's length that never answers:
// a connect to it can only time out, whatever else runs on the machine.
class SilentPort {
 public:
  SilentPort() : fd_(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) == 0) {
      port_ = ntohs(at.sin_port);
    }
  }
  ~SilentPort() {
    if (fd_ >= 0) close(fd_);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  int Port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

inline int ListenOnFreePort(platform::ReplicationHost& host, int peerLimit = platform::kMaxPeers) {
  return FirstFreePort([&](int port) { return platform::HostAcceptConnections(host, port, peerLimit) == 1; });
}

// Runs `blocking`, a join, with `serve` called between the join's looks at
// the link, on this thread, as the other machine would keep running its frames
// during our wait. `serve` is one whole frame of the served end: whatever its
// ticks bring in is read there, so nothing the joiner sends falls between them.
template <typename Blocking>
auto WhileServing(std::function<void()> serve, Blocking blocking) {
  struct Served {
    explicit Served(std::function<void()> frame) { platform::script::OnJoinWait(std::move(frame)); }
    ~Served() { platform::script::OnJoinWait({}); }
  } served(std::move(serve));
  return blocking();
}

// Joins `client` to the host listening on `port`, with `serve` run as in
// WhileServing: it ticks that host and reads the tick.
inline int JoinServed(platform::ReplicationHost& client, int port, std::function<void()> serve,
                      int timeoutMs = 3000) {
  return WhileServing(std::move(serve),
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
