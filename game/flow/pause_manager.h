#pragma once

#include "game/flow/states_manager.h"

namespace Velora::Application::Managers {

// Holds the tweens still while the game is paused or waiting to resume.
class PauseManager : public StaticClass<PauseManager> {
 public:
  static constexpr const char* delayTweenName = "PauseManager.delayTweenName";

  // The state that the last pause interrupted.
  VELORA_STATIC_FIELD(previousState, StatesManager::State)
  VELORA_STATIC_FIELD(allowPauseTweensOnFocus, bool)

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnPause();
  static void OnResume();
  static void OnPauseRestartButtonClicked() { allowPauseTweensOnFocus() = false; }
  static void OnApplicationResumed();
};

}  // namespace Velora::Application::Managers
