#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Velora {

// Moments are counted from 1970 on the device's local clock; moments and spans are in seconds unless named
// otherwise.
class Times {
 public:
  static int64_t NowMilliseconds();
  static int NowSeconds();
  static int NowMinutes();
  static int NowHours();
  static int NowDays();

  static constexpr int Milliseconds(int count) { return count; }
  static constexpr int Seconds(int count) { return count; }
  static constexpr int Minutes(int count) { return engine::WrapMul(count, 60); }
  static constexpr int Hours(int count) { return engine::WrapMul(count, 3600); }
  static constexpr int Days(int count) { return engine::WrapMul(count, 86400); }

  static bool IsMillisecondsElapsedSince(int64_t time, int64_t count);
  static bool IsSecondsElapsedSince(int time, int count);
  static bool IsMinutesElapsedSince(int time, int count);
  static bool IsDaysElapsedSince(int time, int count);

  // Since the moment saved under `key`; a missing key counts as 1970.
  static bool IsSecondsElapsedSince(std::string_view key, int count);
  static bool IsMinutesElapsedSince(std::string_view key, int count);
  static bool IsHoursElapsedSince(std::string_view key, int count);
  static bool IsDaysElapsedSince(std::string_view key, int count);

  // The three fields of a countdown to `time`; negative once it has passed.
  static int HoursLeft(int time);
  static int MinutesLeft(int time);
  static int SecondsLeft(int time);

  // Puts a "0" before anything below 10.
  static std::string Decorate(int value);
};

}  // namespace Velora
