/*
 * Keeps a running total of the bytes SDL holds and its highest value, and takes the resident
 * figures from /proc. CountSdlAllocations has to run before a PeakMeter is made for its SDL figure
 * to count anything.
 */
#include "tests/support/MemoryPeak.h"

#include <SDL.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "tests/support/Harness.h"

namespace harness {
namespace {

// The mixer's thread allocates too.
std::atomic<long long> gLive{0};
std::atomic<long long> gPeak{0};

void Count(void* block, int sign) {
  if (!block) return;
  const long long now = gLive.fetch_add(sign * static_cast<long long>(malloc_usable_size(block))) +
                        sign * static_cast<long long>(malloc_usable_size(block));
  // A failed exchange reloads peak, so the loop ends once this value is stored or another thread
  // has stored one at least as high.
  for (long long peak = gPeak.load(); now > peak && !gPeak.compare_exchange_weak(peak, now);) {
  }
}

void* CountedMalloc(size_t size) {
  void* block = std::malloc(size);
  Count(block, +1);
  return block;
}

void* CountedCalloc(size_t count, size_t size) {
  void* block = std::calloc(count, size);
  Count(block, +1);
  return block;
}

void* CountedRealloc(void* old, size_t size) {
  // The size is read before realloc, which may free the old block. If realloc fails, that block
  // still stands and is counted again.
  if (old) Count(old, -1);
  void* block = std::realloc(old, size);
  Count(block ? block : old, +1);
  return block;
}

void CountedFree(void* block) {
  Count(block, -1);
  std::free(block);
}

void ResetResidentPeak() {
  if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
    std::fputs("5", refs);
    std::fclose(refs);
  }
}

}  // namespace

void CountSdlAllocations() {
  static const bool installed =
      SDL_SetMemoryFunctions(CountedMalloc, CountedCalloc, CountedRealloc, CountedFree) == 0;
  (void)installed;
}

PeakMeter::PeakMeter() : sdlStart_(gLive.load()), residentStartKb_(ProcStatusKb("VmRSS:")) {
  // The peak is shared, so a new meter restarts it for an earlier one too.
  gPeak.store(sdlStart_);
  ResetResidentPeak();
}

long long PeakMeter::SdlPeakBytes() const { return gPeak.load() - sdlStart_; }

long long PeakMeter::ResidentRiseBytes() const { return (ProcStatusKb("VmHWM:") - residentStartKb_) * 1024; }

}  // namespace harness
