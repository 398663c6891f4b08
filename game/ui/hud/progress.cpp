/*
 * Shows the race's progress bar, the player's place and, on the results, the location progress
 * panel. OnStateChanged decides whether the screen is up, while the handlers of the single state
 * events set what it holds. During a race OnFrame eases the bar and swaps the place text. At the
 * finish the panel grows and may fill; LocationProgressbarFilled then moves it on to the next
 * location, and the menu handlers put it back on the current one.
 */
#include "game/ui/hud/progress.h"

#include <cstdio>
#include <string>

#include "engine/render/particles.h"
#include "framework/entities/text.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/flow/utils.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/race/characters_manager.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/location_progress_panel.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using State = StatesManager::State;

constexpr float kPlacePopDelay = 0.5f;
constexpr float kPlacePopTime = 0.2f;
constexpr float kPlaceChangeTime = 0.1f;
constexpr float kPlaceOvershoot = 1.2f;
constexpr float kPanelTime = 0.3f;
constexpr float kHideAfterCoinsFly = 1;  // seconds

}  // namespace

void Progress::Subscribe() {
  Events::MenuState += Bind<&Progress::OnMenuState>(this);
  Events::GameState += Bind<&Progress::OnGameState>(this);
  Events::FinishState += Bind<&Progress::OnFinishState>(this);
  Events::ReviveState += Bind<&Progress::OnReviveState>(this);
  Events::MenuTutorialState += Bind<&Progress::OnMenuTutorialState>(this);
  Events::LocationProgressbarFilled += Bind<&Progress::OnLocationProgressbarFilled>(this);
  Events::FinishNextButtonClicked += Bind<&Progress::OnFinishNextButtonClicked>(this);
  Events::StateChanged += Bind<&Progress::OnStateChanged>(this);
  Events::LevelTypeChanged += Bind<&Progress::OnLevelTypeChanged>(this);
}

void Progress::Unsubscribe() {
  Events::MenuState -= Bind<&Progress::OnMenuState>(this);
  Events::GameState -= Bind<&Progress::OnGameState>(this);
  Events::FinishState -= Bind<&Progress::OnFinishState>(this);
  Events::ReviveState -= Bind<&Progress::OnReviveState>(this);
  Events::MenuTutorialState -= Bind<&Progress::OnMenuTutorialState>(this);
  Events::LocationProgressbarFilled -= Bind<&Progress::OnLocationProgressbarFilled>(this);
  Events::FinishNextButtonClicked -= Bind<&Progress::OnFinishNextButtonClicked>(this);
  Events::StateChanged -= Bind<&Progress::OnStateChanged>(this);
  Events::LevelTypeChanged -= Bind<&Progress::OnLevelTypeChanged>(this);
}

void Progress::OnFinishShowing() {
  Screen::OnFinishShowing();
  Reset();
}

void Progress::OnStateChanged() {
  switch (StatesManager::currentState()) {
    case State::Menu:
      InstantHide();
      Show();
      break;
    case State::Game:
    case State::Revive: Show(); break;
    case State::Finish:
      if (LevelsManager::IsPVP()) {
        // Coming back from the settings is not a new finish: OnFinishState makes the same test and
        // sets the panel without its animation.
        InstantHide();
      } else if (StatesManager::previousState() == State::Settings) {
        Show();
      } else {
        FadeShow();
      }
      break;
    case State::MenuTutorial:
      if (LevelsManager::isTutorial()) {
        Show();
      } else {
        InstantHide();
      }
      break;
    default: InstantHide(); break;
  }
}

void Progress::HideLocationPanelOnCurrentLocation() {
  locationProgressPanel->Deactivate();
  // The last finish may have left the panel on the next location, so the view is set again here.
  locationProgressPanel->SetViewedLocation(LocationsManager::GetCurrentLocation());
}

void Progress::OnMenuState() {
  // OnFinishState switches this off after a normal race, so it has to come back on here.
  levelProgressParent->Activate();
  texts.placeText->Deactivate();
  progressBar->SetProgress(0);
  texts.currentLevel->SetData({CounterManager::values().level});
  tutorialText->Deactivate();
  HideLocationPanelOnCurrentLocation();
}

void Progress::OnMenuTutorialState() {
  if (LevelsManager::isTutorial()) tutorialText->Activate();
  texts.currentLevel->SetData({CounterManager::values().level});
  texts.placeText->Deactivate();
  progressBar->SetProgress(0);
  HideLocationPanelOnCurrentLocation();
}

void Progress::OnLevelTypeChanged(LevelType type) {
  // Both go off first, so a type that is neither PVP nor Regular shows neither.
  levelNumberParent->Deactivate();
  tokenParent->Deactivate();
  if (type == LevelType::PVP) tokenParent->Activate();
  if (type == LevelType::Regular) levelNumberParent->Activate();
}

void Progress::SetPlaceText(int place) {
  char line[24];
  // The string returned by Utils::Position lives until this call ends, which is long enough for
  // c_str(). A text over 23 characters would be cut.
  std::snprintf(line, sizeof line, "%d%s", place, Utils::Position(static_cast<float>(place)).c_str());
  texts.placeText->SetText(line);
}

void Progress::OnGameState() {
  levelProgressParent->Activate();
  locationProgressPanel->SetProgress(LocationsManager::GetCurrentProgress(), false);
  if (LevelsManager::isTutorial()) return;
  previousPlace = -1;
  currentPlace = CharactersManager::GetPlayerPosition();
  SetPlaceText(currentPlace);
  Entities::ShadowText& place = *texts.placeText;
  place.Activate();
  place.SetScale(0);
  // Waits 0.5 seconds, grows past full size to 1.2 in 0.2, and settles at 1 in another 0.2.
  place.Sequence({place.Delay(kPlacePopDelay),
                  place.Scale(kPlacePopTime, kPlaceOvershoot).SetEase(Ease::OutQuad),
                  place.Scale(kPlacePopTime, 1).SetEase(Ease::OutQuad)});
}

