// This machine's addresses and IPv4 name look-up.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An IPv4 address with its top byte first, as in 127.0.0.1 = 0x7F000001.
using IPv4 = uint32_t;

// Every IPv4 address of the named host, in the resolver's order; the empty
// name asks for this machine's own host name.
std::vector<IPv4> HostIPv4Addresses(const std::string& name);
// The first of them, if any.
std::optional<IPv4> ResolveIPv4(const std::string& name);
// "127.0.0.1": the four bytes in decimal, top byte first.
std::string DottedIPv4(IPv4 address);

// While a table is set, names are looked up in it instead of by the system's
// resolver, here and by HttpGet alike, and a name it lacks does not resolve;
// addresses written as numbers need no look-up either way. Tests set one, so
// that none of them waits on a name server or sends it anything. The game
// never does: it asks the system's resolver.
using NameTable = std::map<std::string, std::vector<IPv4>>;
void UseNameTable(std::optional<NameTable> table);

}  // namespace platform
