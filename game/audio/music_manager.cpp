/*
 * Picks background music from the level type, the location and the state being entered or left,
 * and passes the choice to ChangeTheme. That fades out whatever plays, and StartTheme then fades
 * in the replacement. The `music` handle tells both what is playing, and one tween name lets a
 * later request cancel an earlier one. Location themes take an extra step: GetMapMusic finds them
 * in the maps that StaticInit fills and loads their clip on demand, while each finished change
 * unloads the clips of the other locations.
 */
#include "game/audio/music_manager.h"

#include <algorithm>

#include "engine/audio/clip.h"
#include "framework/audio/music.h"
#include "framework/core/events.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"

namespace Velora::Application::Managers {

using Type = Location::Type;
using State = StatesManager::State;

// Both maps must list the same locations: GetMapMusic checks only the first for the type and then
// calls at() on the second, which throws on a missing key.
void MusicManager::StaticInit() {
  Subscribe();
  Settings::MusicSettings& settings = SettingsManager::music();
  // Pointers rather than copies, so a clip that GetMapMusic loads is stored in the settings
  // themselves.
  locationThemes() = {
      {Type::NewYork, &settings.mainTheme},      {Type::Beach, &settings.beachTheme},
      {Type::Bridge, &settings.bridgeTheme},     {Type::Forest, &settings.forestTheme},
      {Type::WildWest, &settings.wildWestTheme}, {Type::Egypt, &settings.egyptTheme},
      {Type::Moon, &settings.moonTheme},         {Type::Cave, &settings.caveTheme},
  };
  // The paths are copied here, so a path changed in the settings later has no effect.
  locationThemePaths() = {
      {Type::NewYork, settings.mainThemePath},      {Type::Beach, settings.beachThemePath},
      {Type::Bridge, settings.bridgeThemePath},     {Type::Forest, settings.forestThemePath},
      {Type::WildWest, settings.wildWestThemePath}, {Type::Egypt, settings.egyptThemePath},
      {Type::Moon, settings.moonThemePath},         {Type::Cave, settings.caveThemePath},
  };
}

void MusicManager::Subscribe() {
  Velora::Events::MusicEnabled += &OnMusicEnabled;
  Events::LevelTypeChanged += &OnLevelTypeChanged;
  Events::StoreState += &OnStoreState;
  Events::DailyRewardState += &OnDailyRewardState;
  Events::CloakroomState += &OnCloakroomState;
  Events::MapState += &OnMapState;
  Events::LocationScrollRequest += &OnLocationScrollRequest;
  Events::LocationChanged += &OnLocationChanged;
  Events::StateChanged += &OnStateChaged;
}

void MusicManager::PlayMainMusic(LevelType levelType) {
  switch (levelType) {
    case LevelType::PVP: ChangeTheme(&SettingsManager::music().duelsModeTheme); break;
    case LevelType::Regular: ChangeTheme(GetMapMusic()); break;
    // A bonus level keeps whatever is playing.
    case LevelType::Bonus: break;
  }
}

// These pass addresses inside the settings, because ChangeTheme holds the pointer until its
// fade-out has ended; a temporary Reference would be gone by then.
void MusicManager::PlayStoreMusic() { ChangeTheme(&SettingsManager::music().storeTheme); }
void MusicManager::PlayDailyMusic() { ChangeTheme(&SettingsManager::music().dailyTheme); }
void MusicManager::PlayCloakroomMusic() { ChangeTheme(&SettingsManager::music().cloakroomTheme); }
void MusicManager::PlayMapAmbience() { ChangeTheme(&GetCurrentMapAmbience()); }

Location::Type MusicManager::CurrentLocationType() {
  const Location* location = LocationsManager::currentLocation();
  return location ? location->GetType() : Type::None;
}

Audio::Reference* MusicManager::GetMapMusic() {
  const Type type = CurrentLocationType();
  const auto found = locationThemes().find(type);
  if (found == locationThemes().end()) return nullptr;
  Reference& theme = *found->second;
  const std::string& path = locationThemePaths().at(type);
  // A theme with an empty path keeps the clip it has, even when that one is not loaded.
  if ((!theme.clip || !theme.clip->isLoaded()) && !path.empty()) theme.clip = engine::AudioClip::Load(path);
  return &theme;
}

Audio::Reference& MusicManager::GetMapAmbience(const Location* location) {
  Settings::MusicSettings& settings = SettingsManager::music();
  switch (location ? location->GetType() : Type::None) {
    case Type::Beach: return settings.beachAmbience;
    case Type::Bridge: return settings.bridgeAmbience;
    case Type::Forest: return settings.forestAmbience;
    case Type::WildWest: return settings.wildWestAmbience;
    case Type::Egypt: return settings.egyptAmbience;
    case Type::Moon: return settings.moonAmbience;
    case Type::Cave: return settings.caveAmbience;
    case Type::UnderConstruction: return settings.underConstructionAmbience;
    // New York, None and a type without a case of its own all get this ambience, so the result
    // always refers to a real setting.
    default: return settings.newYorkAmbience;
  }
}

Audio::Reference& MusicManager::GetCurrentMapAmbience() {
  return GetMapAmbience(LocationsManager::currentLocation());
}

// With nothing playing the theme starts at once. Otherwise the fade runs twice, first out and then
// in: with a duration of 0.5 the change takes one second.
void MusicManager::ChangeTheme(const Reference* newTheme) {
  if (!newTheme) return;
  const float fade = SettingsManager::music().themeChangeFadeDuration;
  Audio::Entities::Node* current = music().get();
  if (!current) {
    // One that the music switch sent back would have faded out silently before its clips were unloaded.
    if (!(music() == Audio::Entities::Node::Handle())) UnloadLocationMusicExcept(CurrentLocationType());
    StartTheme(*newTheme, fade);
    return;
  }
  // The name covers the fade-out below and the fade-in of StartTheme, so whichever is under way
  // ends here and cannot work against the new fade.
  current->StopTween(musicChangeTweenName, false);
  // Decoded at the change of screen, not in the frame of the race in which the fade may end.
  if (newTheme->clip) newTheme->clip->data();
  // The old theme stops before the unloading, since its clip may be among those unloaded. The
  // location is read when the fade ends: after a move from New York to Beach, Beach stays loaded
  // and New York goes.
  current->Sequence({current->Volume(fade, 0), current->Finish([newTheme, fade] {
                       // Looked up again through the handle, as the entity may have gone back to
                       // its pool during the fade.
                       if (Audio::Entities::Node* playing = music().get()) playing->Stop();
                       UnloadLocationMusicExcept(CurrentLocationType());
                       StartTheme(*newTheme, fade);
                     }),
                     current->Name(musicChangeTweenName)});
}

void MusicManager::StartTheme(const Reference& theme, float fadeDuration) {
  Audio::Entities::Node* entity = Velora::Music::Play(theme, true);
  // Stored before the null check, so that a refused start does not leave the previous entity in
  // the handle.
  music() = entity;
  if (!entity) return;
  entity->SetVolume(0);
  // A configured volume of 1.4 fades in to 1, and a negative one to 0.
  entity->Sequence({entity->Volume(fadeDuration, std::clamp(theme.volume, 0.0f, 1.0f)),
                    entity->Name(musicChangeTweenName)});
}

// A type without a theme, such as None, matches no entry, so all the location clips are unloaded.
void MusicManager::UnloadLocationMusicExcept(Location::Type location) {
  for (const auto& [type, theme] : locationThemes()) {
    // The reference keeps the clip, which GetMapMusic loads again when it is needed.
    if (type != location && theme->clip) theme->clip->Unload();
  }
}

void MusicManager::OnMusicEnabled() { PlayMainMusic(LevelsManager::currentLevelType()); }

void MusicManager::OnLevelTypeChanged(LevelType levelType) { PlayMainMusic(levelType); }

// Previews the ambience of the location scrolled to, which need not be the current one. With no
// music playing, scrolling does not start any.
void MusicManager::OnLocationScrollRequest(Location* location) {
  if (music().get()) ChangeTheme(&GetMapAmbience(location));
}

// GetMapMusic asks LocationsManager for the location, so the event has to come after the current
// location was updated.
void MusicManager::OnLocationChanged() { ChangeTheme(GetMapMusic()); }

void MusicManager::OnStateChaged() {
  // Opening the settings popup keeps the music.
  if (StatesManager::currentState() == State::Settings) return;
  // Leaving any of these returns to the location's theme, also when that theme is playing.
  switch (StatesManager::previousState()) {
    // Going from the map to the store asks for two themes, this one and the store's. The later
    // call wins, because each ChangeTheme cancels the fade of the one before.
    case State::Finish:
    case State::Store:
    case State::DailyReward:
    case State::Map:
    case State::Rent:
    case State::Cloakroom: ChangeTheme(GetMapMusic()); break;
    default: break;
  }
}

}  // namespace Velora::Application::Managers
