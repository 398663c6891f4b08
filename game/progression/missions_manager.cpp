/*
 * Runs a set of missions that count progress over races and pay gems. Race and player events reach
 * UpdateMission, which advances the missions of the matching type; a mission that hits its target
 * waits until ReceiveReward is called, at the latest by the next Reset. The set is replaced when
 * its countdown has run out, or at start-up when there is no set to keep. Step counters for each
 * type outlive the sets and decide how far up its ladder a new mission starts. Missions are stored
 * by their position in the list, so loading and saving must use the same order.
 */
#include "game/progression/missions_manager.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/events.h"
#include "framework/managers/storage_manager.h"
#include "framework/services/times.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Managers {
namespace {

using Velora::Managers::StorageManager;
using Mission = MissionsManager::Mission;
using State = StatesManager::State;

// By MissionType; part of the saved keys.
constexpr std::array kTypeNames = {"None", "Games", "Win", "Coins", "Meters", "Flips", "BotHits"};
constexpr int kLastType = kTypeNames.size() - 1;

constexpr const char* kLastUpdateTimeKey = "LastMissionUpdateTime";
constexpr const char* kAnyActiveKey = "IsAnyMissionsActive";
// These are followed by the mission's position.
constexpr const char* kTypeKey = "MissionType";
constexpr const char* kRewardKey = "MissionReward";
constexpr const char* kCurrentValueKey = "MissionCurrentValue";
constexpr const char* kLastShownValueKey = "MissionLastShownValue";
constexpr const char* kReachValueKey = "MissionReachValue";
constexpr const char* kRewardReceivedKey = "MissionRewardReceived";
constexpr const char* kCompletedKey = "MissionCompleted";
constexpr const char* kDescriptionKey = "MissionDescription";

// Throws for a number outside the table. The step key for Coins is MissionTypeStepCoins, so
// renaming an entry would cut it off from its saved count.
std::string NameOf(MissionType type) { return kTypeNames.at(static_cast<int>(type)); }
std::string StepKey(MissionType type) { return "MissionTypeStep" + NameOf(type); }

// Beyond this a float no longer counts in ones.
constexpr float kMaxAmount = 1 << 24;

// An amount that cannot be counted with is logged and reads as 0: its mission would never complete, or would
// wreck the gem balance.
float LoadAmount(const std::string& key) {
  const float saved = StorageManager::GetFloat(key);
  // Written so that NaN fails the test too, along with infinity and amounts beyond 16777216 in
  // either direction.
  if (std::abs(saved) <= kMaxAmount) return saved;
  engine::Log::Error("The saved value of '" + key + "' is out of range; using 0");
  return 0;
}

Mission LoadMission(int position) {
  const std::string slot = std::to_string(position);
  return {
      .missionType =
          static_cast<MissionType>(StorageManager::GetIntInRange(kTypeKey + slot, 0, 0, kLastType)),
      .reward = LoadAmount(kRewardKey + slot),
      .currentValue = LoadAmount(kCurrentValueKey + slot),
      .reachValue = LoadAmount(kReachValueKey + slot),
      .lastShownValue = LoadAmount(kLastShownValueKey + slot),
      .description = StorageManager::GetString(kDescriptionKey + slot),
      .completed = StorageManager::GetBool(kCompletedKey + slot),
      .rewardReceived = StorageManager::GetBool(kRewardReceivedKey + slot),
  };
}

void SaveMission(const Mission& mission, int position) {
  const std::string slot = std::to_string(position);
  StorageManager::SetInt(kTypeKey + slot, static_cast<int>(mission.missionType));
  StorageManager::SetFloat(kRewardKey + slot, mission.reward);
  StorageManager::SetFloat(kCurrentValueKey + slot, mission.currentValue);
  StorageManager::SetFloat(kReachValueKey + slot, mission.reachValue);
  StorageManager::SetFloat(kLastShownValueKey + slot, mission.lastShownValue);
  StorageManager::SetString(kDescriptionKey + slot, mission.description);
  StorageManager::SetBool(kCompletedKey + slot, mission.completed);
  StorageManager::SetBool(kRewardReceivedKey + slot, mission.rewardReceived);
}

template <class Predicate>
bool AnyMission(Predicate predicate) {
  return std::ranges::any_of(MissionsManager::missions(), [&](const auto& one) { return predicate(*one); });
}

bool IsWaitingForReward(const Mission& mission) { return mission.completed && !mission.rewardReceived; }

const Settings::MissionSettings& SettingsOf(MissionType type) {
  for (const Settings::MissionSettings& row : SettingsManager::settings().missionSettings) {
    if (row.missionType == type) return row;
  }
  throw std::runtime_error(
      Records::NameSource(Records::SourceOf(SettingsManager::settings()),
                          "Mission settings for " + NameOf(type) + " mission not found"));
}

}  // namespace

