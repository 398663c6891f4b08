/*
 * Describes two parts of the program to the framework as Module values: the game itself and its
 * rewards. Both functions build their value from the same three pieces, namely a catalogue of
 * events, a list of type rows and the settings classes. A plain row gives only a namespace and a
 * name, while a StaticType row also ties that name to a C++ manager class. The functions keep no
 * state of their own, so a call simply builds and returns a fresh description.
 */
#include "game/module.h"

#include "game/audio/mixer_manager.h"
#include "game/audio/music_manager.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_manager.h"
#include "game/flow/control_manager.h"
#include "game/flow/devices_manager.h"
#include "game/flow/events.h"
#include "game/flow/input_manager.h"
#include "game/flow/pause_manager.h"
#include "game/flow/popups_manager.h"
#include "game/flow/scene_manager.h"
#include "game/flow/settings_classes.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/flow/time_manager.h"
#include "game/progression/ad_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cloakroom_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/currency_receiver_manager.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/equipment_manager.h"
#include "game/progression/gift_manager.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/progression/missions_manager.h"
#include "game/progression/model_images_manager.h"
#include "game/progression/pvp_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/progression/version_manager.h"
#include "game/race/boss_bot_manager.h"
#include "game/race/bots_manager.h"
#include "game/race/characters_manager.h"
#include "game/race/player_manager.h"
#include "game/race/tutorial_manager.h"
#include "game/track/curvature_manager.h"
#include "game/track/elements_manager.h"
#include "game/track/generation_manager.h"
#include "game/track/light_manager.h"

