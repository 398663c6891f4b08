/*
 * Hands every reader the same clock: the injected one while there is one, else the system's. Its
 * monotonic time and its date come from separate standard clocks, so setting the date leaves the
 * former alone.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/immortal.h"

namespace engine {
namespace {

template <class StdClock>
int64_t Microseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(StdClock::now().time_since_epoch()).count();
}

class SystemClock : public Clock {
 public:
  int64_t MonotonicMicroseconds() const override { return Microseconds<std::chrono::steady_clock>(); }
  int64_t UtcMicroseconds() const override { return Microseconds<std::chrono::system_clock>(); }
  int UtcOffsetSeconds() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Looked up at each call, so the offset follows daylight saving.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
  }
};

Clock* injected = nullptr;

}  // namespace

Clock& Clock::Get() { return injected ? *injected : Immortal<SystemClock>(); }

void Clock::Set(Clock* clock) { injected = clock; }

void ManualClock::Advance(double seconds) {
  // Rounded once for both, so they advance equally.
  const int64_t microseconds = std::llround(seconds * 1e6);
  monotonic_ += microseconds;
  utc_ += microseconds;
}

}  // namespace engine
