/*
 * Runs the main menu: it follows the game state to show or hide itself, and its buttons mostly
 * just ask for another state. Each showing restarts two independent effects over menuButtons, a
 * highlight that walks over the buttons and a pulse for those with news. Both are named tweens
 * with their own counter, so each can be stopped and restarted without touching the other. OnAwake
 * must fill the button list before either begins.
 */
#include "game/ui/menu/menu.h"

#include "framework/services/ads.h"
#include "framework/services/develop.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/progression/pvp_manager.h"
#include "game/ui/widgets/location_progress_panel.h"
#include "game/ui/widgets/menu_buttons.h"

namespace Velora::Application::Screens {

using namespace Managers;
using State = StatesManager::State;

void Menu::OnAwake() {
  Screen::OnAwake();
  // The order here is the order of both walks. Entries may be null, so each loop checks before
  // use.
  menuButtons = {garageButton, storeButton, mapButton, missionsButton, dailyButton, bonusButton};
  // Room for every button at once, so that a pass never has to grow the list.
  alertButtons.reserve(menuButtons.size());
}

void Menu::Subscribe() {
  Screen::Subscribe();
  Events::MenuState += Bind<&Menu::OnMenuState>(this);
  Events::StateChanged += Bind<&Menu::OnStateChanged>(this);
  SubscribeChildren();
}

// The whole base step, not the framework's alone: the quit handler must not outlive the screen.
void Menu::Unsubscribe() {
  Screen::Unsubscribe();
  Events::MenuState -= Bind<&Menu::OnMenuState>(this);
  Events::StateChanged -= Bind<&Menu::OnStateChanged>(this);
  UnsubscribeChildren();
}

void Menu::OnStateChanged() {
  switch (StatesManager::currentState()) {
    case State::Game: FadeHide(); break;
    case State::Menu:
      // The menu fades in only after a won level; coming from a lost one, or from another screen,
      // it uses the plain Show.
      if (StatesManager::previousState() == State::Finish && LevelsManager::currentLevelSucceed()) {
        FadeShow();
      } else {
        Show();
      }
      break;
    default: InstantHide(); break;
  }
}

void Menu::OnStartShowing() {
  Screen::OnStartShowing();
  // The button is optional and appears only while the developer switch is on.
  if (mediationButton) mediationButton->gameObject().SetActive(Develop::IsEnabled());
  // A highlight sizes its skeleton's tracks when it first plays: once here, unseen, so that the walk over
  // the buttons allocates nothing from its first step.
  for (Entities::MenuButton* button : menuButtons) {
    if (button) button->PlayHighlight(nullptr);
  }
  StopAllHighlights();
  PlayButtonsHighlights();
  PlayButtonAlerts();
  if (duelButtonInactiveSkin)
    duelButtonInactiveSkin->gameObject().SetActive(PVPManager::IsAllDuelsFinished());
}

// The bar is for a location in progress: at 0.4 it is shown and set, at 1 it is hidden. The panel
// gets the current location in both cases.
void Menu::OnMenuState() {
  const float progress = LocationsManager::GetCurrentProgress();
  if (progress < 1) {
    locationProgressPanel->SetProgressActive(true);
    locationProgressPanel->SetProgress(progress, false);
  } else {
    locationProgressPanel->SetProgressActive(false);
  }
  locationProgressPanel->SetViewedLocation(LocationsManager::GetCurrentLocation());
}

void Menu::PlayButtonsHighlights() {
  // Without this, showing the menu again would leave two walks running on one counter.
  StopTween(highlightsSequenceName);
  highlightCounter = 0;
  if (menuButtons.empty()) return;  // nothing to walk over, and no modulo by zero
  Sequence({Delay(highlightInterval,
                  [this] {
                    const int index = highlightCounter;
                    // Wraps round: with six buttons, index 5 is followed by 0. The first highlight
                    // comes after 2 s and the first button's turn returns at 14 s. A null entry
                    // still uses up its 2 s.
                    highlightCounter = (highlightCounter + 1) % static_cast<int>(menuButtons.size());
                    // The list is public and may have shrunk since the index was stored, so the
                    // index is checked again.
                    if (index < static_cast<int>(menuButtons.size()) && menuButtons[index]) {
                      menuButtons[index]->PlayHighlight(nullptr);
                    }
                  }),
            Loops(), Name(highlightsSequenceName)});
}

// Stops the running pass first, so that a single chain of passes exists. PlayAlertsPass has no
// stop of its own, as it also runs from the end of the previous pass.
void Menu::PlayButtonAlerts() {
  StopTween(alertsSequenceName);
  PlayAlertsPass();
}

// Each pass lists the buttons with news afresh; the next begins as the last one ends.
void Menu::PlayAlertsPass() {
  alertButtons.clear();
  for (Entities::MenuButton* button : menuButtons) {
    if (!button) continue;
    // The button's state is refreshed before it is asked for news.
    button->UpdateButtonState();
    if (button->IsNotificationAvailable()) alertButtons.push_back(button);
  }
  // With no news the chain ends here, and news that comes later waits until PlayButtonAlerts runs
  // again, as on the next showing.
  if (alertButtons.empty()) return;
  alertCounter = 0;
  // One loop per listed button: with two, the pulses come at 2 s and 4 s, then a new pass builds
  // its list and its first pulse follows 2 s later.
  Sequence({Delay(alertInterval,
                  [this] {
                    if (alertCounter < static_cast<int>(alertButtons.size())) {
                      alertButtons[alertCounter]->StartButtonPulseAnimation();
                    }
                    ++alertCounter;
                  }),
            Loops(static_cast<int>(alertButtons.size()), LoopType::Restart),
            Complete([this] { PlayAlertsPass(); }), Name(alertsSequenceName)});
}

void Menu::StopAllHighlights() {
  for (Entities::MenuButton* button : menuButtons) {
    if (button) button->StopHighlight();
  }
}

// Needs no hide of its own: the default branch of OnStateChanged hides the menu for a state other
// than Game or Menu.
void Menu::OnMissionsButtonClicked() { StatesManager::ChangeState(State::Missions); }

void Menu::OnMapsButtonClicked() { StatesManager::ChangeState(State::Map); }

void Menu::OnDailyRewardButtonClicked() { StatesManager::ChangeState(State::DailyReward); }

void Menu::OnGarageButtonClicked() {
  StatesManager::ChangeState(State::Store);
  InstantHide();
}

void Menu::OnBonusButtonClicked() {
  StatesManager::ChangeState(State::BonusRacePopup);
  InstantHide();
}

void Menu::OnCloakroomButtonClicked() {
  StatesManager::ChangeState(State::Cloakroom);
  InstantHide();
}

void Menu::OnDuelsButtonClicked() {
  // Asked again at the press, since the inactive skin is refreshed only when the menu starts
  // showing.
  if (PVPManager::IsAllDuelsFinished()) return;
  StatesManager::ChangeState(State::OfferPVP);
}

void Menu::OnMediationButtonClicked() { Mediation::Show(); }

}  // namespace Velora::Application::Screens
