// "tips.dat": any file gives tips of more than ten characters, each one line,
// counted by tipCount after an empty element 0.
#include <cstdint>

#include "fuzz/FuzzKit.h"
#include "shell/Globals.h"
#include "shell/System.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzkit::EnterScratchFolder();
  fuzzkit::WriteFile("tips.dat", data, size);
  gTips.clear();
  TSystem sys(TSystem::Blank{});
  sys.ReadTips();
  FUZZ_REQUIRE(sys.tipCount == 0 ? gTips.empty() : static_cast<int>(gTips.size()) == sys.tipCount + 1);
  for (int i = 1; i <= sys.tipCount; ++i) {
    const String& tip = gTips[i];
    FUZZ_REQUIRE(tip.size() > 10 && tip.size() <= size);
    for (char16_t c : tip) FUZZ_REQUIRE(c != u'\n' && c != u'\r' && c != 0 && c < 256);
  }
  return 0;
}
