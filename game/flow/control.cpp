/*
 * Turns touches on the full-screen button into state changes and bus events. A press may start or
 * resume a race, and moves are reported as steps from the last known position.
 */
#include "game/flow/control.h"

#include "engine/core/input.h"
#include "game/flow/events.h"
#include "game/flow/pause_manager.h"
#include "game/flow/states_manager.h"

namespace Velora::Application::Entities {

using Managers::PauseManager;
using Managers::StatesManager;

// The state changes first, so that the handlers of the touch that starts a race already see the race.
void Control::OnPointerDown() {
  using State = StatesManager::State;
  // Without this the first move would be measured from where the previous touch ended.
  prevPointerPosition = engine::Input::pointerPosition();
  const State state = StatesManager::currentState();
  if (state == State::Menu || state == State::MenuTutorial) {
    StatesManager::ChangeState(State::Game);
  } else if (state == State::Prepare) {
    StatesManager::ChangeState(PauseManager::previousState());
  }
  Events::PointerDown.Call();
}

void Control::OnPointerUp() { Events::PointerUp.Call(); }

void Control::OnPointerMove() {
  const Vector2 position = engine::Input::pointerPosition();
  const Vector2 delta = position - prevPointerPosition;
  // Each report starts from the last: 100 to 103 to 107 gives 3, then 4.
  prevPointerPosition = position;
  Events::PointerMove.Call(delta);
}

void Control::SetParent(Node* parent, bool position) {
  Button::SetParent(parent, position);
  // Set after the base call, because the index counts within the new parent.
  transform().SetSiblingIndex(0);
}

}  // namespace Velora::Application::Entities
