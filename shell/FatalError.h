// The one way the program stops on an unusable installation: a notice, then
// the process ends with exit code -1 and nothing is saved.
#pragma once
#include <string_view>

[[noreturn]] void FatalError(std::string_view message);
