/*
 * Loads the settings assets when the director starts and finds them by class or by file name.
 * StaticInit hooks the start event and sets up input and frame rate; Load then fills the map by
 * name, the list by class and the settings() record. Find and the GetSettings overloads pass
 * through CheckAccess, which refuses them until the director has started.
 */
#include "framework/managers/settings_manager.h"

#include <stdexcept>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "framework/core/director.h"
#include "framework/core/events.h"
#include "framework/helpers/yaml.h"
#include "framework/services/build.h"

namespace Velora::Managers {
namespace {

constexpr int kTargetFrameRate = 60;

// Marked noreturn so that Find can end with this call and no return statement.
[[noreturn]] void FailNotFound(std::string_view key) {
  throw std::out_of_range(std::string(key) + " was not present in the dictionary");
}

// Falls back to the resource path when the text does not load, so an error message still has
// something to name.
std::string FileOf(const std::string& path) {
  const auto text = engine::Resources::Load<engine::TextAsset>(path);
  return text ? Records::SourceName(*text, path) : path;
}

}  // namespace

void SettingsManager::StaticInit() {
  Events::DirectorStarted += &SettingsManager::OnDirectorStarted;
  engine::Input::SetMultiTouchEnabled(false);
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

void SettingsManager::OnDirectorStarted() { Load(); }

void SettingsManager::Load() {
  std::vector<std::string> paths;  // parallel to settingsByType
  for (const std::string& path : engine::Resources::List(settingsDirectoryPath)) {
    // The main settings file lies in the same folder but is read separately at the end of Load;
    // the build information is not a settings asset here either.
    if (path == settingsFilePath || path == Build::infoFilePath) continue;
    const auto asset = Records::LoadAsset<BaseSettings>(path);
    if (!asset) continue;

    const BaseSettings& added = *asset;
    for (size_t i = 0; i < paths.size(); ++i) {
      const BaseSettings& other = *settingsByType()[i];
      // One match is enough for a clash: two assets of the same class clash even under different
      // names. typeid compares exact classes, so a base class and a class derived from it can both
      // be present.
      if (other.name != added.name && typeid(other) != typeid(added)) continue;
      const std::string shared =
          other.name == added.name ? "name " + added.name : "class " + engine::FullName(typeid(added));
      throw std::invalid_argument("Duplicate settings assets: " + FileOf(paths[i]) + " and " + FileOf(path) +
                                  " both have the " + shared);
    }
    settingsByFilename().emplace(asset->name, asset);
    // The raw pointer stays valid because the map entry just added shares ownership of the asset.
    // The emplace cannot meet a taken name, as the loop above has already thrown for one.
    settingsByType().push_back(asset.get());
    paths.push_back(path);
  }
  settings() = Yaml::DeserializeFile<Velora::Settings::Settings>(settingsFilePath);
}

void SettingsManager::CheckAccess() {
  EnsureInit();
  if (!Directors::Director::IsDirectorStarted()) throw Exceptions::TooEarlyAccessException();
}

SettingsManager::BaseSettings& SettingsManager::Find(const std::type_info& type,
                                                     bool (*derives)(BaseSettings*)) {
  CheckAccess();
  // The exact class is sought through the whole list before derived ones are considered. Otherwise
  // a derived asset loaded first would hide the base asset that was asked for.
  for (BaseSettings* asset : settingsByType()) {
    if (typeid(*asset) == type) return *asset;
  }
  for (BaseSettings* asset : settingsByType()) {
    if (derives(asset)) return *asset;
  }
  FailNotFound(engine::FullName(type));
}

const SettingsManager::Map& SettingsManager::GetSettings() {
  CheckAccess();
  return settingsByFilename();
}

SettingsManager::BaseSettings& SettingsManager::GetSettings(std::string_view filename) {
  // The overload without arguments makes the access check, so none is needed here.
  const auto found = GetSettings().find(filename);
  if (found == GetSettings().end()) FailNotFound(filename);
  return *found->second;
}

const std::string& SettingsManager::GetServicesLeaderboardID(int index) {
  const std::vector<std::string>& leaderboards = settings().services.leaderboards;
  // std::ssize is signed, so both tests compare plain ints with signed sizes. With 3 entries, 0 to
  // 2 pass, while -1 and 3 throw.
  if (index < 0 || index >= std::ssize(leaderboards)) {
    throw std::out_of_range(FileOf(settingsFilePath) + ": services.leaderboards has no entry " +
                            std::to_string(index));
  }
  return leaderboards[index];
}

}  // namespace Velora::Managers
