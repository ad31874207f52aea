// The panels of a network game's screen: the question whether to leave a game
// that cannot be saved (TGame::ConfirmLeave), and the notice of a lost link
// (TGame::RunNetworkPanels).
#pragma once

inline constexpr const char16_t* kLeaveConfirmText =
    u"Network games can not be saved.\\n\\nDo you really want to end this game?";
inline constexpr const char16_t* kLostLinkText = u"Opponent disconnected.\\n\\nGame has ended.";
