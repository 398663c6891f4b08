#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/static_class.h"
#include "game/progression/mission_type.h"

namespace Velora::Application::Managers {

// A set of three missions that races advance and that pay gems. A day after the last is paid, a new set is
// drawn.
class MissionsManager : public StaticClass<MissionsManager> {
 public:
  using MissionType = Managers::MissionType;

  struct Mission {
    // Adds progress, except in the tutorial and in duels. Answers `completed`.
    bool UpdateMission(float value);
    // Pays the gems and answers the reward. The caller saves the counters.
    float ReceiveReward();
    void Animate() { startValue = currentValue; }

    MissionType missionType = MissionType::None;
    float reward = 0;
    float startValue = 0;  // where the current progress animation began
    float currentValue = 0;
    float reachValue = 0;
    float lastShownValue = 0;
    std::string description;  // a format: {0} is the target
    bool completed = false;
    bool rewardReceived = false;
  };
  // Shared, because a view may still show a mission whose set has been replaced.
  using MissionList = std::vector<std::shared_ptr<Mission>>;

  static constexpr int missionCount = 3;
  static constexpr int timeInSeconds = 86400;

  VELORA_STATIC_FIELD(missions, MissionList)
  // When the set was created, or its last reward paid.
  VELORA_STATIC_FIELD(lastUpdateTime, int)
  // How many missions of each type have been completed.
  VELORA_STATIC_FIELD(missionsTypesSteps, std::map<MissionType, int>)
  VELORA_STATIC_FIELD(isNewMissionsAvailable, bool)

  static int flipReward();
  static int perfectLandingReward();

  static MissionList GetMissions() { return missions(); }
  // Seconds left of the countdown. At 0 or less it replaces the set, so ask only while no mission is active.
  static int GetRemainingTime();
  static void ResetMissions();
  static bool IsAnyMissionNotCompleted();
  static bool IsAnyMissionWaitingForReward();
  // Not paid yet.
  static bool IsAnyMissionActive();
  static bool IsNewMissionsAvailable() { return isNewMissionsAvailable(); }
  static void UpdateMission(MissionType type, int value);
  // Marks all progress as shown.
  static void UpdateMissionsProgress();
  // Pays every mission that is waiting for its reward, and saves the counters. Every reset does this.
  static void PayCompletedMissions();
  static void Save();
  static int GetMissionTypeSteps(MissionType type) { return missionsTypesSteps().at(type); }
  static void IncrementMissionTypeSteps(MissionType type);

 private:
  friend StaticClass;
  static void StaticInit();
  static void Subscribe();
  static void Load();
  static Mission CreateMission();
  static void CreateMissions();
  static int CountdownLeft();

  static void OnGameState();
  static void OnLevelFinished(int level);
  static void OnLevelFailed(int level, int score);
  static void OnLevelSucceed(int level, int score);
  static void CountRace();
  static void OnPlayerCoinCollected() { UpdateMission(MissionType::Coins, 1); }
  static void OnPlayerFlipped();
  static void OnPlayerCrashedBot() { UpdateMission(MissionType::BotHits, 1); }
  static void OnMissionsShown() { isNewMissionsAvailable() = false; }
};

}  // namespace Velora::Application::Managers
