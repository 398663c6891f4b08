/*
 * Builds the ordered chain of locations from the settings, remembers which one is current and
 * moves on when its coin target is met. The move takes two steps: entering Finish adds the race's
 * coins and marks a reached location as passed, and the following PreReset makes the next one
 * current. Two flags link the steps, one against counting a race twice and one that holds the
 * pending move. Storage holds the type number of the current location, which Reset reads back, so
 * a change must be saved before Reset runs.
 */
#include "game/progression/locations_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/resources/resources.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"

namespace Velora::Application::Managers {

using Velora::Managers::StorageManager;

namespace {

constexpr const char* kCurrentLocationKey = "location.currentLocationKey";

constexpr int Number(Location::Type type) { return static_cast<int>(type); }

// The locations are the files of one folder; what is missing is the fault of the folder.
std::string InFolder(const std::string& problem) {
  return Records::NameSource(SettingsManager::generationFolder, problem);
}

// A location of another type would leave the chain without the one the file was meant for, and only that
// absence be reported. The track is built from the families long after the file was read: a location
// without a road would fail at every frame of its race.
void CheckLocation(const Settings::GenerationSettings& asset) {
  const auto fail = [&](const std::string& problem) {
    throw std::runtime_error(Records::NameSource(Records::SourceOf(asset), problem));
  };
  constexpr int kFirst = Number(Location::Type::NewYork);
  constexpr int kLast = Number(Location::Type::Cave);
  if (asset.location < kFirst || asset.location > kLast) {
    fail("location: " + std::to_string(asset.location) + " is none of the location types " +
         std::to_string(kFirst) + " to " + std::to_string(kLast));
  }
  if (asset.data.empty()) fail("data: the location has no road");
  for (size_t i = 0; i < asset.data.size(); ++i) {
    const Managers::GenerationType& family = asset.data[i];
    const std::string entry = "data[" + std::to_string(i) + "]";
    if (!family.road) fail(entry + ": the family has no road");
    for (const auto& [list, listName] :
         {std::pair{&family.decorations, "decorations"}, {&family.contents, "contents"}}) {
      for (size_t j = 0; j < list->size(); ++j) {
        if (!(*list)[j]) fail(entry + "." + listName + "[" + std::to_string(j) + "]: names no preset");
      }
    }
  }
}

Location& Numbered(int number) { return LocationsManager::GetLocation(static_cast<Location::Type>(number)); }

}  // namespace

void LocationsManager::StaticInit() {
  Events::PreReset += &OnPreReset;
  Events::StateChanged += &OnStateChanged;
  // Save dereferences the current location, which Reset sets further down. Building the chain
  // loads the locations without raising an event, so Save does not run before that.
  Events::LocationUpdated += &Save;
  Events::LocationChanged += &Save;
  BuildChain();
  Reset();
  Save();  // so that a saved location that Reset refused is reported only once
}

void LocationsManager::BuildChain() {
  auto assets = SettingsManager::generation();
  if (assets.empty()) throw std::runtime_error(InFolder("There are no locations"));
  std::stable_sort(assets.begin(), assets.end(),
                   [](const auto& a, const auto& b) { return a->index < b->index; });
  Location* previous = nullptr;
  for (const auto& asset : assets) {
    CheckLocation(*asset);
    // An existing entry is left alone, so a duplicate type shows as added being false. Map entries
    // keep their address while others are added, which the previous links and currentLocation
    // depend on.
    const auto [entry, added] = locations().try_emplace(static_cast<Location::Type>(asset->location), *asset);
    if (!added) {
      throw std::runtime_error(Records::NameSource(
          Records::SourceOf(*asset), "Two locations have the type " + std::to_string(asset->location)));
    }
    Location& location = entry->second;
    location.SetLocationIsFirst(asset == assets.front());
    location.SetLocationIsLast(asset == assets.back());
    location.SetPreviousLocation(previous);
    previous = &location;
  }
}

Location& LocationsManager::GetLocation(Location::Type type) {
  const auto found = locations().find(type);
  if (found == locations().end())
    throw std::out_of_range(InFolder("There is no location of type " + std::to_string(Number(type))));
  return found->second;
}

Location& LocationsManager::GetNextLocation(const Location& location) {
  // Steps by type number, not along the links of BuildChain: from type 3 it asks for 4, and throws
  // if the map has no such type.
  return Numbered(Number(location.GetType()) + 1);
}

Location& LocationsManager::GetPreviousLocation(const Location& location) {
  return Numbered(Number(location.GetType()) - 1);
}

Location& LocationsManager::GetUnderConstructionLocation() {
  EnsureInit();
  static Location underConstructionLocation(Location::Type::UnderConstruction);
  return underConstructionLocation;
}

void LocationsManager::ChangeCurrentLocation(Location& location) {
  if (&location == currentLocation()) return;
  for (GenerationType& family :
       engine::NotNull(GetCurrentLocation().GetSettings(), "The location's settings").data) {
    family.UnloadAll();
  }
  engine::Resources::UnloadUnused();
  currentLocation() = &location;
  Events::LocationChanged.Call();
}

void LocationsManager::UpdateCurrentProgress() {
  // Finish is entered again after the gift, missions and rate screens, with the same coins.
  if (isCurrentProgressUpdated()) return;
  Location& location = GetCurrentLocation();
  // The plain coin count decides whether the race counts, but the boosted count is added. With
  // progress 80, target 100 and 15 coins boosted to 30, progress becomes 110 and the location is
  // reached.
  if (location.IsPassed() || CounterManager::values().levelCoins < 1) return;
  location.AddProgress(CounterManager::values().levelCoinsWithBoost);
  isCurrentProgressUpdated() = true;
  isLocationShouldUpdate() = location.IsReached();
}

void LocationsManager::UpdateLocation(bool shouldChangeLocation) {
  if (!isLocationShouldUpdate()) return;
  GetCurrentLocation().ChangeState(Location::State::Passed);
  // At Finish the call stops here with the flag still set, so that PreReset can complete the move.
  // On the last location the flag is cleared and the location stays current.
  if (!shouldChangeLocation) return;
  isLocationShouldUpdate() = false;
  if (!GetCurrentLocation().IsLast()) ChangeCurrentLocation(GetNextLocation());
}

void LocationsManager::Save() {
  StorageManager::SetInt(kCurrentLocationKey, Number(GetCurrentLocation().GetType()));
}

void LocationsManager::Reset() {
  isCurrentProgressUpdated() = false;
  // The map is sorted by type, so its ends give the range a saved number may have. A gap inside
  // that range still makes Numbered throw.
  const int lowest = Number(locations().begin()->first);
  const int highest = Number(locations().rbegin()->first);
  currentLocation() = &Numbered(
      StorageManager::GetIntInRange(kCurrentLocationKey, Number(Location::Type::NewYork), lowest, highest));
}

void LocationsManager::OnPreReset() {
  // Must come before Reset, which replaces the current location by the saved one; the move has
  // been saved by then through LocationChanged.
  UpdateLocation(true);
  Reset();
}

void LocationsManager::OnStateChanged() {
  using State = StatesManager::State;
  const State previous = StatesManager::previousState();
  if (StatesManager::currentState() == State::Finish) {
    // Coming back from Settings is not a new finish, and outside regular races no coins are
    // counted here.
    if (previous != State::Settings && !LevelsManager::isTutorial() && LevelsManager::IsRegular()) {
      UpdateCurrentProgress();
      UpdateLocation(false);
    }
    Save();
  } else if (StatesManager::currentState() == State::Menu) {
    // Going from Revive straight to the menu skips Finish, so the coins are counted here. If they
    // reach the target, the next PreReset both passes the location and moves on.
    if (previous == State::Revive) UpdateCurrentProgress();
    Save();
  }
}

}  // namespace Velora::Application::Managers
