/*
 * Lays a repeating week of rewards over the steps kept by RewardsManager, which owns the progress;
 * this class stores just the scene and the day in view. GetRewardType says what a day shows,
 * GetRewardTypeByDay looks inside a box, and GetItemRewardAmount prices the result through
 * GetRewardValue. ReceiveReward pays by the same rules, so the amount shown and the amount paid
 * agree as long as the circle is the same.
 */
#include "game/progression/daily_reward_manager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/events.h"
#include "framework/managers/prefabs_manager.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/ui/daily_reward_scene.h"
#include "game/ui/daily_rewards.h"

namespace Velora::Application::Managers {
namespace {

using engine::WrapAdd;
using engine::WrapMul;
using Rewards::RewardsManager;
using RewardType = DailyRewardManager::RewardType;

constexpr int kDaysInWeek = 7;
constexpr RewardType kWeek[kDaysInWeek] = {RewardType::Coin, RewardType::Gem, RewardType::Box,
                                           RewardType::Coin, RewardType::Gem, RewardType::Box,
                                           RewardType::Bike};
// Both the first amount and the unit that it grows by.
constexpr int kCoins = 500;
constexpr int kGems = 100;
constexpr int kItemSpacing = Entities::DailyRewardGarageController::distanceBetweenItems;

}  // namespace

void DailyRewardManager::StaticInit() {
  Velora::Events::ApplicationLoaded += &OnApplicationLoaded;
  Events::DailyRewardState += &OnDailyRewardState;
}

void DailyRewardManager::OnApplicationLoaded() {
  dailyRewardScene() = &Velora::Managers::PrefabsManager::Instantiate<Entities::DailyRewardScene>();
}

// Each visit starts from today, wherever the strip was left.
void DailyRewardManager::OnDailyRewardState() { page() = GetToday(); }

int DailyRewardManager::GetToday() {
  EnsureInit();
  return std::max(RewardsManager::GetCurrentIndex(), 0);
}

RewardType DailyRewardManager::GetRewardType(int day) {
  EnsureInit();
  // The remainder of a negative day is negative or zero, so it could index before the start of the
  // week.
  if (day < 0) throw std::out_of_range("The day of the week is not correct");
  const RewardType type = kWeek[day % kDaysInWeek];
  // The bikes were all given in the first circle.
  return type == RewardType::Bike && RewardsManager::GetCurrentCircle() != 0 ? RewardType::Coin : type;
}

// Decided by the day alone, so a box holds the same thing each time it is asked about: day 2 gives
// coins, day 5 gems.
RewardType DailyRewardManager::GetRealBoxRewardType(int day) {
  EnsureInit();
  return day % 2 != 0 ? RewardType::Gem : RewardType::Coin;
}

RewardType DailyRewardManager::GetRewardTypeByDay(int day) {
  const RewardType type = GetRewardType(day);
  if (type == RewardType::Box) return GetRealBoxRewardType(day);
  return type == RewardType::Bike ? RewardType{} : type;
}

int DailyRewardManager::GetItemRewardAmount(int day) {
  const RewardType type = GetRewardTypeByDay(day);
  if (type == RewardType::Gem) return GetRewardValue(kGems, kGems, day, type);
  return type == RewardType::Coin ? GetRewardValue(kCoins, kCoins, day, type) : 0;
}

// Counts the paying days up to this one, then adds two steps for each full group of three. Day 9
// with no shift gives 10, less 1 bike day is 9, and 9 / 3 * 2 adds 6 steps to the base. The base
// is one step lower when the day's place in its group does not match the type.
int DailyRewardManager::GetRewardValue(int startValue, int stepIncreaseValue, int day, RewardType type) {
  int count = WrapAdd(WrapAdd(day, GetDaysShift()), 1);
  count -= count / kDaysInWeek;  // bike days do not count
  // The rest come in threes: coins, gems, a box.
  const int base = count % 3 == static_cast<int>(type) ? startValue : startValue - stepIncreaseValue;
  return WrapAdd(base, WrapMul(stepIncreaseValue, count / 3 * 2));
}

// Lets amounts go on growing from circle to circle: with 28 steps, circle 2 shifts the days by 56.
int DailyRewardManager::GetDaysShift() {
  EnsureInit();
  return WrapMul(RewardsManager::GetCurrentCircle(), RewardsManager::GetStepsCount());
}

bool DailyRewardManager::IsItemReceived(int day) {
  EnsureInit();
  // The raw index, not GetToday: before the first step opens it is below 0, and raising it to 0
  // would mark the first day as received while nothing is available.
  const int today = RewardsManager::GetCurrentIndex();
  return day == today ? RewardsManager::GetState() != RewardsManager::State::Available : day < today;
}

int DailyRewardManager::GetBikeDay(int elementNumberInPage) {
  EnsureInit();
  return kDaysInWeek * (elementNumberInPage + 1);
}

int DailyRewardManager::GetFullGarageLength() {
  EnsureInit();
  return (RewardsManager::GetStepsCount() - 1) * kItemSpacing;
}

// The spacing cancels out: day 3 of 7 steps gives -3 / 6 = -0.5.
float DailyRewardManager::GetStartScrollPosition() {
  const int length = GetFullGarageLength();
  // A calendar of one step has nowhere to scroll.
  return length > 0 ? static_cast<float>(-kItemSpacing * GetToday()) / static_cast<float>(length) : 0.0f;
}

void DailyRewardManager::AnimateBike() {
  const Entities::DailyRewardScene* scene = dailyRewardScene();
  Entities::DailyRewardGarageItem* item = scene ? scene->garageController->currentItem : nullptr;
  if (item) item->rewardController->StartSelectAnimation();
}

void DailyRewardManager::ReceiveReward() {
  EnsureInit();
  // Comes before any payment, so a refused call leaves the balances alone.
  RewardsManager::RequireAvailable();

  // Today's step, whatever day is in view: the strip can be dragged while the reward is on its way.
  const int day = GetToday();
  const RewardType kind = GetRewardType(day);
  // With the box resolved, only a bike is left for the last branch, and GetRewardType offers bikes
  // in the first circle alone.
  const RewardType type = kind == RewardType::Box ? GetRealBoxRewardType(day) : kind;
  if (type == RewardType::Coin) {
    CounterManager::AddCoins(GetItemRewardAmount(day));
  } else if (type == RewardType::Gem) {
    CounterManager::AddGems(GetItemRewardAmount(day));
  } else {
    BikesManager::OpenCellIfFilled(BikesManager::GetDailyRewardBikeByDay(day).index);
  }
  // Follows the payment because the day, type and amount are all worked out from the state of
  // RewardsManager.
  RewardsManager::ReceiveReward();
  CounterManager::Save();
}

}  // namespace Velora::Application::Managers
