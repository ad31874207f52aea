#include "platform/HttpGet.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <chrono>

#include "platform/HostAddress.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

class Socket {
 public:
  Socket() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {}
  ~Socket() {
    if (fd_ >= 0) close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

bool WaitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int got = poll(&p, 1, MsLeft(deadline));
    if (got > 0) return true;
    if (got == 0 || errno != EINTR) return false;
  }
}

bool ConnectBefore(int fd, IPv4 address, int port, Clock::time_point deadline) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(address);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return true;
  if (errno != EINPROGRESS || !WaitFor(fd, POLLOUT, deadline)) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool SendAll(int fd, const std::string& bytes, Clock::time_point deadline) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    if (!WaitFor(fd, POLLOUT, deadline)) return false;
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (n > 0) sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads until the server closes, the bound is reached or the time is up.
std::string ReceiveBounded(int fd, std::size_t maxBytes, Clock::time_point deadline) {
  std::string reply;
  char buffer[4096];
  while (reply.size() < maxBytes && WaitFor(fd, POLLIN, deadline)) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - reply.size());
    const ssize_t n = recv(fd, buffer, want, 0);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      break;
    }
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  return reply;
}

std::optional<std::string> BodyOf(const std::string& reply) {
  std::size_t end = reply.find("\r\n\r\n");
  if (end != std::string::npos) return reply.substr(end + 4);
  end = reply.find("\n\n");
  if (end != std::string::npos) return reply.substr(end + 2);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> HttpGet(const HttpRequest& request) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(request.timeoutMs, 0));
  if (request.host.empty() || request.port <= 0 || request.port > 0xFFFF) return std::nullopt;
  const std::optional<IPv4> address = ResolveIPv4(request.host);
  if (!address) return std::nullopt;
  Socket socket;
  if (socket.fd() < 0 || fcntl(socket.fd(), F_SETFL, O_NONBLOCK) != 0) return std::nullopt;
  if (!ConnectBefore(socket.fd(), *address, request.port, deadline)) return std::nullopt;
  const std::string get = "GET " + request.path + " HTTP/1.0\r\nHost: " + request.host + "\r\n\r\n";
  if (!SendAll(socket.fd(), get, deadline)) return std::nullopt;
  return BodyOf(ReceiveBounded(socket.fd(), request.maxReplyBytes, deadline));
}

}  // namespace platform
