#include "engine/core/random.h"

#include <random>

#include "engine/core/immortal.h"

namespace engine {
namespace {

// The generator's sequence is fixed by the standard; its distributions are not, so they are written here.
struct Source {
  std::mt19937_64 generator{std::random_device{}()};
};

}  // namespace

void Random::Seed(uint64_t seed) { Immortal<Source>().generator.seed(seed); }

uint64_t Random::Bits() { return Immortal<Source>().generator(); }

int Random::Range(int from, int to) {
  const int64_t span = int64_t{to} - from;
  if (span == 0) return from;
  const auto step = static_cast<int64_t>(Bits() % static_cast<uint64_t>(span > 0 ? span : -span));
  return static_cast<int>(span > 0 ? from + step : from - step);
}

float Random::Range(float from, float to) {
  constexpr double kLargest = (1 << 24) - 1;
  return static_cast<float>(from + (double{to} - from) * (static_cast<double>(Bits() >> 40) / kLargest));
}

}  // namespace engine
