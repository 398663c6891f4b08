#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// Which screen the game is in, and whether a race runs.
class StatesManager : public StaticClass<StatesManager> {
 public:
  enum class State {
    None = 0,
    Preload = 1,
    Menu = 2,
    Game = 3,
    Finish = 4,
    Lose = 5,
    Complete = 6,
    Settings = 7,
    Pause = 8,
    Rate = 9,
    Prepare = 10,
    Store = 11,
    Missions = 12,
    Gift = 13,
    MenuTutorial = 14,
    Exchange = 15,
    DailyReward = 16,
    Map = 17,
    Rent = 18,
    Revive = 19,
    Cloakroom = 20,
    BonusRacePopup = 21,
    OfferPVP = 22,
  };

  VELORA_STATIC_FIELD(currentState, State)
  VELORA_STATIC_FIELD(previousState, State)
  // True between the Pause and Resume events.
  VELORA_STATIC_FIELD(isPaused, bool)

  // Raises StateChanged and then the state's own event, unless it redirects to another state. Handlers may
  // change the state again.
  static void ChangeState(State state);
  static void ChangeStateToPrevious() { ChangeState(previousState()); }
  static bool IsPaused() { return isPaused(); }

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnDirectorStarted() {}
  static void OnApplicationStarted();
  static void OnApplicationPaused(bool);
  static void OnPause() { isPaused() = true; }
  static void OnResume() { isPaused() = false; }
};

}  // namespace Velora::Application::Managers
