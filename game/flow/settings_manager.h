/*
 * Gives the game one place to reach its settings. Four types are fetched by class through the
 * framework's manager of the same name, while the cloakroom and location settings are loaded by
 * path and kept in this class's own fields.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/core/static_class.h"
#include "framework/managers/settings_manager.h"
#include "game/flow/settings_application.h"
#include "game/flow/settings_audio.h"
#include "game/flow/settings_generation.h"
#include "game/flow/settings_items.h"

namespace Velora::Application::Managers {

// The game's settings assets. Every accessor is cheap enough to be called many times a frame.
class SettingsManager : public StaticClass<SettingsManager> {
 public:
  static Settings::ApplicationSettings& settings() { return Get<Settings::ApplicationSettings>(); }
  static Settings::ItemsSettings& items() { return Get<Settings::ItemsSettings>(); }
  static Settings::SoundSettings& sound() { return Get<Settings::SoundSettings>(); }
  static Settings::MusicSettings& music() { return Get<Settings::MusicSettings>(); }
  static Settings::CloakroomSettings& cloakroom();
  static constexpr const char* generationFolder = "Settings2/Generation";
  // One per location, sorted by path.
  VELORA_STATIC_FIELD(generation, std::vector<std::shared_ptr<Settings::GenerationSettings>>)

 private:
  // Lets the base class reach the private StaticInit.
  friend StaticClass;
  static void StaticInit();

  template <class T>
  static T& Get() {
    // Initialization comes before the fetch, so using one of these accessors also prepares the
    // assets loaded by path.
    EnsureInit();
    return Velora::Managers::SettingsManager::GetSettings<T>();
  }

  // Private because it may be null; cloakroom() is the checked way in.
  VELORA_STATIC_FIELD(cloakroomAsset, std::shared_ptr<Settings::CloakroomSettings>)
};

}  // namespace Velora::Application::Managers
