/*
 * Checks local time units, elapsed spans and countdown parts against a clock that the harness
 * sets, so no test has to wait.
 */
#include "framework/services/times.h"

#include "framework/managers/storage_manager.h"
#include "tests/support/support.h"

namespace Velora {
namespace {

TEST(Times, CountsWholeUnitsOnTheLocalClock) {
  engine::Harness harness;
  // 171,000 s UTC plus an hour's offset is 174,600 s: 48.5 hours, cut to 48, and just over 2 days.
  // Without the offset it would be 47 hours and 1 day.
  harness.clock.SetUtcSeconds(2 * 86400 - 1800);
  harness.clock.SetUtcOffsetSeconds(3600);
  harness.clock.Advance(0.75);
  EXPECT_EQ(Times::NowMilliseconds(), 174'600'750);
  EXPECT_THAT((std::array{Times::NowSeconds(), Times::NowMinutes(), Times::NowHours(), Times::NowDays()}),
              testing::ElementsAre(174'600, 2910, 48, 2));
}

TEST(Times, ASpanHasElapsedFromItsLastSecondOn) {
  engine::Harness harness;
  const int start = Times::NowSeconds();
  Managers::StorageManager::SetInt("since", start);
  // Each row pairs a span's length in seconds with its check, which must fail one second early and
  // hold at the exact length.
  const std::pair<int, std::function<bool()>> spans[] = {
      {2, [=] { return Times::IsMillisecondsElapsedSince(start * int64_t{1000}, 2000); }},
      {2, [=] { return Times::IsSecondsElapsedSince(start, 2); }},
      {120, [=] { return Times::IsMinutesElapsedSince(start, 2); }},
      {172800, [=] { return Times::IsDaysElapsedSince(start, 2); }},
      {2, [] { return Times::IsSecondsElapsedSince("since", 2); }},
      {120, [] { return Times::IsMinutesElapsedSince("since", 2); }},
      {7200, [] { return Times::IsHoursElapsedSince("since", 2); }},
      {172800, [] { return Times::IsDaysElapsedSince("since", 2); }},
  };
  for (const auto& [seconds, elapsed] : spans) {
    // NowSeconds gave start in local time, so setting it as UTC works only while the offset is
    // zero.
    harness.clock.SetUtcSeconds(start + seconds - 1);
    EXPECT_FALSE(elapsed()) << seconds;
    harness.clock.SetUtcSeconds(start + seconds);
    EXPECT_TRUE(elapsed()) << seconds;
  }
  // A key that was never saved counts as elapsed.
  EXPECT_TRUE(Times::IsDaysElapsedSince("never saved", 365));
}

TEST(Times, SplitsAndDecoratesACountdown) {
  engine::Harness harness;
  const std::pair<int, const char*> countdowns[] = {{3725, "01:02:05"},
                                                    {0, "00:00:00"},
                                                    {9 * 3600 + 600 + 59, "09:10:59"},
                                                    {100 * 3600, "100:00:00"},
                                                    {-3725, "0-1:0-2:0-5"}};
  // The parts are split and padded separately: -3725 gives -1, -2 and -5, each with a 0 put in
  // front, and 100 hours are not cut into days.
  for (const auto& [ahead, text] : countdowns) {
    const int time = Times::NowSeconds() + ahead;
    EXPECT_EQ(Times::Decorate(Times::HoursLeft(time)) + ":" + Times::Decorate(Times::MinutesLeft(time)) +
                  ":" + Times::Decorate(Times::SecondsLeft(time)),
              text);
  }
}

}  // namespace
}  // namespace Velora
