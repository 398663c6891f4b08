#pragma once

#include "framework/core/static_class.h"
#include "game/progression/level_type.h"

namespace Velora::Application::Managers {

// The type and length of the current level; turns state changes into the level life-cycle events.
class LevelsManager : public StaticClass<LevelsManager> {
 public:
  using LevelType = Managers::LevelType;

  static constexpr float boostModification = 1.15f;

  // The last race was won.
  VELORA_STATIC_FIELD(currentLevelSucceed, bool)
  VELORA_STATIC_FIELD(isTutorial, bool)
  VELORA_STATIC_FIELD(currentLevelType, LevelType)

  static LevelType GetCurrentLevelType() { return currentLevelType(); }
  // Raises nothing.
  static void SetCurrentLevelType(LevelType type) { currentLevelType() = type; }
  static bool IsPVP() { return currentLevelType() == LevelType::PVP; }
  static bool IsRegular() { return currentLevelType() == LevelType::Regular; }

  // World units along the track.
  static float GetLevelLength();
  // 0 at the start, 1 at the finish line; not clamped.
  static float GetPlayerProgress();
  static float GetClosestMultipleToFiftyNumber(float value);

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnGameState();
  static void OnCompleteState();
  static void OnLoseState();
  static void OnRestart();
  static void OnLevelRestarted() { currentLevelSucceed() = false; }
  static void OnLevelSucceed(int level, int score);
  static void OnLevelFailed(int, int) { currentLevelSucceed() = false; }
  static void OnTutorialFinishRequest();
  static void OnLevelTypeChanged(LevelType type);
  static void OnReset();
};

}  // namespace Velora::Application::Managers
