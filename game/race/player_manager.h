#pragma once

#include <string_view>

#include "framework/core/engine_types.h"
#include "framework/core/static_class.h"

namespace Velora::Application::Entities {
class Player;
}

namespace Velora::Application::Managers {

// Owns the player, and decides what a crash leads to: a respawn, the revive offer or a lost race.
class PlayerManager : public StaticClass<PlayerManager> {
 public:
  static constexpr std::string_view timerTweenName = "timer.tween";
  static constexpr float reviveOffsetZ = 5;
  static constexpr const char* sensitivityStorageKey = "Sensitivity";

  // Null until the first reset.
  VELORA_STATIC_FIELD(player, Entities::Player*)
  VELORA_STATIC_FIELD(playerStartPos, Vector3)
  // Multiplies the steering.
  VELORA_STATIC_FIELD(sensitivity, float)
  VELORA_STATIC_FIELD(reviveCounter, int)
  // Half extents of the room that a respawn needs.
  VELORA_STATIC_FIELD(spawnExtend, Vector3)

  // The same, but throws engine::NullReferenceError before the first reset.
  static Entities::Player& RequirePlayer();

  static bool instantReviveAllowed();
  static int GetReviveCounter() { return reviveCounter(); }

  static float GetSensitivity() { return sensitivity(); }
  // Saves at once.
  static void SetSensitivity(float value);

  // The first z ahead of the camera that is clear of ramps, boost platforms and obstacles.
  static float GetPlayerSpawnPointForRevive();
  // The crashed player stays in the scene until the next reset.
  static void SpawnPlayerAfterRevive(bool isBehindCamera);

 private:
  friend StaticClass;
  static void StaticInit();
  static void LoadSensitivity();
  static void OnReset();
  static void OnFinishState();
  static void OnLevelStarted(int level);
  static void OnPlayerCrash();
  static void OnResume();
  static void PrepareToRevive(bool isInstant);

  // A crash during a pause waits for the race to go on.
  VELORA_STATIC_FIELD(isCrashPending, bool)
};

}  // namespace Velora::Application::Managers
