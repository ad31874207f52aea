// A one-page web server on loopback for the address look-up: it takes one
// request, keeps it for the test, and answers with a fixed reply; a silent
// one then holds the line open without closing it. Every wait is bounded, so
// a test that goes wrong still ends.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace netkit {

class HttpStub {
 public:
  explicit HttpStub(std::string reply, bool silent = false) : reply_(std::move(reply)), silent_(silent) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = 0;  // the system picks a free port
    socklen_t size = sizeof at;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && listen(listener_, 4) == 0 &&
        getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) == 0) {
      port_ = ntohs(at.sin_port);
    }
    thread_ = std::thread([this] { Serve(); });
  }
  ~HttpStub() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  HttpStub(const HttpStub&) = delete;
  HttpStub& operator=(const HttpStub&) = delete;

  int Port() const { return port_; }
  int Requests() const { return requests_; }
  // The first request as it arrived; read it once Requests() has counted it.
  std::string Request() const { return request_; }

 private:
  bool Ready(int fd, int ms) const {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
  }
  void Serve() {
    for (int waited = 0; waited < 5000 && !stop_; waited += 20) {
      if (!Ready(listener_, 20)) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos && Ready(client, 2000)) {
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      if (requests_ == 0) request_ = request;
      ++requests_;
      send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
      // A silent server holds the line open without another word.
      while (silent_ && !stop_) Ready(listener_, 20);
      close(client);
    }
  }

  std::string reply_;
  bool silent_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::string request_;
  std::thread thread_;
};

}  // namespace netkit