void Progress::OnFrame() {
  if (StatesManager::currentState() != State::Game) return;
  const float bar = progressBar->GetProgress();
  // Covers a fixed share of the gap per frame: if the factor were 0.1, a bar at 0.2 and a player
  // at 0.6 would give 0.24.
  progressBar->SetProgress(bar + (LevelsManager::GetPlayerProgress() - bar) * barFollowFactor);

  // Against the place shown, so that the start's pop-in plays out; the text is off in the tutorial and after
  // a revive until the race goes on.
  const int place = CharactersManager::GetPlayerPosition();
  if (place == currentPlace || !texts.placeText->gameObject().activeSelf()) return;
  previousPlace = currentPlace;
  // Stored before the sequence starts, because its callback reads currentPlace when the text is at
  // its largest. A second change before then restarts the sequence, and the newest place is the
  // one written.
  currentPlace = place;
  Entities::ShadowText& text = *texts.placeText;
  text.StopTweens();
  text.Sequence({text.Scale(kPlaceChangeTime, kPlaceOvershoot).SetEase(Ease::OutQuad),
                 text.Finish([this] { SetPlaceText(currentPlace); }),
                 text.Scale(kPlaceChangeTime, 1).SetEase(Ease::InQuad)});
}

void Progress::OnReviveState() { texts.placeText->Deactivate(); }

void Progress::OnFinishState() {
  texts.placeText->Deactivate();
  tutorialText->Deactivate();
  // The eased bar lags behind the player and OnFrame leaves it alone outside the race, so it is
  // set to the exact value here.
  progressBar->SetProgress(LevelsManager::GetPlayerProgress());
  if (LevelsManager::isTutorial()) {
    locationProgressPanel->Deactivate();
    return;
  }
  levelProgressParent->Deactivate();
  locationProgressPanel->Activate();
  if (StatesManager::previousState() == State::Settings) {
    ShowLocationProgressInstant();
  } else {
    ShowLocationProgressAnimated();
  }
}

void Progress::ShowLocationProgressAnimated() {
  Entities::LocationProgressPanel& panel = *locationProgressPanel;
  const bool updated = LocationsManager::isCurrentProgressUpdated();
  panel.SetScale(0);
  panel.Sequence({panel.Scale(kPanelTime, 1).SetEase(Ease::OutBack)});
  // The bar is off in one case: the location is already reached and its progress was not updated.
  panel.SetProgressActive(!LocationsManager::GetCurrentLocation().IsReached() || updated);
  if (updated) {
    // The fill waits 0.3 seconds, the time the panel takes to grow.
    Sequence({Delay(kPanelTime, [this] {
      locationProgressPanel->SetProgress(LocationsManager::GetCurrentProgress(), true);
    })});
  }
}

void Progress::ShowLocationProgressInstant() {
  Entities::LocationProgressPanel& panel = *locationProgressPanel;
  // Ends the panel's own animation if it is still running; that may leave the scale anywhere on
  // its way, hence the set to 1.
  panel.StopTweens();
  panel.SetScale(1);
  const Location& current = LocationsManager::GetCurrentLocation();
  if (!current.IsReached()) {
    panel.SetProgressActive(true);
    panel.SetProgress(LocationsManager::GetCurrentProgress(), false);
    return;
  }
  const bool updated = LocationsManager::isCurrentProgressUpdated();
  panel.SetProgressActive(updated);
  // The state that the animated path ends in: with the current location complete, the panel stands
  // on the next one with an empty bar. The last location has no next, so its panel stays.
  if (updated && !current.IsLast()) {
    panel.SetViewedLocation(LocationsManager::GetNextLocation());
    panel.SetProgress(0, false);
  }
}

void Progress::OnFocusChanged(bool hasFocus) {
  Screen::OnFocusChanged(hasFocus);
  const State state = StatesManager::currentState();
  // Losing focus in these states jumps the panel to its end state instead of leaving it
  // half-grown; regaining focus changes nothing here.
  if (!hasFocus && (state == State::Revive || state == State::Finish)) ShowLocationProgressInstant();
}

// Every location panel raises it: those of the menu and the map must not play this one's fill.
void Progress::OnLocationProgressbarFilled() {
  if (!locationProgressPanel->gameObject().activeInHierarchy()) return;
  locationProgressParticles->Play();
  if (LocationsManager::GetCurrentLocation().IsLast()) return;
  Entities::LocationProgressPanel& panel = *locationProgressPanel;
  // The location changes while the scale is 0, so the swap is not seen.
  panel.Sequence({panel.Scale(kPanelTime, 0).SetEase(Ease::InSine), panel.Finish([this] {
                    locationProgressPanel->SetViewedLocation(LocationsManager::GetNextLocation());
                    locationProgressPanel->SetProgress(0, false);
                  }),
                  panel.Scale(kPanelTime, 1).SetEase(Ease::OutBack)});
}

void Progress::OnFinishNextButtonClicked() {
  // With coins earned in the level the screen stays for 1 more second before it fades; without
  // them it fades at once.
  if (CounterManager::values().levelCoins > 0) {
    Sequence({Delay(kHideAfterCoinsFly, [this] { FadeHide(); })});
  } else {
    FadeHide();
  }
}

}  // namespace Velora::Application::Screens