bool Mission::UpdateMission(float value) {
  if (!LevelsManager::isTutorial() && !LevelsManager::IsPVP()) {
    // The cap makes the comparison with == below exact: 8 of 10 plus 5 gives 10, not 13. In the
    // tutorial and in duels nothing is added, but the completed state is still worked out.
    currentValue = std::min(currentValue + value, reachValue);
  }
  const bool wasCompleted = completed;
  completed = currentValue == reachValue;
  // Just the change to completed moves the ladder up, so further events on a full mission do not
  // count again.
  if (completed && !wasCompleted) IncrementMissionTypeSteps(missionType);
  return completed;
}

float Mission::ReceiveReward() {
  const float paid = reward;  // a handler may replace the set, and this mission with it
  // Set before the gems and the event, so that a handler looking for waiting missions no longer
  // finds this one.
  rewardReceived = true;
  CounterManager::AddGems(engine::FloorToInt(paid));
  if (!IsAnyMissionActive()) {
    // Collecting the last reward restarts the countdown. Until it ends, Load keeps the finished
    // set although the active flag is false.
    lastUpdateTime() = Times::NowSeconds();
    StorageManager::SetBool(kAnyActiveKey, false);
  }
  Save();
  Events::MissionRewardReceived.Call();
  return paid;
}

void MissionsManager::StaticInit() {
  Subscribe();
  Load();
}

void MissionsManager::Subscribe() {
  Velora::Events::Reset += &PayCompletedMissions;
  Events::GameState += &OnGameState;
  Velora::Events::LevelFinished += &OnLevelFinished;
  Velora::Events::LevelFailed += &OnLevelFailed;
  Velora::Events::LevelSucceed += &OnLevelSucceed;
  // LevelsManager raises neither LevelFailed nor LevelSucceed for a restart, so the race has to be
  // counted from this event.
  Events::RestartFromRevive += &CountRace;
  Events::PlayerCoinCollected += &OnPlayerCoinCollected;
  Events::PlayerFlipped += &OnPlayerFlipped;
  Events::PlayerCrashedBot += &OnPlayerCrashedBot;
  Events::MissionsShown += &OnMissionsShown;
}

void MissionsManager::Load() {
  lastUpdateTime() = StorageManager::GetInt(kLastUpdateTimeKey);
  for (int number = 0; number <= kLastType; ++number) {
    const auto type = static_cast<MissionType>(number);
    // Types 0 to 6 all get an entry, which the at() in IncrementMissionTypeSteps needs. This comes
    // before the missions because CreateMission reads the counts.
    missionsTypesSteps()[type] = StorageManager::GetInt(StepKey(type));
  }

  for (int position = 0; position < missionCount; ++position) {
    missions().push_back(std::make_shared<Mission>(LoadMission(position)));
  }
  const bool isSetSaved = missions().front()->missionType != MissionType::None;
  // A saved set is kept while a reward is still to be collected, and any set while the countdown
  // runs. A missing active flag counts as true.
  if ((isSetSaved && StorageManager::GetBool(kAnyActiveKey, true)) || CountdownLeft() > 0) {
    // Nothing advances a mission without a type, so an open one would hold up the set for ever.
    for (const auto& mission : missions()) {
      const bool isOpen = !mission->completed && !mission->rewardReceived;
      if (isOpen && mission->missionType == MissionType::None) *mission = CreateMission();
    }
    Save();
  } else {
    CreateMissions();
  }
  UpdateMissionsProgress();
}

void MissionsManager::Save() {
  StorageManager::SetInt(kLastUpdateTimeKey, lastUpdateTime());
  for (const auto& [type, steps] : missionsTypesSteps()) StorageManager::SetInt(StepKey(type), steps);
  int position = 0;
  for (const auto& mission : missions()) SaveMission(*mission, position++);
  StorageManager::Save();
}

