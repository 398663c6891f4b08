/*
 * Shows and hides the race's pause button and the settings button as the game's states change.
 * PauseButton subscribes to single state events, while SettingsButton mostly reads the current
 * state when StateChanged is raised. A click asks StatesManager for a new state and hides nothing
 * itself; the hiding follows from the events.
 */
#include "game/ui/hud/corner_buttons.h"

#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using State = StatesManager::State;

}  // namespace

// PauseButton

void PauseButton::Subscribe() {
  Events::GameState += Bind<&PauseButton::OnGameState>(this);
  for (auto* leaving :
       {&Events::MissionsState, &Events::CompleteState, &Events::LoseState, &Events::PauseState,
        &Events::GiftState, &Events::ReviveState, &Events::FinishState}) {
    *leaving += Bind<&PauseButton::OnLeavingGame>(this);
  }
}

void PauseButton::Unsubscribe() {
  Events::GameState -= Bind<&PauseButton::OnGameState>(this);
  // This list has to match the one in Subscribe, or a handler stays bound to the event left out.
  for (auto* leaving :
       {&Events::MissionsState, &Events::CompleteState, &Events::LoseState, &Events::PauseState,
        &Events::GiftState, &Events::ReviveState, &Events::FinishState}) {
    *leaving -= Bind<&PauseButton::OnLeavingGame>(this);
  }
}

void PauseButton::OnStartShowing() {
  Screen::OnStartShowing();
  pauseButton->Show();
}

void PauseButton::OnStartHiding() {
  Screen::OnStartHiding();
  pauseButton->Hide();
}

void PauseButton::OnGameState() {
  if (!LevelsManager::isTutorial()) Show();
}

void PauseButton::OnPauseButtonClicked() {
  Events::GamePauseButtonClicked.Call();
  StatesManager::ChangeState(State::Pause);
}

// SettingsButton

void SettingsButton::Subscribe() {
  Events::ReviveStateLoaded += Bind<&SettingsButton::OnReviveStateLoaded>(this);
  Events::StateChanged += Bind<&SettingsButton::OnStateChanged>(this);
}

void SettingsButton::Unsubscribe() {
  Events::ReviveStateLoaded -= Bind<&SettingsButton::OnReviveStateLoaded>(this);
  Events::StateChanged -= Bind<&SettingsButton::OnStateChanged>(this);
}

void SettingsButton::OnStartShowing() {
  Screen::OnStartShowing();
  settingsButton->Show();
}

void SettingsButton::OnStartHiding() {
  Screen::OnStartHiding();
  settingsButton->Hide();
}

void SettingsButton::OnSettingsButtonClicked() { StatesManager::ChangeState(State::Settings); }

void SettingsButton::OnStateChanged() {
  switch (StatesManager::currentState()) {
    case State::Menu: Show(); break;
    case State::Finish:
      // A tutorial race that is not PVP matches neither branch, so the button stays as it was.
      if (LevelsManager::IsPVP()) {
        Hide();
      } else if (!LevelsManager::isTutorial()) {
        Show();
      }
      break;
    // These two states drop the button at once, without waiting for it to slide out.
    case State::Prepare:
    case State::Rent: InstantHide(); break;
    // Revive lands here too: the button is hidden and comes back once ReviveStateLoaded is raised.
    default: Hide(); break;
  }
}

}  // namespace Velora::Application::Screens
