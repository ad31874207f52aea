// "data.dat": any file is either refused or read into 40 rows, and the rows
// written back read as the same rows.
#include <cstdint>
#include <span>

#include "fuzz/FuzzKit.h"
#include "platform/Files.h"
#include "shell/System.h"

namespace {

bool SameRows(const TSystem& a, const TSystem& b) {
  for (int s = 1; s <= 4; ++s) {
    for (int r = 1; r <= 10; ++r) {
      const THighScore& x = a.highScores[s][r];
      const THighScore& y = b.highScores[s][r];
      if (x.name != y.name || x.side != y.side || x.opponentType != y.opponentType || x.deck != y.deck ||
          x.seconds != y.seconds || x.score != y.score) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzkit::EnterScratchFolder();
  TSystem read(TSystem::Blank{});
  if (!read.ParseHighScores(std::span<const uint8_t>(data, size))) return 0;
  read.WriteHighScores();
  const auto written = platform::ReadFileBytes("data.dat");
  FUZZ_REQUIRE(written && written->size() == 965);
  TSystem again(TSystem::Blank{});
  FUZZ_REQUIRE(again.ParseHighScores(*written));
  FUZZ_REQUIRE(SameRows(read, again));
  return 0;
}
