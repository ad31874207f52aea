// "options.dat": any file is read without harm, and what the program writes
// back reads as the same settings, so a second write gives the same file.
#include <cstdint>

#include "fuzz/FuzzKit.h"
#include "network/Multiplayer.h"
#include "shell/Globals.h"
#include "shell/System.h"

namespace {

std::string ReadAndWriteBack() {
  TSystem sys(TSystem::Blank{});
  sys.networkSettings = gMultiplayer.get();  // port and time-out live there
  sys.LoadOptions();
  sys.SaveSettings();
  return fuzzkit::ReadFile("options.dat");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzkit::EnterScratchFolder();
  if (!gMultiplayer) gMultiplayer = std::make_unique<TMultiplayer>();
  fuzzkit::WriteFile("options.dat", data, size);
  const std::string first = ReadAndWriteBack();
  const std::string second = ReadAndWriteBack();
  FUZZ_REQUIRE(first == second);
  return 0;
}
