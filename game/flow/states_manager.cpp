/*
 * Keeps the current and the previous game state and moves between them through ChangeState, which
 * stores both, raises StateChanged and then lets Enter do the state's groundwork. Enter may answer
 * another state, in which case ChangeState calls itself for that one and the first state's own
 * event is not raised. EventOf pairs a state with its event. The application's start and pause
 * events feed into the same path, and the Pause and Resume events set and clear isPaused.
 */
#include "game/flow/states_manager.h"

#include "game/flow/events.h"
#include "game/flow/rate_manager.h"
#include "game/flow/rent_manager.h"
#include "game/progression/gift_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/missions_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/track/generation_manager.h"

namespace Velora::Application::Managers {

namespace {

using State = StatesManager::State;

// Null for None.
EventField<>* EventOf(State state) {
  // Without a default label a compiler can warn when a new state has no case here.
  switch (state) {
    case State::None: break;
    case State::Preload: return &Events::PreloadState;
    case State::Menu: return &Events::MenuState;
    case State::Game: return &Events::GameState;
    case State::Finish: return &Events::FinishState;
    case State::Lose: return &Events::LoseState;
    case State::Complete: return &Events::CompleteState;
    case State::Settings: return &Events::SettingsState;
    case State::Pause: return &Events::PauseState;
    case State::Rate: return &Events::RateState;
    case State::Prepare: return &Events::PrepareState;
    case State::Store: return &Events::StoreState;
    case State::Missions: return &Events::MissionsState;
    case State::Gift: return &Events::GiftState;
    case State::MenuTutorial: return &Events::MenuTutorialState;
    case State::Exchange: return &Events::ExchangeState;
    case State::DailyReward: return &Events::DailyRewardState;
    case State::Map: return &Events::MapState;
    case State::Rent: return &Events::RentState;
    case State::Revive: return &Events::ReviveState;
    case State::Cloakroom: return &Events::CloakroomState;
    case State::BonusRacePopup: return &Events::BonusRacePopupState;
    case State::OfferPVP: return &Events::OfferPVPState;
  }
  return nullptr;
}

bool IsResetNeededForMenu(State previous) {
  if (previous == State::Map) return GenerationManager::IsLocationShouldChange();
  return previous == State::None || previous == State::Finish || previous == State::Pause ||
         previous == State::Revive;
}

// The screen that is due before the results, or else Finish itself.
State FinishRedirect(State previous) {
  // The order of the tests is the priority: gift, then missions, then rating.
  if (GiftManager::IsGiftBoxCollected() && !GiftManager::IsGiftReceived()) return State::Gift;
  // Coming back from Missions must not open Missions again while a reward still waits, or the
  // player would be sent round in a loop.
  const bool checkMissions =
      previous != State::Settings && previous != State::Missions && !LevelsManager::isTutorial();
  if (checkMissions && MissionsManager::IsAnyMissionWaitingForReward()) return State::Missions;
  return RateManager::IsRateAvailable() ? State::Rate : State::Finish;
}

// Does what comes before a state's own event. Answers `state`, or the state to go to instead.
State Enter(State state) {
  const State& previous = StatesManager::previousState();  // a nested change shows through
  switch (state) {
    case State::Menu:
      if (IsResetNeededForMenu(previous)) Events::RequestReset();
      if (previous == State::Finish && RentManager::IsRentScreenNeeded()) return State::Rent;
      break;
    case State::Finish: return FinishRedirect(previous);
    case State::Pause: Events::Pause.Call(); break;
    case State::Missions:
      if (previous == State::None) Events::RequestReset();
      break;
    case State::MenuTutorial: Events::RequestReset(); break;
    case State::OfferPVP:
      if (previous != State::Finish) break;
      Events::LevelTypeChanged.Call(LevelType::Regular);
      Events::RequestReset();
      break;
    default: break;
  }
  return state;
}

}  // namespace

void StatesManager::StaticInit() {
  Events::DirectorStarted += &OnDirectorStarted;
  Events::ApplicationStarted += &OnApplicationStarted;
  Events::ApplicationPaused += &OnApplicationPaused;
  Events::Pause += &OnPause;
  Events::Resume += &OnResume;
}

void StatesManager::ChangeState(State state) {
  if (state == currentState()) return;
  // Both fields are set before any event, so handlers of StateChanged already see the new pair.
  previousState() = currentState();
  currentState() = state;
  Events::StateChanged.Call();
  // With a gift waiting, Game to Finish first stores (Game, Finish) and raises StateChanged. Enter
  // then answers Gift, and the nested call stores (Finish, Gift), raises StateChanged again and
  // raises GiftState. FinishState is not raised on this path.
  if (const State target = Enter(state); target != state) {
    ChangeState(target);
  } else if (EventField<>* event = EventOf(state)) {
    event->Call();
  }
  // Comes after the state's own event: going from Prepare to Game raises GameState first, and only
  // then does Resume clear isPaused.
  if (previousState() == State::Prepare) Events::Resume.Call();
}

void StatesManager::OnApplicationStarted() {
  if (LevelsManager::isTutorial()) {
    ChangeState(State::MenuTutorial);
  } else {
    ChangeState(MissionsManager::IsAnyMissionActive() ? State::Missions : State::Menu);
  }
}

// The flag is not read. A second call finds the state already at Pause and returns at the first
// test. A crashed player is left in Game.
void StatesManager::OnApplicationPaused(bool) {
  if (currentState() != State::Game || LevelsManager::isTutorial()) return;
  const Entities::Player& player = engine::NotNull(PlayerManager::player(), "The player");
  if (player.GetState() != Entities::Character::State::Crash) ChangeState(State::Pause);
}

}  // namespace Velora::Application::Managers
