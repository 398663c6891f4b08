/*
 * Compares the global render settings and the directional light with the LightSettings record
 * expected for a location or screen, and checks that the world bend vector follows the settings.
 * Expected values come from the same settings object the game uses, so tuning a colour breaks no
 * test. The first test boots one game and leads it through screens, locations and an edited
 * record, with ExpectLit after each change. The second follows the bend from boot to the end of
 * the application.
 */
#include "engine/render/light.h"
#include "framework/core/events.h"
#include "game/flow/scene_manager.h"
#include "game/flow/settings_manager.h"
#include "game/progression/locations_manager.h"
#include "game/track/light.h"
#include "game/track/light_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application::Managers;
using engine::RenderSettings;
using Velora::Application::Settings::LightSettings;
using Type = Location::Type;
using LightingTest = test::GameTest;

void ExpectLit(const LightSettings& lights) {
  // Two null skyboxes would compare equal below, so a missing asset has to be caught here.
  EXPECT_NE(lights.skybox, nullptr);
  EXPECT_EQ(RenderSettings::skybox, lights.skybox);
  EXPECT_EQ(RenderSettings::fogColor, lights.fogColor);
  EXPECT_EQ(RenderSettings::ambientSkyColor, lights.skyColor);
  EXPECT_EQ(RenderSettings::ambientEquatorColor, lights.equatorColor);
  EXPECT_EQ(RenderSettings::ambientGroundColor, lights.groundColor);
  const engine::Light& light = *SceneManager::directionalLight()->dirLight;
  EXPECT_EQ(light.color, lights.lightColor);
  EXPECT_EQ(light.intensity, lights.lightIntensity);
  // Different Euler angles can describe one direction, so forward vectors are compared. Roll about
  // the light's axis goes unnoticed.
  EXPECT_THAT(light.transform().forward(),
              test::Near(engine::Quaternion::Euler(lights.lightRotation) * engine::Vector3::Forward()));
}

TEST_F(LightingTest, EachLocationAndScreenHasItsLightAndFog) {
  // Stored before the boot, because the menu has to come up already lit for the saved location.
  Storage::SetInt("location.currentLocationKey", static_cast<int>(Type::Forest));
  BootToMenu();
  auto& s = SettingsManager::settings();
  ExpectLit(s.forestLights);
  EXPECT_TRUE(RenderSettings::fog);
  // Fog must be complete nearer than the track is generated, or new chunks would be seen
  // appearing.
  EXPECT_LT(RenderSettings::fogEnd, s.generationDistance);

  const std::pair<State, const LightSettings&> screens[] = {{State::Map, s.mapSceneLights},
                                                            {State::Store, s.storeLights},
                                                            {State::Cloakroom, s.storeLights},
                                                            {State::DailyReward, s.storeLights}};
  for (const auto& [state, lights] : screens) {
    ChangeState(state);
    ExpectLit(lights);
    // Going back to the menu between screens shows that the location's light is restored, not just
    // replaced by the next screen's.
    ChangeState(State::Menu);
    ExpectLit(s.forestLights);
  }

  const std::pair<Type, const LightSettings&> locations[] = {
      {Type::NewYork, s.newyorkLights},   {Type::Beach, s.beachLights},
      {Type::Bridge, s.bridgeLights},     {Type::Egypt, s.egyptLights},
      {Type::WildWest, s.wildwestLights}, {Type::Moon, s.moonLights},
      {Type::Cave, s.caveLights},         {Type::UnderConstruction, s.caveLights},  // unchanged
  };
  // Order matters at the end: UnderConstruction keeps the light set before it, so it has to follow
  // Cave directly.
  for (const auto& [type, lights] : locations) {
    LightManager::SetLocationLight(Location(type));
    ExpectLit(lights);
  }

  // The cave light is showing at this point, yet validating the moon's record is enough to apply
  // it.
  s.moonLights.lightRotation = {10, 20, 0};
  s.moonLights.OnValidate();
  ExpectLit(s.moonLights);
}

TEST_F(LightingTest, TheWorldBendsByTheSettingsUntilTheApplicationFinishes) {
  const auto bend = [] { return engine::ShaderGlobals::GetVector("_WorldBend"); };
  EditSettings([] { SettingsManager::settings().curvature = {1, 2, 3}; });
  BootToMenu();
  EXPECT_EQ(bend(), (engine::Vector4{1, 2, 3, 0}));
  SettingsManager::settings().curvature = {4, 5, 6};
  SettingsManager::settings().OnValidate();
  EXPECT_EQ(bend(), (engine::Vector4{4, 5, 6, 0}));
  Velora::Events::ApplicationFinished.Call();
  EXPECT_EQ(bend(), engine::Vector4{});
}

}  // namespace
