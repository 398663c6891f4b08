/*
 * Reads the device's local clock and answers how much time has passed since a moment or is left
 * until one. The elapsed checks in larger units convert their span to seconds and end in the same
 * comparison; those taking a key first fetch the moment from storage.
 */
#include "framework/services/times.h"

#include "engine/core/clock.h"
#include "framework/managers/storage_manager.h"

namespace Velora {
namespace {

using Managers::StorageManager;

// Divides before narrowing to int and drops the remainder: 7199 seconds is 1 hour, 7200 is 2.
int NowIn(int secondsPerUnit) {
  return static_cast<int>(engine::Clock::Get().LocalSeconds() / secondsPerUnit);
}

int SecondsUntil(int time) { return engine::WrapSub(time, Times::NowSeconds()); }

}  // namespace

int64_t Times::NowMilliseconds() { return engine::Clock::Get().LocalMilliseconds(); }
int Times::NowSeconds() { return NowIn(Seconds(1)); }
int Times::NowMinutes() { return NowIn(Minutes(1)); }
int Times::NowHours() { return NowIn(Hours(1)); }
int Times::NowDays() { return NowIn(Days(1)); }

bool Times::IsMillisecondsElapsedSince(int64_t time, int64_t count) {
  // The limit is inclusive: exactly `count` milliseconds counts as elapsed.
  return NowMilliseconds() - time >= count;
}
bool Times::IsSecondsElapsedSince(int time, int count) {
  return engine::WrapSub(NowSeconds(), time) >= count;
}
bool Times::IsMinutesElapsedSince(int time, int count) { return IsSecondsElapsedSince(time, Minutes(count)); }
bool Times::IsDaysElapsedSince(int time, int count) { return IsSecondsElapsedSince(time, Days(count)); }

bool Times::IsSecondsElapsedSince(std::string_view key, int count) {
  // The stored value must be a moment in seconds, as NowSeconds gives it, for the minute, hour and
  // day forms too; only `count` changes unit.
  return IsSecondsElapsedSince(StorageManager::GetInt(key), count);
}
bool Times::IsMinutesElapsedSince(std::string_view key, int count) {
  return IsSecondsElapsedSince(key, Minutes(count));
}
bool Times::IsHoursElapsedSince(std::string_view key, int count) {
  return IsSecondsElapsedSince(key, Hours(count));
}
bool Times::IsDaysElapsedSince(std::string_view key, int count) {
  return IsSecondsElapsedSince(key, Days(count));
}

// With 3725 seconds to go the three give 1, 2 and 5. Hours do not roll over into days: 90000
// seconds gives 25.
int Times::HoursLeft(int time) { return SecondsUntil(time) / Hours(1); }
int Times::MinutesLeft(int time) { return SecondsUntil(time) % Hours(1) / Minutes(1); }
int Times::SecondsLeft(int time) { return SecondsUntil(time) % Minutes(1); }

std::string Times::Decorate(int value) {
  std::string text = std::to_string(value);
  return value > 9 ? text : '0' + text;
}

}  // namespace Velora
