/*
 * Raises a flag when there are more locations than the stored count, and lowers it on the map
 * state event.
 */
#include "game/progression/version_manager.h"

#include "framework/managers/storage_manager.h"
#include "game/flow/events.h"
#include "game/progression/locations_manager.h"

namespace Velora::Application::Managers {

using Velora::Managers::StorageManager;

void VersionManager::StaticInit() {
  constexpr const char* kLocationsCountKey = "location.locationsCountKey";
  Events::MapState += &OnMapState;
  const int count = static_cast<int>(LocationsManager::GetLocations().size());
  // The new count is stored at once, so the next start with the same count returns here.
  if (StorageManager::GetInt(kLocationsCountKey, 1) >= count) return;
  isNewLocationsAdded() = true;
  StorageManager::SetInt(kLocationsCountKey, count);
  StorageManager::Save();
}

}  // namespace Velora::Application::Managers
