#include "platform/HostAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace platform {

namespace {

std::string OwnHostName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

}  // namespace

std::vector<IPv4> HostIPv4Addresses(const std::string& name) {
  const std::string host = name.empty() ? OwnHostName() : name;
  std::vector<IPv4> found;
  if (host.empty()) return found;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return found;
  for (const addrinfo* a = list; a != nullptr; a = a->ai_next) {
    if (a->ai_family != AF_INET || a->ai_addr == nullptr) continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
    const IPv4 address = ntohl(in->sin_addr.s_addr);
    bool seen = false;
    for (IPv4 f : found) seen = seen || f == address;
    if (!seen) found.push_back(address);
  }
  freeaddrinfo(list);
  return found;
}

std::optional<IPv4> ResolveIPv4(const std::string& name) {
  const std::vector<IPv4> all = HostIPv4Addresses(name);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::string DottedIPv4(IPv4 address) {
  return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
         std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

}  // namespace platform