namespace Velora {

// The order of the rows is the order in which the managers hear events.
Module GameModule() {
  // The namespace text shared by the type rows below. It points at a string literal, which lives
  // as long as the program, so a row that keeps the view stays valid after this function has
  // returned. The text and the names beside it are plain strings: the compiler does not compare
  // them with the C++ classes, so renaming a class leaves its row's name as it was, and the two
  // have to be kept in step by hand.
  constexpr std::string_view kManagers = "Velora.Application.Managers";
  // Moving a row can change behaviour. AdManager and BikesManager both subscribe to MenuState, and
  // AdManager's row stands first, so the interstitial is asked for before a rented bike is
  // dismissed. StatesManager stands near the end, so a manager in an earlier row that subscribes
  // to ApplicationStarted hears it before StatesManager opens the first screen. A new manager that
  // listens to events needs a StaticType row at the place where it should hear them. A nested type
  // is written with a dot after its owner, as in "StatesManager.State".
  return {
      .catalogues = {Application::Events::Describe()},
      .types =
          {
              {kManagers, "ClothData.ClothType"},
              {kManagers, "ClothData.ClothPiece"},
              {kManagers, "ClothData"},
              {kManagers, "HelmetData.HelmetType"},
              {kManagers, "HelmetData"},
              {kManagers, "Tags"},
              StaticType<Application::Managers::AdManager>(kManagers, "AdManager"),
              StaticType<Application::Managers::BossBotManager>(kManagers, "BossBotManager"),
              StaticType<Application::Managers::BotsManager>(kManagers, "BotsManager"),
              StaticType<Application::Managers::CharactersManager>(kManagers, "CharactersManager"),
              StaticType<Application::Managers::CloakroomManager>(kManagers, "CloakroomManager"),
              StaticType<Application::Managers::ControlManager>(kManagers, "ControlManager"),
              {kManagers, "CounterManager.RewardType"},
              {kManagers, "CounterManager.Score"},
              {kManagers, "CounterManager.Values"},
              StaticType<Application::Managers::CounterManager>(kManagers, "CounterManager"),
              StaticType<Application::Managers::CurrencyReceiverManager>(kManagers,
                                                                         "CurrencyReceiverManager"),
              StaticType<Application::Managers::CurvatureManager>(kManagers, "CurvatureManager"),
              StaticType<Application::Managers::DailyRewardManager>(kManagers, "DailyRewardManager"),
              StaticType<Application::Managers::DevicesManager>(kManagers, "DevicesManager"),
              StaticType<Application::Managers::ElementsManager>(kManagers, "ElementsManager"),
              {kManagers, "EquipmentManager.EquipmentData"},
              {kManagers, "EquipmentManager.EquipmentType"},
              StaticType<Application::Managers::EquipmentManager>(kManagers, "EquipmentManager"),
              {kManagers, "FormatManager"},
              {kManagers, "GenerationManager.GenerationType"},
              StaticType<Application::Managers::GenerationManager>(kManagers, "GenerationManager"),
              StaticType<Application::Managers::GiftManager>(kManagers, "GiftManager"),
              StaticType<Application::Managers::InputManager>(kManagers, "InputManager"),
              {kManagers, "BikesManager.BikeData.Rarity"},
              {kManagers, "BikesManager.BikeData"},
              {kManagers, "BikesManager.BikeRandomizer"},
              {kManagers, "BikesManager.PageInfo"},
              {kManagers, "BikesManager.CellInfo"},
              {kManagers, "BikesManager.StoreInfo"},
              StaticType<Application::Managers::BikesManager>(kManagers, "BikesManager"),
              {kManagers, "ClothManager.ClothTypeSettings"},
              {kManagers, "ClothManager.ReservedClothes"},
              {kManagers, "ClothManager.ClothesPageInfo"},
              {kManagers, "ClothManager.ClothCellInfo"},
              {kManagers, "ClothManager.ClothesInfo"},
              StaticType<Application::Managers::ClothManager>(kManagers, "ClothManager"),
              {kManagers, "HelmetManager.HelmetTypeSettings"},
              {kManagers, "HelmetManager.ReservedHelmet"},
              {kManagers, "HelmetManager.HelmetPageInfo"},
              {kManagers, "HelmetManager.HelmetCellInfo"},
              {kManagers, "HelmetManager.HelmetInfo"},
              StaticType<Application::Managers::HelmetManager>(kManagers, "HelmetManager"),
              {kManagers, "ClothCell"},
              {kManagers, "LevelsManager.LevelType"},
              StaticType<Application::Managers::LevelsManager>(kManagers, "LevelsManager"),
              StaticType<Application::Managers::LightManager>(kManagers, "LightManager"),
              {kManagers, "Location.Type"},
              {kManagers, "Location.State"},
              {kManagers, "Location"},
              StaticType<Application::Managers::LocationsManager>(kManagers, "LocationsManager"),
              {kManagers, "MissionsManager.MissionType"},
              {kManagers, "MissionsManager.Mission"},
              StaticType<Application::Managers::MissionsManager>(kManagers, "MissionsManager"),
              StaticType<Application::Managers::MixerManager>(kManagers, "MixerManager"),
              StaticType<Application::Managers::ModelImagesManager>(kManagers, "ModelImagesManager"),
              StaticType<Application::Managers::MusicManager>(kManagers, "MusicManager"),
              StaticType<Application::Managers::PauseManager>(kManagers, "PauseManager"),
              StaticType<Application::Managers::PlayerManager>(kManagers, "PlayerManager"),
              StaticType<Application::Managers::PopupsManager>(kManagers, "PopupsManager"),
              StaticType<Application::Managers::PVPManager>(kManagers, "PVPManager"),
              {kManagers, "RateManager"},
              {kManagers, "RentManager"},
              StaticType<Application::Managers::SceneManager>(kManagers, "SceneManager"),
              StaticType<Application::Managers::SettingsManager>(kManagers, "SettingsManager"),
              StaticType<Application::Managers::SoundManager>(kManagers, "SoundManager"),
              {kManagers, "StatesManager.State"},
              StaticType<Application::Managers::StatesManager>(kManagers, "StatesManager"),
              StaticType<Application::Managers::TimeManager>(kManagers, "TimeManager"),
              StaticType<Application::Managers::TutorialManager>(kManagers, "TutorialManager"),
              {kManagers, "UpgradeManager.UpgradeItem"},
              {kManagers, "UpgradeManager.UpgradeItemType"},
              StaticType<Application::Managers::UpgradeManager>(kManagers, "UpgradeManager"),
              StaticType<Application::Managers::VersionManager>(kManagers, "VersionManager"),
              StaticType<Application::Managers::VibrationManager>(kManagers, "VibrationManager"),
          },
      .settingsClasses = Application::Settings::Classes(),
  };
}

// The rewards have a module of their own, with their own event catalogue, so their events and
// settings are not mixed into the lists of GameModule. Its rows hold one manager and that
// manager's state type, and the order among managers that matters in GameModule has no part to
// play within this list.
Module RewardsModule() {
  // This text differs from the C++ nesting: the class is Rewards::RewardsManager, while its row is
  // filed under a namespace ending in Managers. Take the row's name from here, not from the
  // class's qualified name.
  constexpr std::string_view kManagers = "Velora.Rewards.Managers";
  // The fields are named, and C++ requires named fields to appear in the order in which Module
  // declares them, so catalogues, types and settingsClasses cannot be swapped. The manager's row
  // is wrapped in RuntimeInitialization, which no row of GameModule uses; keep the wrapper when
  // editing the row. The settings list is written out here with its single class, where GameModule
  // takes its list from Application::Settings::Classes.
  return {
      .catalogues = {Rewards::Events::Describe()},
      .types =
          {
              {kManagers, "RewardsManager.State"},
              RuntimeInitialization(StaticType<Rewards::RewardsManager>(kManagers, "RewardsManager")),
          },
      .settingsClasses = {Records::AssetClass::Of<Rewards::Settings>()},
  };
}

}  // namespace Velora
