// The tests' main: every test program runs headless, whatever the shell it is
// started from has set, and looks names up in a table of its own: no test
// depends on a name server or sends anything beyond this machine.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/HostAddress.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVARA_LEAK_CHECK 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define KELVARA_LEAK_CHECK 1
#endif

#ifdef KELVARA_LEAK_CHECK
#include <dlfcn.h>

// SDL unloads Mesa's display driver when a display closes, and the leak check
// at the end then sees the driver's own allocations from an unknown module.
// Kept loaded, they carry the driver's name, by which fuzz/lsan.supp passes
// over them and them only.
void KeepTheDisplayDriverLoaded() {
  for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0",
                              "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  }
}
#else
void KeepTheDisplayDriverLoaded() {}
#endif

int main(int argc, char** argv) {
  // The software GL driver starts a drawing thread per core in every process
  // that draws, and ctest runs a test process per core: with two each, the
  // suite's cost no longer grows with the machine. A value set in the shell
  // stays, for whoever wants to try another.
  setenv("LP_NUM_THREADS", "2", 0);
  KeepTheDisplayDriverLoaded();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  platform::UseNameTable(platform::NameTable{});
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
