// A small HTTP GET with one time limit over the whole exchange and a bounded
// reply. Proxies come from the environment (http_proxy, no_proxy, ...).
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
  // A longer body is cut here; the rest is never kept.
  std::size_t maxReplyBytes = 16384;
};

// The body of the reply (the status line and headers skipped), or nothing
// when the host does not resolve, refuses, falls silent past the time-out, or
// the reply breaks off before its end.
std::optional<std::string> HttpGet(const HttpRequest& request);

// Whether the time limit holds for the name look-up as well: only when the
// library looks names up on a thread of its own.
bool HttpTimeLimitCoversNameLookUp();

}  // namespace platform
