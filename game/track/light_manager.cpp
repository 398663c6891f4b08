/*
 * Writes one lighting record into the global render settings and the directional light when the
 * game changes state. StaticInit ties events to small handlers, each of which picks a record from
 * the settings, and all of them end in SetLightsSettings. That method replaces every value it
 * handles, so the last event decides the look.
 */
#include "game/track/light_manager.h"

#include "engine/render/light.h"
#include "framework/core/events.h"
#include "game/flow/events.h"
#include "game/flow/scene_manager.h"
#include "game/flow/settings_manager.h"
#include "game/progression/locations_manager.h"
#include "game/track/light.h"

namespace Velora::Application::Managers {
namespace {

const Settings::LightSettings* LightsOf(Location::Type type) {
  // The result points into the settings and is not a copy.
  const Settings::ApplicationSettings& settings = SettingsManager::settings();
  switch (type) {
    case Location::Type::NewYork: return &settings.newyorkLights;
    case Location::Type::Beach: return &settings.beachLights;
    case Location::Type::Bridge: return &settings.bridgeLights;
    case Location::Type::Forest: return &settings.forestLights;
    case Location::Type::WildWest: return &settings.wildwestLights;
    case Location::Type::Egypt: return &settings.egyptLights;
    case Location::Type::Moon: return &settings.moonLights;
    case Location::Type::Cave: return &settings.caveLights;
    // The caller then keeps the lighting already in place, so a new location type needs its own
    // case above to be lit.
    default: return nullptr;
  }
}

void OnLightSettingsChanged(const Settings::LightSettings* lightSettings) {
  LightManager::SetLightsSettings(engine::NotNull(lightSettings, "The light settings"));
}

}  // namespace

void LightManager::StaticInit() {
  // A reset and the two menu states bring back the location's light, while the store, daily
  // reward, cloakroom and rent screens share one record.
  Velora::Events::Reset += &SetCurrentLocationLight;
  Events::StoreState += &SetStoreLight;
  Events::DailyRewardState += &SetStoreLight;
  Events::CloakroomState += &SetStoreLight;
  Events::MenuState += &SetCurrentLocationLight;
  Events::MapState += &SetMapLight;
  Events::RentState += &SetStoreLight;
  Events::MenuTutorialState += &SetCurrentLocationLight;
  Events::LightSettingsChanged += &OnLightSettingsChanged;
}

void LightManager::SetCurrentLocationLight() { SetLocationLight(LocationsManager::GetCurrentLocation()); }
void LightManager::SetStoreLight() { SetLightsSettings(SettingsManager::settings().storeLights); }
void LightManager::SetMapLight() { SetLightsSettings(SettingsManager::settings().mapSceneLights); }

void LightManager::SetLocationLight(const Location& location) {
  EnsureInit();
  if (const Settings::LightSettings* lights = LightsOf(location.GetType())) SetLightsSettings(*lights);
}

void LightManager::SetLightsSettings(const Settings::LightSettings& lightSettings) {
  EnsureInit();
  using engine::RenderSettings;
  RenderSettings::skybox = lightSettings.skybox;
  RenderSettings::fogColor = lightSettings.fogColor;
  RenderSettings::ambientGroundColor = lightSettings.groundColor;
  RenderSettings::ambientEquatorColor = lightSettings.equatorColor;
  RenderSettings::ambientSkyColor = lightSettings.skyColor;

  // The light must have woken by now, since dirLight is null before its OnAwake. The render
  // settings above are already changed if this check fails.
  Entities::Light& light = engine::NotNull(SceneManager::directionalLight(), "The directional light");
  light.dirLight->color = lightSettings.lightColor;
  light.dirLight->intensity = lightSettings.lightIntensity;
  light.SetRotation(lightSettings.lightRotation);
}

}  // namespace Velora::Application::Managers
