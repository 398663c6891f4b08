#include "game/flow/pause_manager.h"

#include "engine/core/loop.h"
#include "engine/tween/tween.h"
#include "game/flow/events.h"

namespace Velora::Application::Managers {

using engine::Tweens;

namespace {

// Long enough for the pause screen to finish showing.
constexpr float kSecondPauseDelay = 0.2f;

void RepauseTweens() {
  using State = StatesManager::State;
  const State state = StatesManager::currentState();
  if ((state == State::Pause || state == State::Prepare) && PauseManager::allowPauseTweensOnFocus()) {
    Tweens::PauseAll();
  }
}

}  // namespace

void PauseManager::StaticInit() {
  Events::Pause += &OnPause;
  Events::Resume += &OnResume;
  Events::Reset += &OnResume;
  Events::PauseRestartButtonClicked += &OnPauseRestartButtonClicked;
  Events::ApplicationResumed += &OnApplicationResumed;
}

void PauseManager::OnPause() {
  previousState() = StatesManager::previousState();
  Tweens::PauseAll();
  Tweens::Sequence()
      .AppendInterval(kSecondPauseDelay)
      .AppendCallback([] {
        allowPauseTweensOnFocus() = true;
        Tweens::PauseAll();
      })
      .SetId(delayTweenName);
}

void PauseManager::OnResume() {
  allowPauseTweensOnFocus() = false;
  Tweens::KillById(delayTweenName);
  Tweens::PlayAll();
}

// TweensManager hears this event later and plays every tween. Posted work runs after that, and before any
// tween has moved.
void PauseManager::OnApplicationResumed() { engine::Loop::Post(&RepauseTweens); }

}  // namespace Velora::Application::Managers
