/*
 * Drives the reward calendar from a stored timestamp. Loading restores the position or prepares a
 * first launch, and after that each update checks whether the period has passed, moves to the next
 * step and announces it as available. Taking the reward only sets a stored flag and goes back to
 * waiting; the index moves when the next period ends. The received flag and the timestamp are read
 * from storage each time, not cached in fields.
 */
#include "game/progression/rewards_manager.h"

#include <climits>
#include <stdexcept>

#include "framework/core/events.h"
#include "framework/managers/settings_manager.h"
#include "framework/managers/storage_manager.h"
#include "framework/services/times.h"

namespace Velora::Rewards {

using Managers::StorageManager;

void RewardsManager::StaticInit() {
  Velora::Events::ApplicationLoaded += &OnApplicationLoaded;
  Velora::Events::LevelSucceed += &OnLevelSucceed;
  Velora::Events::PostReset += &UpdateState;
  Velora::Events::Update += &OnUpdate;
}

void RewardsManager::OnApplicationLoaded() {
  isInitialized() = true;
  if (IsPreviousSavesExists()) {
    // Index -1 is valid only together with a received flag, the pair that a first launch stores.
    // With an unreceived reward the index must name a real step, so the lower bound is 0.
    const bool received = IsCurrentStepRewardReceived();
    currentIndex() =
        StorageManager::GetIntInRange(latestIndexStorageKey, 0, received ? -1 : 0, GetStepsCount() - 1);
    currentCircle() = StorageManager::GetIntInRange(latestCircleStorageKey, 0, 0, INT_MAX);
    currentLevel() = StorageManager::GetInt(latestLevelStorageKey);
    ChangeState(received ? State::Waiting : State::Available);
    return;
  }

  // As if a step before the first had been taken. Saving its index keeps a restart during the delay from
  // skipping the first step.
  const Settings::RewardsData& data = GetRewardsData();
  SetStep(-1, 0);
  StorageManager::SetBool(latestRewardReceivedStorageKey, true);
  const int firstStepTime = engine::WrapAdd(Times::NowSeconds(), data.timeDelayWhenFirstLaunch);
  // Dates the imaginary step back so that the usual period ends after the first delay. With a
  // delay of 60 and a period of 86400, the stored time is now - 86340, and the first step is due
  // 60 seconds from now.
  StorageManager::SetInt(latestTimeStorageKey, engine::WrapSub(firstStepTime, data.timeBetweenSteps));
  Save();
}

void RewardsManager::OnLevelSucceed(int level, int) {
  currentLevel() = level;
  StorageManager::SetInt(latestLevelStorageKey, level);
}

void RewardsManager::OnUpdate() {
  // Until loading is done the index and circle have not been read, and advancing would overwrite
  // the saved ones.
  if (isInitialized()) UpdateState();
}

void RewardsManager::UpdateState() {
  const Settings::RewardsData& data = GetRewardsData();
  if (!Times::IsSecondsElapsedSince(latestTimeStorageKey, data.timeBetweenSteps)) return;

  if (!IsCurrentStepRewardReceived()) {
    // Without the reset setting, a missed step is kept and offered again for another period.
    if (data.shouldResetWhenStepMissed) SetStep(0, 0);
  } else if (currentIndex() + 1 < GetStepsCount()) {
    SetStep(currentIndex() + 1, currentCircle());
  } else {
    // With 7 steps, index 5 moves to 6, and index 6 returns to 0 and adds one circle. Index -1
    // takes the branch above and moves to 0.
    SetStep(0, engine::WrapAdd(currentCircle(), 1));
  }
  StorageManager::SetBool(latestRewardReceivedStorageKey, false);
  // The new period counts from now, not from when the old one ended, so a long absence opens one
  // step, not several.
  StorageManager::SetInt(latestTimeStorageKey, Times::NowSeconds());
  Save();
  ChangeState(State::Available);
}

void RewardsManager::SetStep(int index, int circle) {
  currentIndex() = index;
  currentCircle() = circle;
  StorageManager::SetInt(latestIndexStorageKey, index);
  StorageManager::SetInt(latestCircleStorageKey, circle);
}

void RewardsManager::ChangeState(State state) {
  currentState() = state;
  if (state == State::Available) Events::RewardStateAvailable.Call();
  if (state == State::Waiting) Events::RewardStateWaiting.Call();
  Events::RewardStateChanged.Call();
}

void RewardsManager::RequireAvailable() {
  if (currentState() != State::Available) {
    throw std::logic_error("Can't receive reward when state of RewardsManager is not State.Available 😓");
  }
}

void RewardsManager::ReceiveReward() {
  RequireAvailable();
  // Stored before the state changes, so event handlers already read the reward as received.
  StorageManager::SetBool(latestRewardReceivedStorageKey, true);
  ChangeState(State::Waiting);
  Save();
}

void RewardsManager::Save() {
  EnsureInit();
  StorageManager::Save();
}

const Settings::RewardsData& RewardsManager::GetRewardsData() {
  EnsureInit();
  return Managers::SettingsManager::GetSettings<Settings>().rewardsData;
}

int RewardsManager::GetStepValues(int stepIndex) {
  // Throws out_of_range for an index outside the calendar, including the -1 held before the first
  // step.
  return GetRewardsData().stepValues.at(stepIndex).stepRewardCurrency;
}

int RewardsManager::GetNextStepTime() {
  return engine::WrapAdd(StorageManager::GetInt(latestTimeStorageKey), GetRewardsData().timeBetweenSteps);
}

bool RewardsManager::IsAutoShowAvailable() {
  return currentLevel() >= GetRewardsData().levelsCompletesAutoShow;
}

bool RewardsManager::IsCurrentStepRewardReceived() {
  EnsureInit();
  return StorageManager::GetBool(latestRewardReceivedStorageKey);
}

bool RewardsManager::IsPreviousSavesExists() {
  EnsureInit();
  // A stored time of 0 counts as no save.
  return StorageManager::GetInt(latestTimeStorageKey) != 0;
}

}  // namespace Velora::Rewards
