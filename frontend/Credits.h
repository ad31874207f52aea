// The maker's address and rights notice, shown on the credits screen.
#pragma once
#include <string_view>

inline constexpr std::string_view kWebSiteAddress = "https://kelvara.example.org/";
inline constexpr std::u16string_view kRightsNotice =
    u"\u00A9 The Kelvara team. All rights reserved.";
