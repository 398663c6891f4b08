#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/audio/entities.h"
#include "framework/core/static_class.h"
#include "game/progression/level_type.h"
#include "game/progression/location.h"

namespace Velora::Application::Managers {

// Keeps one looping theme playing and cross-fades it to the theme of wherever the game goes. Of the eight
// location themes only the current location's clip stays loaded.
class MusicManager : public StaticClass<MusicManager> {
 public:
  using Reference = Audio::Reference;

  static constexpr std::string_view musicChangeTweenName = "musicChange";

  // Expires by itself once the entity goes back to its pool.
  VELORA_STATIC_FIELD(music, Audio::Entities::Node::Handle)
  // Into the music settings, which live as long as the process.
  VELORA_STATIC_FIELD(locationThemes, std::map<Location::Type, Reference*>)
  VELORA_STATIC_FIELD(locationThemePaths, std::map<Location::Type, std::string>)

  static void PlayMainMusic(LevelType levelType);
  static void PlayStoreMusic();
  static void PlayDailyMusic();
  static void PlayCloakroomMusic();
  static void PlayMapAmbience();

  // Null for a location without a theme. Loads the theme's clip from its path when it is not loaded.
  static Reference* GetMapMusic();
  // Null is taken for None.
  static Reference& GetMapAmbience(const Location* location);
  static Reference& GetCurrentMapAmbience();
  // Does nothing without a theme. A change during a cross-fade replaces the pending one.
  static void ChangeTheme(const Reference* newTheme);
  static void UnloadLocationMusicExcept(Location::Type location);

 private:
  friend StaticClass;
  static void StaticInit();
  static void Subscribe();

  static void OnMusicEnabled();
  static void OnLevelTypeChanged(LevelType levelType);
  static void OnStoreState() { PlayStoreMusic(); }
  static void OnDailyRewardState() { PlayDailyMusic(); }
  static void OnCloakroomState() { PlayCloakroomMusic(); }
  static void OnMapState() { PlayMapAmbience(); }
  static void OnLocationScrollRequest(Location* location);
  static void OnLocationChanged();
  static void OnStateChaged();

  static void StartTheme(const Reference& theme, float fadeDuration);
  static Location::Type CurrentLocationType();
};

}  // namespace Velora::Application::Managers
