#pragma once

#include <cstdint>

namespace engine {

// Every wall-clock read goes through Clock::Get(), so that tests and headless runs control it.
class Clock {
 public:
  static Clock& Get();
  // Null restores the system clock. The caller keeps the clock alive.
  static void Set(Clock* clock);

  virtual ~Clock() = default;
  // Never goes backwards; the origin is arbitrary.
  virtual int64_t MonotonicMicroseconds() const = 0;
  // Since 1970, UTC. The user may set it back.
  virtual int64_t UtcMicroseconds() const = 0;
  virtual int UtcOffsetSeconds() const = 0;

  // What the local clock reads, counted from 1970.
  int64_t LocalMilliseconds() const { return UtcMicroseconds() / 1000 + int64_t{UtcOffsetSeconds()} * 1000; }
  int64_t LocalSeconds() const { return LocalMilliseconds() / 1000; }
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  int64_t MonotonicMicroseconds() const override { return monotonic_; }
  int64_t UtcMicroseconds() const override { return utc_; }
  int UtcOffsetSeconds() const override { return offset_; }

  void Advance(double seconds);
  // Sets the date, as a user would; monotonic time does not move.
  void SetUtcSeconds(int64_t seconds) { utc_ = seconds * 1'000'000; }
  void SetUtcOffsetSeconds(int seconds) { offset_ = seconds; }

 private:
  int64_t monotonic_ = 0;
  int64_t utc_ = int64_t{1'750'000'000} * 1'000'000;
  int offset_ = 0;
};

}  // namespace engine
