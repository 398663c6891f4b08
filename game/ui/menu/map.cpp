/*
 * Lets the player look through the locations and pick one to play. The viewed type is the state
 * that everything else follows: an arrow changes it, refreshes the buttons and the panel from it,
 * then sends LocationScrollRequest, which the map scene answers by sliding. The current location
 * itself changes only in OnPlayButtonClicked. OnStartShowing must run before the buttons are used,
 * because it sets the viewed type and the chain that Find searches.
 */
#include "game/ui/menu/map.h"

#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/locations_manager.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/location_progress_panel.h"

namespace Velora::Application::Screens {

using namespace Managers;
using State = StatesManager::State;

namespace {

// Relies on the enum values standing next to each other in chain order, with UnderConstruction
// right after the last location. The result may be a value the chain lacks, so it is checked with
// Find where that matters.
Location::Type Step(Location::Type type, int by) {
  return static_cast<Location::Type>(static_cast<int>(type) + by);
}

}  // namespace

void Map::Subscribe() {
  Screen::Subscribe();
  SubscribeChildrenOfType<Entities::ButtonSocial>();
  Events::MapState += Bind<&Map::OnMapState>(this);
}

// The whole base step, not the framework's alone: the quit handler must not outlive the screen.
void Map::Unsubscribe() {
  Screen::Unsubscribe();
  UnsubscribeChildrenOfType<Entities::ButtonSocial>();
  Events::MapState -= Bind<&Map::OnMapState>(this);
}

void Map::OnStartShowing() {
  Screen::OnStartShowing();
  // A pulse cut short may have left the button larger than 1.
  buttons.play->SetScale(1);
  buttons.back->Show();
  currentViewedLocationType = LocationsManager::GetCurrentLocation().GetType();
  // Must be set before the two updates below: Find returns null without it, and play would look
  // unavailable. It points at the manager's own map, so later changes to a location are seen here.
  locations = &LocationsManager::GetLocations();
  UpdateButtons(false);
  UpdateLocationInfo();
}

Location* Map::Find(Type type) const {
  if (!locations) return nullptr;
  const auto found = locations->find(type);
  return found == locations->end() ? nullptr : &found->second;
}

// The developer switch opens every location, but not one that the chain does not have.
void Map::OnPlayButtonClicked() {
  // A press shakes the button when it is unavailable or when the viewed type is not in the chain.
  Location* viewed = Find(currentViewedLocationType);
  if (!buttons.play->IsAvailable() || !viewed) {
    buttons.play->Shake();
    return;
  }
  if (currentViewedLocationType != LocationsManager::GetCurrentLocation().GetType()) {
    LocationsManager::ChangeCurrentLocation(*viewed);
  }
  Hide([] { StatesManager::ChangeState(State::Menu); });
}

// The arrow is hidden where there is nothing to the left; a press that arrives anyway changes nothing.
void Map::OnArrowLeftButtonClicked() {
  Location* previous = Find(Step(currentViewedLocationType, -1));
  if (!previous) return;
  // The new type has to be stored first, as both updates read it.
  currentViewedLocationType = previous->GetType();
  UpdateButtons(true);
  UpdateLocationInfo();
  Events::LocationScrollRequest.Call(previous);
}

// Past the last location comes the one under construction, and nothing after that.
void Map::OnArrowRightButtonClicked() {
  if (currentViewedLocationType == Type::UnderConstruction) return;
  currentViewedLocationType = Step(currentViewedLocationType, 1);
  UpdateButtons(true);
  UpdateLocationInfo();
  // The request must carry a location, because the map scene refuses null. One step past the last
  // location, a chain without an entry for UnderConstruction gives null, and the manager's
  // separate object is sent instead.
  Location* next = Find(currentViewedLocationType);
  Events::LocationScrollRequest.Call(next ? next : &LocationsManager::GetUnderConstructionLocation());
}

// The viewed type is simply dropped: browsing and going back leaves the current location as it
// was.
void Map::OnBackButtonClicked() {
  Events::LocationBackButtonClicked.Call();
  Hide([] { StatesManager::ChangeState(State::Menu); });
}

// The flag governs the play button alone; the social group pulses each time it is shown here.
void Map::UpdateButtons(bool animatePulse) {
  if (currentViewedLocationType == Type::UnderConstruction) {
    socialButtonGroup->Activate();
    Pulse(*socialButtonGroup);
    buttons.play->Deactivate();
  } else {
    socialButtonGroup->Deactivate();
    buttons.play->Activate();
    const Location* viewed = Find(currentViewedLocationType);
    buttons.play->SetAvailability(viewed && viewed->IsAvailable());
    if (animatePulse) Pulse(*buttons.play);
  }
  buttons.leftArrow->gameObject().SetActive(Find(Step(currentViewedLocationType, -1)) != nullptr);
  buttons.rightArrow->gameObject().SetActive(currentViewedLocationType != Type::UnderConstruction);
}

void Map::UpdateLocationInfo() {
  const Location* viewed = Find(currentViewedLocationType);
  // There is nothing to report for a type outside the chain, so the whole panel goes.
  if (!viewed) {
    locationProgressPanel->Deactivate();
    return;
  }
  locationProgressPanel->Activate();
  locationProgressPanel->SetViewedLocation(*viewed);
  // A closed location has no progress to show yet, and a passed one no longer needs the bar; both
  // keep the panel itself.
  const bool showProgress = viewed->IsAvailable() && !viewed->IsPassed();
  locationProgressPanel->SetProgressActive(showProgress);
  if (showProgress) locationProgressPanel->SetProgress(viewed->GetProgress(), false);
}

// Grows to 1.1 in 0.1 s and returns to 1 in another 0.1 s.
void Map::Pulse(Node& node) { node.Sequence({node.Scale(pulseTime, pulseScale), node.Scale(pulseTime, 1)}); }

}  // namespace Velora::Application::Screens
