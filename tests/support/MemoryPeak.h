// What a step of a test costs at its peak, measured, not worked out: SDL's and
// SDL_mixer's own allocations counted through SDL's memory functions, and the
// process's resident high-water mark.
#pragma once

namespace harness {

// From here on every allocation SDL makes is counted. The counting wraps the
// C library's allocator, so blocks SDL made before are still freed rightly.
void CountSdlAllocations();

// Both peaks are reset when the meter is made.
class PeakMeter {
 public:
  PeakMeter();
  // The most SDL held at once above what it held when the meter was made.
  long long SdlPeakBytes() const;
  // The resident high-water mark above the resident size when the meter was made.
  long long ResidentRiseBytes() const;

 private:
  long long sdlStart_;
  long long residentStartKb_;
};

}  // namespace harness
