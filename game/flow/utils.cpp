/*
 * Small helpers for percentage draws, ordinal suffixes and stepped random numbers.
 */
#include "game/flow/utils.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/random.h"

namespace Velora::Application {

bool Utils::Probably(float value) { return value >= static_cast<float>(engine::Random::Range(1, 100)); }

int Utils::Chance(float value) { return Probably(value) ? 1 : -1; }

std::string Utils::Position(float value) {
  // A tens digit of 1 takes "th" whatever the units: 11, 12, 13 and also 112.
  if (std::fmod(std::floor(value / 10), 10.0f) == 1) return "th";
  const float units = std::fmod(value, 10.0f);
  if (units == 1) return "st";
  if (units == 2) return "nd";
  return units == 3 ? "rd" : "th";
}

int Utils::Random(int min, int max, int step) {
  if (step == 0) throw std::invalid_argument("Utils::Random: the step must not be 0");
  // Integer division drops remainders: (10, 35, 10) draws 1 or 2 and returns 10 or 20.
  return step * engine::Random::Range(min / step, max / step);
}

}  // namespace Velora::Application
