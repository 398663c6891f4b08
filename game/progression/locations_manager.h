#pragma once

#include <map>

#include "framework/core/static_class.h"
#include "game/progression/location.h"

namespace Velora::Application::Managers {

// The chain of locations. A location is passed at the finish where it reaches its target; the next one
// becomes current at the following reset. The locations live as long as the process.
class LocationsManager : public StaticClass<LocationsManager> {
 public:
  VELORA_STATIC_FIELD(locations, std::map<Location::Type, Location>)
  VELORA_STATIC_FIELD(currentLocation, Location*)
  // The last race added progress.
  VELORA_STATIC_FIELD(isCurrentProgressUpdated, bool)
  // The current location has reached its target and is to be left.
  VELORA_STATIC_FIELD(isLocationShouldUpdate, bool)

  static Location& GetCurrentLocation() { return *currentLocation(); }
  static std::map<Location::Type, Location>& GetLocations() { return locations(); }
  // These throw when the chain has no such location.
  static Location& GetLocation(Location::Type type);
  static Location& GetNextLocation() { return GetNextLocation(GetCurrentLocation()); }
  static Location& GetNextLocation(const Location& location);
  static Location& GetPreviousLocation() { return GetPreviousLocation(GetCurrentLocation()); }
  static Location& GetPreviousLocation(const Location& location);
  // The placeholder shown after the last location.
  static Location& GetUnderConstructionLocation();

  static float GetCurrentProgress() { return GetCurrentLocation().GetProgress(); }
  static bool IsCurrentProgressUpdated() { return isCurrentProgressUpdated(); }
  static bool IsLocationShouldUpdate() { return isLocationShouldUpdate(); }

  static void ChangeCurrentLocation(Location& location);
  // Adds the race's coins to the current location, once per race.
  static void UpdateCurrentProgress();
  static void UpdateLocation(bool shouldChangeLocation);
  static void Save();
  static void Reset();

 private:
  friend StaticClass;
  static void StaticInit();
  static void BuildChain();
  static void OnPreReset();
  static void OnStateChanged();
};

}  // namespace Velora::Application::Managers
