// The script's hooks inside the platform. The display's Present runs the frame
// hook before anything else: it advances the manual clock by the scripted frame
// step and calls the test's per-frame hook.
#pragma once
#include <string_view>

#include "platform/Strings.h"

namespace platform::detail {

void RunPresentHooks();

// A scripted run's stand-in for the desktop's handler: true when the script took
// the target, with its answer in `opened`.
bool ScriptedOpen(std::string_view target, bool& opened);

void RunTextHook(const String& text, float x, float y);
// A scripted run's turn for a host in the same process while a join waits;
// false when no script serves one.
bool RunJoinWaitHook();

}  // namespace platform::detail
