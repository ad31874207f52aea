// Run by the display's Present before anything else: advances the manual clock
// by the scripted frame step and calls the test's per-frame hook.
#pragma once

namespace platform::detail {

void RunPresentHooks();

}  // namespace platform::detail
