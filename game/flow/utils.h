#pragma once

#include <string>

namespace Velora::Application {

class Utils {
 public:
  Utils() = delete;

  // `value` is a percentage, compared with a draw from 1 to 99.
  static bool Probably(float value = 50);
  // 1 with that percentage, else -1.
  static int Chance(float value);
  // The ordinal suffix of a place: "st", "nd", "rd" or "th".
  static std::string Position(float value);
  // `step` times a draw from min / step up to but excluding max / step. `step` must not be 0.
  static int Random(int min, int max, int step);
};

}  // namespace Velora::Application
