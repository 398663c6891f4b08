#pragma once

#include <cmath>

#include "engine/physics/collider.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/flow/settings_manager.h"
#include "game/race/bot.h"
#include "game/race/bots_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/race/point.h"
#include "tests/game/game_fixture.h"

namespace test {

// The player alone on an empty road, on which a test builds what it needs.
class RiderTest : public GameTest {
 protected:
  using Player = Velora::Application::Entities::Player;
  using Rider = Player::State;
  using Pools = Velora::Managers::PoolsManager;
  using SettingsManager = Velora::Application::Managers::SettingsManager;

  static constexpr float kRoadY = 0.18f;
  static constexpr int kPatience = 600;  // frames

  static Player& player() { return *Velora::Application::Managers::PlayerManager::player(); }
  static auto& settings() { return SettingsManager::settings(); }

  // Leaves the player in first place at full speed, with the finger down and the start wheelie over.
  void Ride(const Velora::Application::PresetList& contents = {}) {
    using namespace Velora::Application;
    EditSettings([&contents] {
      for (auto& family : SettingsManager::generation().front()->data) family.contents = contents;
    });
    BootToMenu();
    for (Entities::Bot* bot : Pools::GetPoolActiveElements<Entities::Bot>()) {
      bot->Dispose();
      Events::BotDestroyedBehind.Call(bot);
    }
    Managers::BotsManager::spawnedBotCount() = Managers::BotsManager::totalBotCount();
    StartRace();
    harness.StepSeconds(2.5f);
  }

  // On the road, that far ahead of the player.
  static engine::Vector3 Ahead(float distance, float x = 0) {
    return {x, kRoadY, player().GetPositionZ() + distance};
  }

  static engine::BoxCollider& AddBlock(int layer, engine::Vector3 center, engine::Vector3 size) {
    engine::GameObject& block = engine::GameObject::Create("Block");
    block.SetLayer(layer);
    block.transform().SetPosition(center);
    return block.AddComponent<engine::BoxCollider>(size);
  }

  // As wide as the road; its surface rises from `foot`.
  static engine::GameObject& AddSlope(int layer, engine::Vector3 foot, float degrees, float length) {
    engine::BoxCollider& slope = AddBlock(layer, foot, {10, 1, length});
    slope.SetCenter({0, -0.5f, length / 2});
    slope.transform().SetEulerAngles({-degrees, 0, 0});
    return slope.gameObject();
  }

  // Moves the player along the road without riding there.
  static void Teleport(float z) {
    player().frontPoint->SetPositionZ(z + player().pointOffset);
    player().rearPoint->SetPositionZ(z - player().pointOffset);
  }

  // Takes the player off the ground, level, so that it cannot flip by itself.
  void Drop(float height) {
    for (auto* point : {player().frontPoint, player().rearPoint}) point->SetPositionY(kRoadY + height);
    AwaitTakeOff();
  }

  void AwaitTakeOff() {
    ASSERT_TRUE(harness.StepUntil([] { return !player().IsGrounded(); }, kPatience));
  }
  void AwaitLandingOrCrash() {
    ASSERT_TRUE(harness.StepUntil([] { return player().IsGrounded() || player().GetState() == Rider::Crash; },
                                  kPatience));
  }

  // One frame; answers the degrees that the player flipped in it.
  float StepFlip() {
    const engine::Transform& frame = player().frame->transform();
    const engine::Quaternion before = frame.localRotation();
    harness.Step();
    return 2 * std::asin(std::abs((before.Inverse() * frame.localRotation()).x)) * engine::kRadToDeg;
  }
};

}  // namespace test
