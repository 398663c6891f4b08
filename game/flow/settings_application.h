#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/settings/application.h"
#include "game/progression/bike_data.h"
#include "game/progression/mission_type.h"
#include "game/progression/type_settings.h"
#include "game/progression/upgrade_item.h"
#include "game/track/preset_info.h"

namespace Velora::Application::Settings {

// The light of one location or scene.
struct LightSettings {
  std::shared_ptr<engine::Material> skybox;  // may be null
  Rgba skyColor;
  Rgba equatorColor;
  Rgba groundColor;
  Rgba fogColor;
  Rgba lightColor;
  float lightIntensity = 0;
  Vector3 lightRotation;  // Euler degrees
  VELORA_FIELDS(skybox, skyColor, equatorColor, groundColor, fogColor, lightColor, lightIntensity,
                lightRotation)

  // To be called after an edit while the game runs: raises LightSettingsChanged.
  void OnValidate() const;
};

// The ladder of targets and rewards of one mission type.
struct MissionSettings {
  Managers::MissionType missionType = Managers::MissionType::None;
  int startValue = 0;
  int finishValue = 0;
  int step = 0;
  int startReward = 0;
  int rewardStep = 0;
  std::string description;  // a format: {0} is the target
  VELORA_FIELDS(missionType, startValue, finishValue, step, startReward, rewardStep, description)
};

// The game's tuning. Speeds are units per 60 Hz frame, times are seconds.
class ApplicationSettings : public Velora::Settings::Application::Application {
 public:
  struct BikeRaritySettings {
    Managers::BikeData::Rarity rarity = Managers::BikeData::Rarity::Basic;
    std::string name;
    Rgba color;
    int price = 0;
    VELORA_FIELDS(rarity, name, color, price)
  };

  // Riders.
  bool freeRevive = false;       // every crash respawns at once
  float controlSensitivity = 0;  // units per pixel
  float controlRangeX = 0;       // half the width that riders may use
  float playerGravity = 0;
  float playerAccelerationTime = 0;
  float playerRegularSpeed = 0;
  float playerMaxBoostSpeed = 0;
  float playerBoostSpeed = 0;
  float playerBoostSpeedReduction = 0;
  float playerFlipPower = 0;  // degrees per frame
  float perfectAngle = 0;
  float playerPerfectStartTime = 0;
  float playerPerfectEndTime = 0;
  float playerPerfectBoostSpeed = 0;
  float playerLandingSafeAngle = 0;

  // Track and bots.
  float generationDistance = 0;
  float botMaxGenerationDistance = 0;
  float generationContentStartEpsilon = 0;
  float generationContentFinishEpsilon = 0;
  float generationFinishEpsilon = 0;
  float generationBordersRestrictedDistance = 0;
  float botGenerationDistance = 0;
  float levelTime = 0;
  float botsSpeedModification = 0;
  Vector3 curvature;

  // Economy.
  std::vector<BikeRaritySettings> bikesRaritySettings;
  std::vector<Managers::UpgradeItem> upgradeItems;
  int minimumGemsQuantityForExchange = 0;
  int minimumAmountOfCoinsPerPurchase = 0;
  int coinsPerStep = 0;
  int minStep = 0;
  int maxStep = 0;
  std::vector<MissionSettings> missionSettings;
  int rewardFlip = 0;
  int rewardPerfectLanding = 0;
  float coinToCounterTime = 0;
  int gemsForAdCount = 0;

  // Looks.
  LightSettings newyorkLights;
  LightSettings beachLights;
  LightSettings bridgeLights;
  LightSettings forestLights;
  LightSettings wildwestLights;
  LightSettings egyptLights;
  LightSettings moonLights;
  LightSettings caveLights;
  LightSettings storeLights;
  LightSettings mapSceneLights;
  float fadeScreenTime = 0;
  std::vector<Managers::ClothTypeSettings> clothTypeSettings;
  std::vector<Managers::HelmetTypeSettings> helmetTypeSettings;

  // The tutorial track.
  PresetList roads;
  PresetList decorations;
  PresetList contents;

  VELORA_FIELDS(freeRevive, controlSensitivity, controlRangeX, playerGravity, playerAccelerationTime,
                playerRegularSpeed, playerMaxBoostSpeed, playerBoostSpeed, playerBoostSpeedReduction,
                playerFlipPower, perfectAngle, playerPerfectStartTime, playerPerfectEndTime,
                playerPerfectBoostSpeed, playerLandingSafeAngle, generationDistance, botMaxGenerationDistance,
                generationContentStartEpsilon, generationContentFinishEpsilon, generationFinishEpsilon,
                generationBordersRestrictedDistance, botGenerationDistance, levelTime, botsSpeedModification,
                curvature, bikesRaritySettings, upgradeItems, minimumGemsQuantityForExchange,
                minimumAmountOfCoinsPerPurchase, coinsPerStep, minStep, maxStep, missionSettings, rewardFlip,
                rewardPerfectLanding, coinToCounterTime, gemsForAdCount, newyorkLights, beachLights,
                bridgeLights, forestLights, wildwestLights, egyptLights, moonLights, caveLights, storeLights,
                mapSceneLights, fadeScreenTime, clothTypeSettings, helmetTypeSettings, roads, decorations,
                contents)

  bool unlockBikes() const { return false; }

  // To be called after an edit while the game runs: raises SettingsChanged.
  void OnValidate() const;
};

}  // namespace Velora::Application::Settings
