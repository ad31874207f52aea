#include "shell/FatalError.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Graphics.h"
#include "shell/Constants.h"

[[noreturn]] void FatalError(std::string_view message) {
  std::fflush(stdout);
  platform::ShowNotice(kProgramTitle, message);
  std::fflush(stderr);
  // Nothing is saved and nothing is torn down: the settings and records stay as they were.
  std::_Exit(-1);
}
