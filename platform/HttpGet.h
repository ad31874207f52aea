// A small HTTP/1.0 GET with a hard time-out and a bounded reply.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

struct HttpRequest {
  std::string host;
  int port = 80;
  std::string path = "/";
  // The whole exchange, from the name look-up to the last byte read.
  int timeoutMs = 5000;
  // A longer reply is cut here; the rest is never read.
  std::size_t maxReplyBytes = 16384;
};

// The body of the reply (the status line and headers skipped), or nothing
// when the host does not resolve, refuses, falls silent past the time-out, or
// sends no end of headers within the bound.
std::optional<std::string> HttpGet(const HttpRequest& request);

}  // namespace platform