// Draws again until the type differs from those already in the list. Range leaves out its upper
// bound, so five types can come up; at least one of them must be absent from the list, or the loop
// would not end.
Mission MissionsManager::CreateMission() {
  MissionType type;
  do {
    // Knocking bots down is never asked for.
    type = static_cast<MissionType>(
        engine::Random::Range(static_cast<int>(MissionType::Games), static_cast<int>(MissionType::BotHits)));
  } while (AnyMission([type](const Mission& other) { return other.missionType == type; }));

  // Each completed mission of the type is one rung up its ladder, which starts over at the top.
  const Settings::MissionSettings& row = SettingsOf(type);
  // A step of 0 would divide by zero, so it gives no ladder. Start 10, finish 50 and step 10 give
  // 4 rungs with targets 10 to 40; the finish value itself is not asked for.
  const int levels = row.step == 0 ? 0 : (row.finishValue - row.startValue) / row.step;
  // With 4 rungs, 6 completed missions give rung 2, so the target is 10 + 10 * 2 = 30. The count
  // can wrap to a negative number, and adding levels brings the remainder back into range: -3
  // gives 1.
  const int rung = levels > 0 ? (GetMissionTypeSteps(type) % levels + levels) % levels : 0;
  return {
      .missionType = type,
      .reward = static_cast<float>(row.startReward + row.rewardStep * rung),
      .reachValue = static_cast<float>(row.startValue + row.step * rung),
      .description = row.description,
  };
}

void MissionsManager::CreateMissions() {
  // The old set must go first, or CreateMission would avoid its types as well.
  missions().clear();
  for (int i = 0; i < missionCount; ++i) missions().push_back(std::make_shared<Mission>(CreateMission()));
  lastUpdateTime() = Times::NowSeconds();
  StorageManager::SetBool(kAnyActiveKey, true);
  Save();
  isNewMissionsAvailable() = true;
}

void MissionsManager::ResetMissions() {
  CreateMissions();
  Events::MissionsReset.Call();
}

int MissionsManager::CountdownLeft() {
  // With a period of 3600, a start at 1000 and a present time of 1600, 3000 seconds are left; zero
  // or less means that the countdown has run out. The sum may wrap, and the subtraction then wraps
  // back.
  return engine::WrapSub(engine::WrapAdd(timeInSeconds, lastUpdateTime()), Times::NowSeconds());
}

int MissionsManager::GetRemainingTime() {
  const int left = CountdownLeft();
  // Asking for the time also replaces an expired set, even if missions in it are open. The result
  // is still the old, expired value; the new countdown shows from the next call.
  if (left <= 0) {
    CreateMissions();
    const State state = StatesManager::currentState();
    if (state == State::Missions || state == State::Menu) Events::MissionsReset.Call();
  }
  return left;
}

int MissionsManager::flipReward() {
  EnsureInit();
  return SettingsManager::settings().rewardFlip;
}

int MissionsManager::perfectLandingReward() {
  EnsureInit();
  return SettingsManager::settings().rewardPerfectLanding;
}

bool MissionsManager::IsAnyMissionNotCompleted() {
  return AnyMission([](const Mission& mission) { return !mission.completed; });
}

bool MissionsManager::IsAnyMissionWaitingForReward() { return AnyMission(IsWaitingForReward); }

bool MissionsManager::IsAnyMissionActive() {
  return AnyMission([](const Mission& mission) { return !mission.rewardReceived; });
}

void MissionsManager::UpdateMission(MissionType type, int value) {
  for (const auto& mission : missions()) {
    if (mission->missionType == type) mission->UpdateMission(static_cast<float>(value));
  }
}

void MissionsManager::UpdateMissionsProgress() {
  for (const auto& mission : missions()) mission->lastShownValue = mission->currentValue;
}

void MissionsManager::IncrementMissionTypeSteps(MissionType type) {
  int& steps = missionsTypesSteps().at(type);
  steps = engine::WrapAdd(steps, 1);
}

void MissionsManager::PayCompletedMissions() {
  for (const auto& mission : GetMissions()) {
    if (!IsWaitingForReward(*mission)) continue;
    mission->ReceiveReward();
    // ReceiveReward has already saved the mission as paid, so the gems are saved right after it.
    CounterManager::Save();
  }
}

void MissionsManager::OnGameState() {
  if (StatesManager::previousState() == State::Menu) UpdateMissionsProgress();
}

void MissionsManager::OnLevelFinished(int) {
  const Entities::Player& player = engine::NotNull(PlayerManager::player(), "The player");
  UpdateMission(MissionType::Meters, engine::TruncateToInt(player.transform().position().z));
  Save();
}

void MissionsManager::OnLevelFailed(int, int) { CountRace(); }

void MissionsManager::OnLevelSucceed(int, int) {
  // A win counts for Win missions and, through CountRace, for Games as well.
  UpdateMission(MissionType::Win, 1);
  CountRace();
}

void MissionsManager::CountRace() {
  UpdateMission(MissionType::Games, 1);
  Save();
}

// A flip also counts toward Coins, by the size of its reward. Nothing is saved here; the progress
// stays in memory until a later Save, such as the one in OnLevelFinished.
void MissionsManager::OnPlayerFlipped() {
  UpdateMission(MissionType::Coins, flipReward());
  UpdateMission(MissionType::Flips, 1);
}

}  // namespace Velora::Application::Managers
