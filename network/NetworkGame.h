// What sets a network game apart on its screens: the lost-link and
// leave-confirmation panels (TGame::RunNetworkPanels, TGame::ConfirmLeave) and
// the way on from the result screen.
#pragma once

class TGame;

inline constexpr const char16_t* kLeaveConfirmText =
    u"Network games can not be saved.\\n\\nDo you really want to end this game?";
inline constexpr const char16_t* kLostLinkText = u"Opponent disconnected.\\n\\nGame has ended.";

// "Play Again" (both copies back to the lobby), "Main Menu", and the chat
// while the link stands.
void DrawNetworkResult(TGame& game);
