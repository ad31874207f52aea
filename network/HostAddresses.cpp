// The addresses the lobby shows: this machine's, and the public one as the
// address service on the internet sees it. Each is looked up once per run.
#include <string>

#include "network/Multiplayer.h"
#include "platform/HostAddress.h"
#include "platform/HttpGet.h"

namespace {

constexpr int kLookupTimeoutMs = 5000;
constexpr std::size_t kLookupReplyBytes = 16384;

// The page's lines joined with nothing between them; CR is dropped.
std::string JoinLines(const std::string& body) {
  std::string joined;
  joined.reserve(body.size());
  for (char c : body) {
    if (c != '\r' && c != '\n') joined += c;
  }
  return joined;
}

// The text between the first opening tag and the first closing tag, when
// the closing tag comes after the opening one and encloses something.
std::string TaggedAddress(const std::string& page) {
  static const std::string kOpen = "<IP_ADDRESS>", kClose = "</IP_ADDRESS>";
  const std::size_t open = page.find(kOpen);
  if (open == std::string::npos) return {};
  const std::size_t start = open + kOpen.size();
  const std::size_t close = page.find(kClose);
  if (close == std::string::npos || close <= start) return {};
  return page.substr(start, close - start);
}

// The page comes from outside: only something that reads as an IPv4 or IPv6
// address is shown on the lobby.
bool LooksLikeAddress(const std::string& text) {
  constexpr std::size_t kLongestAddress = 45;
  if (text.empty() || text.size() > kLongestAddress) return false;
  for (char c : text) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex && c != '.' && c != ':') return false;
  }
  return true;
}

}  // namespace

String TMultiplayer::LocalIP() {
  if (localIp.empty()) {
    localIp = u"Unknown";
    const auto own = platform::HostIPv4Addresses("");
    if (!own.empty()) localIp = platform::FromLatin1(platform::DottedIPv4(own.front()));
  }
  return localIp;
}

String TMultiplayer::InternetIP() {
  if (internetIp.empty()) {
    internetIp = u"Unknown";
    platform::HttpRequest request;
    request.host = addressServiceHost;
    request.port = addressServicePort;
    request.path = kAddressServicePath;
    request.timeoutMs = kLookupTimeoutMs;
    request.maxReplyBytes = kLookupReplyBytes;
    if (const auto body = platform::HttpGet(request)) {
      const std::string address = TaggedAddress(JoinLines(*body));
      if (LooksLikeAddress(address)) internetIp = platform::FromLatin1(address);
    }
  }
  return internetIp;
}
