#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/core/static_class.h"
#include "framework/settings/base_settings.h"
#include "framework/settings/settings.h"

namespace Velora::Managers {

// The settings assets of the "Settings" folder, loaded when the director starts. Every GetSettings throws
// TooEarlyAccessException before that, and std::out_of_range for an asset that is not there.
class SettingsManager : public StaticClass<SettingsManager> {
 public:
  using BaseSettings = Velora::Settings::BaseSettings;
  using Map = std::map<std::string, std::shared_ptr<BaseSettings>, std::less<>>;

  static constexpr const char* settingsDirectoryPath = "Settings";
  static constexpr const char* settingsFilePath = "Settings/settings";

  VELORA_STATIC_FIELD(settings, Velora::Settings::Settings)

  // The asset of exactly the class T, or else the first that derives from it.
  template <std::derived_from<BaseSettings> T>
  static T& GetSettings() {
    // Nothing is ever reloaded, so the first answer holds for good.
    static T* found = nullptr;
    if (!found) {
      found =
          &static_cast<T&>(Find(typeid(T), [](BaseSettings* asset) { return !!dynamic_cast<T*>(asset); }));
    }
    return *found;
  }
  static const Map& GetSettings();
  static BaseSettings& GetSettings(std::string_view filename);

  // Throws, naming the settings file, for an index that the list lacks.
  static const std::string& GetServicesLeaderboardID(int index);

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnDirectorStarted();
  static void Load();
  static void CheckAccess();
  static BaseSettings& Find(const std::type_info& type, bool (*derives)(BaseSettings*));

  VELORA_STATIC_FIELD(settingsByFilename, Map)
  VELORA_STATIC_FIELD(settingsByType, std::vector<BaseSettings*>)  // one per exact class, in load order
};

}  // namespace Velora::Managers
