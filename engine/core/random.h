#pragma once

#include <cstdint>

namespace engine {

// The one random source; a seed gives the same draws on every platform.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t Bits();
  // From `from` up to but excluding `to`; `from` when they are equal. Reversed bounds count downward.
  static int Range(int from, int to);
  // Both ends included.
  static float Range(float from, float to);
  static float Value() { return Range(0.0f, 1.0f); }
};

}  // namespace engine
