// The table that stands in for the system's resolver while one is set (see
// UseNameTable), as the look-ups of this layer read it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/HostAddress.h"

namespace platform::detail {

bool NameTableInUse();
// The table's addresses for the host (empty when it has none); nothing when
// the system is to be asked: no table is set, or the host is written as
// numbers, which needs no look-up.
std::optional<std::vector<IPv4>> TableAddresses(const std::string& host);

}  // namespace platform::detail
