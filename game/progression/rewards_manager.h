#pragma once

#include "framework/core/static_class.h"
#include "game/progression/rewards_events.h"
#include "game/progression/rewards_settings.h"

namespace Velora::Rewards {

// Walks through a fixed number of steps by the clock, in circles. It knows whether the current step's reward
// has been taken, but not what the reward is.
class RewardsManager : public StaticClass<RewardsManager> {
 public:
  enum class State { None = 0, Waiting = 1, Available = 2 };

  static constexpr const char* latestTimeStorageKey = "rewards.time";
  static constexpr const char* latestIndexStorageKey = "rewards.index";
  static constexpr const char* latestCircleStorageKey = "rewards.circle";
  static constexpr const char* latestRewardReceivedStorageKey = "rewards.received";
  static constexpr const char* latestLevelStorageKey = "rewards.level";

  VELORA_STATIC_FIELD(currentState, State)
  VELORA_STATIC_FIELD(currentIndex, int)   // -1 before the first step
  VELORA_STATIC_FIELD(currentLevel, int)   // the last level won
  VELORA_STATIC_FIELD(currentCircle, int)  // completed walks
  VELORA_STATIC_FIELD(isInitialized, bool)

  static State GetState() { return currentState(); }
  static int GetCurrentIndex() { return currentIndex(); }
  static int GetCurrentCircle() { return currentCircle(); }
  static const Settings::RewardsData& GetRewardsData();
  static int GetStepsCount() { return static_cast<int>(GetRewardsData().stepValues.size()); }
  static int GetStepValues(int stepIndex);
  static int GetCurrentStepValue() { return GetStepValues(currentIndex()); }
  // The moment at which the next step opens.
  static int GetNextStepTime();
  static bool IsAutoShowAvailable();
  static bool IsCurrentStepRewardReceived();
  static bool IsPreviousSavesExists();

  // Both throw unless the state is Available.
  static void RequireAvailable();
  static void ReceiveReward();
  // Opens a step when its time has come.
  static void UpdateState();
  static void Save();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationLoaded();
  static void OnLevelSucceed(int level, int score);
  static void OnUpdate();
  static void SetStep(int index, int circle);
  static void ChangeState(State state);
};

}  // namespace Velora::Rewards
