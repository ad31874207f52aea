// Millisecond clock, sleeping and the random generator. Tests switch the clock
// to manual mode so that nothing depends on wall-clock luck.
#pragma once
#include <cstdint>

namespace platform {

// 32-bit millisecond count that only grows and wraps; differences are taken in
// 32-bit integer arithmetic by the callers.
int Millisecs();
void Delay(int ms);

// Manual clock: Millisecs() returns the manual value; Delay(ms) advances it.
void UseManualClock(bool on, int startMs = 0);
bool ManualClockActive();
void AdvanceClock(int ms);

// Milliseconds of the calendar clock, since 1970: unlike Millisecs(), which
// starts again near 0 at every run, it never repeats from one run to the next.
// Under the manual clock, the manual value.
int64_t CalendarMillisecs();

// A seed of its own for every start: the system's random source mixed with the
// calendar clock. Under the manual clock, the manual value, so that a headless
// run deals the same every time.
uint32_t StartSeed();

void SeedRandom(uint32_t seed);
// Uniform in [0, 1).
float RandomFloat();
// Uniform over the closed range [low, high] (high < low is swapped).
int RandomInt(int low, int high);

}  // namespace platform
