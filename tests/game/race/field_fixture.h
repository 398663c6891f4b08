/*
 * Gives race tests short names for the managers and riders, and helpers that put riders somewhere
 * without riding there. The constructor changes the settings before a test boots the game, and the
 * helpers then work on the live objects that the managers hand out. They therefore need a booted
 * game, which SetUpDuel provides by itself.
 */
#pragma once

#include "framework/managers/camera_manager.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/levels_manager.h"
#include "game/race/bot.h"
#include "game/race/bots_manager.h"
#include "game/race/characters_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/race/point.h"
#include "tests/game/game_fixture.h"

namespace test {

// The game on a road without ramps, obstacles or pickups.
class FieldTest : public GameTest {
 protected:
  using Events = Velora::Application::Events;
  using Bot = Velora::Application::Entities::Bot;
  using Character = Velora::Application::Entities::Character;
  using Player = Velora::Application::Entities::Player;
  using RiderState = Character::State;
  using BotsManager = Velora::Application::Managers::BotsManager;
  using CharactersManager = Velora::Application::Managers::CharactersManager;
  using LevelsManager = Velora::Application::Managers::LevelsManager;
  using PlayerManager = Velora::Application::Managers::PlayerManager;
  using PoolsManager = Velora::Managers::PoolsManager;

  FieldTest() {
    // Content starts too far off for a race to reach. A test that wants a track lowers the value
    // again before it starts the race.
    EditSettings([] { settings().generationContentStartEpsilon = 1e6f; });
  }

  static Velora::Application::Settings::ApplicationSettings& settings() {
    return Velora::Application::Managers::SettingsManager::settings();
  }
  static Player& player() { return PlayerManager::RequirePlayer(); }
  static Velora::Entities::Camera& camera() { return *Velora::Managers::CameraManager::camera(); }
  // Oldest first.
  static std::vector<Bot*> bots() { return PoolsManager::GetPoolActiveElements<Bot>(); }

  // The two points must move with the rider: at z 20 with an offset of 0.5 they go to 20.5 and
  // 19.5. The height stays as it was.
  static void Place(Character& rider, float x, float z) {
    rider.SetPosition(x, rider.GetPositionY(), z);
    rider.frontPoint->SetPositionZ(z + rider.pointOffset);
    rider.rearPoint->SetPositionZ(z - rider.pointOffset);
  }
  // The camera goes along.
  static void PlacePlayer(float z) {
    Place(player(), player().GetPositionX(), z);
    camera().SetPositionZ(z);
  }

  // As the duel popup does it.
  void SetUpDuel() {
    BootToMenu();
    LevelsManager::SetCurrentLevelType(LevelsManager::LevelType::PVP);
    ChangeState(State::MenuTutorial);
    // Called last, so that listeners find the new level type and state already set.
    Events::LevelTypeChanged.Call(LevelsManager::LevelType::PVP);
  }
};

}  // namespace test
