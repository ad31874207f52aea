/*
 * Turns host names into IPv4 addresses in host byte order, from a replaceable name table when one
 * is in use and from the system's resolver otherwise. HostIPv4Addresses does the lookup and
 * ResolveIPv4 takes its first result. The table lies in one static object behind a mutex, which is
 * released before the resolver is called.
 */
#include "platform/HostAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <mutex>

#include "platform/detail/NameTable.h"

namespace platform {

namespace {

struct StandIn {
  std::mutex mutex;
  std::optional<NameTable> table;
};

StandIn& Names() {
  static StandIn names;
  return names;
}

bool IsNumericAddress(const std::string& host) {
  addrinfo hints{};
  // With this flag getaddrinfo only parses the text and makes no name lookup. No family is set, so
  // IPv6 literals count as numeric too.
  hints.ai_flags = AI_NUMERICHOST;
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return false;
  freeaddrinfo(list);
  return true;
}

std::string OwnHostName() {
  std::array<char, 256> name{};
  // The last byte is withheld and stays zero, so a cut-off name is still terminated.
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

}  // namespace

// An empty name stands for this machine. Addresses keep the resolver's order without duplicates,
// and failure gives an empty list.
std::vector<IPv4> HostIPv4Addresses(const std::string& name) {
  const std::string host = name.empty() ? OwnHostName() : name;
  std::vector<IPv4> found;
  if (host.empty()) return found;
  if (auto listed = detail::TableAddresses(host)) return *listed;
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

void UseNameTable(std::optional<NameTable> table) {
  const std::lock_guard<std::mutex> lock(Names().mutex);
  Names().table = std::move(table);
}

namespace detail {

bool NameTableInUse() {
  const std::lock_guard<std::mutex> lock(Names().mutex);
  return Names().table.has_value();
}

std::optional<std::vector<IPv4>> TableAddresses(const std::string& host) {
  std::vector<IPv4> listed;
  {
    const std::lock_guard<std::mutex> lock(Names().mutex);
    if (!Names().table) return std::nullopt;
    const auto it = Names().table->find(host);
    if (it != Names().table->end()) listed = it->second;
  }
  // No value sends the caller on to the resolver, which numeric addresses need even with a table
  // in use. An empty list instead means the table does not know the name, and the lookup ends
  // there.
  if (IsNumericAddress(host)) return std::nullopt;
  return listed;
}

}  // namespace detail

}  // namespace platform
