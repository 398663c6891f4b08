#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/core/static_class.h"

namespace engine {
class Texture;
}

namespace Velora::Application::Entities {
class Bot;
}

namespace Velora::Application::Managers {

// The bots of a regular race. A few stand at the start, the rest appear ahead of the camera along the level;
// those left behind are removed, and sent back in while the player stands still.
class BotsManager : public StaticClass<BotsManager> {
 public:
  static constexpr int fieldSize = 12;
  static constexpr float spawnDistance = 30;
  static constexpr int colorsCount = 4;
  static constexpr int skinsCount = 7;

  VELORA_STATIC_FIELD(spawnedBotCount, int)
  // Removed while still riding, so they may come back.
  VELORA_STATIC_FIELD(deletedBotCount, int)
  // -1 until it is chosen.
  VELORA_STATIC_FIELD(nextBotZ, float)
  VELORA_STATIC_FIELD(destroyDistance, float)
  VELORA_STATIC_FIELD(backSpawner, engine::TweenSequence)
  VELORA_STATIC_FIELD(xRange, float)
  // What is left in the bag.
  VELORA_STATIC_FIELD(skins, std::vector<int>)
  VELORA_STATIC_FIELD(lastSkins, int)
  VELORA_STATIC_FIELD(spawnEnabled, bool)

  static int totalBotCount();
  static int startBotCount();
  static int notSpawnedBotsCount() { return totalBotCount() - spawnedBotCount(); }
  static float levelLength();

  static void AssignTexture(Entities::Bot& bot);
  // Never the same skin twice in a row. Null when the texture is missing.
  static std::shared_ptr<engine::Texture> RandomizeTexture();
  // Both numbers count from 1. Not a use of the class: the content asks before the boot.
  static std::string GetTexturePath(int color, int skin);

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnReset();
  static void OnPlayerSlowDown();
  static void OnPlayerSpeedUp();
  static void OnPlayerFinished();
  static void OnLevelSwitchedToPVP();
  static void OnUpdate();

  static void ClearBots();
  static void ClearBotsBehind(float distance);
  static void SpawnStartingBots();
  static void SpawnBotsAhead();
  static void SpawnBotsBehind();
  static void StartBackSpawner();
  static Entities::Bot& SpawnBotAt(float z);

  // By colour and skin; loaded once, because bots are dressed in the middle of a race.
  VELORA_STATIC_FIELD(textures,
                      std::array<std::array<std::shared_ptr<engine::Texture>, skinsCount>, colorsCount>)
};

}  // namespace Velora::Application::Managers
