#include "platform/Clock.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <utility>

namespace platform {

namespace {

bool gManual = false;
uint32_t gManualMs = 0;

// xoshiro128**: four words of state, a handful of shifts per number, and the
// same sequence for the same seed on every machine, which the tests rely on.
uint32_t gState[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t NextRandom() {
  const uint32_t result = Rotl(gState[1] * 5, 7) * 9;
  const uint32_t t = gState[1] << 9;
  gState[2] ^= gState[0];
  gState[3] ^= gState[1];
  gState[1] ^= gState[2];
  gState[0] ^= gState[3];
  gState[2] ^= t;
  gState[3] = Rotl(gState[3], 11);
  return result;
}

// SplitMix32 spreads one seed word over the whole state, so that nearby seeds
// (consecutive clock values) still give unrelated sequences.
uint32_t SplitMix(uint32_t& x) {
  uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

int Millisecs() { return static_cast<int>(gManual ? gManualMs : SDL_GetTicks()); }

void Delay(int ms) {
  if (ms <= 0) return;
  if (gManual) {
    AdvanceClock(ms);
  } else {
    SDL_Delay(static_cast<Uint32>(ms));
  }
}

void UseManualClock(bool on, int startMs) {
  gManual = on;
  gManualMs = static_cast<uint32_t>(startMs);
}

bool ManualClockActive() { return gManual; }

void AdvanceClock(int ms) { gManualMs += static_cast<uint32_t>(ms); }

int64_t CalendarMillisecs() {
  if (gManual) return gManualMs;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

uint32_t StartSeed() {
  if (gManual) return gManualMs;
  // Either alone would do on Linux; the clock covers a random source that is
  // only a fixed sequence, as some C++ libraries ship it.
  const uint64_t ms = static_cast<uint64_t>(CalendarMillisecs());
  return std::random_device{}() ^ static_cast<uint32_t>(ms) ^ static_cast<uint32_t>(ms >> 32);
}

void SeedRandom(uint32_t seed) {
  uint32_t x = seed;
  for (uint32_t& word : gState) word = SplitMix(x);
  // The all-zero state would only ever produce zeros.
  if ((gState[0] | gState[1] | gState[2] | gState[3]) == 0) gState[0] = 1;
}

float RandomFloat() {
  // 24 bits fit a float's mantissa exactly, so the result never rounds up to 1.
  return static_cast<float>(NextRandom() >> 8) * (1.0f / 16777216.0f);
}

int RandomInt(int low, int high) {
  if (high < low) std::swap(low, high);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
  if (span > 0xFFFFFFFFull) return static_cast<int>(NextRandom());
  // Rejecting the short top slice keeps every value equally likely.
  const uint32_t range = static_cast<uint32_t>(span);
  const uint32_t limit = static_cast<uint32_t>(0x100000000ull - 0x100000000ull % range);
  uint32_t r;
  do {
    r = NextRandom();
  } while (limit != 0 && r >= limit);
  return static_cast<int>(static_cast<int64_t>(low) + r % range);
}

}  // namespace platform
