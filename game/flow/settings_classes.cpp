/*
 * Lists the settings types that the game registers as asset classes. The list is built afresh on
 * each call and returned by value.
 */
#include "game/flow/settings_classes.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/flow/settings_application.h"
#include "game/flow/settings_audio.h"
#include "game/flow/settings_generation.h"
#include "game/flow/settings_items.h"

namespace Velora::Application::Settings {

std::vector<Records::AssetClass> Classes() {
  using Records::AssetClass;
  // Includes the two types that SettingsManager loads by path, CloakroomSettings and
  // GenerationSettings, beside the four it fetches by type.
  return {
      AssetClass::Of<ApplicationSettings>(), AssetClass::Of<ItemsSettings>(),
      AssetClass::Of<MusicSettings>(),       AssetClass::Of<SoundSettings>(),
      AssetClass::Of<CloakroomSettings>(),   AssetClass::Of<GenerationSettings>(),
  };
}

}  // namespace Velora::Application::Settings
