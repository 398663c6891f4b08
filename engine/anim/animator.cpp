/*
 * Keeps track of which animation state is playing and for how long. Game code sets named
 * parameters, and each Advance checks them against the controller's transitions, moves the state's
 * time on and then calls OnAnimatorIK on the object's active components. Enabling and disabling
 * add the animator to and remove it from the list that drives Advance.
 */
#include "engine/anim/animator.h"

#include "engine/anim/animated.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Room for a rig's parameters, so that setting one for the first time allocates nothing either.
constexpr size_t kUsualParameterCount = 12;

}  // namespace

Animator::Animator() { parameters_.reserve(kUsualParameterCount); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  // Setting the same controller again must not restart the animation.
  if (controller == controller_) return;
  controller_ = std::move(controller);
  Rewind();
}

void Animator::Play(std::string_view state) {
  state_ = state;
  stateTime_ = 0;
}

void Animator::OnEnable() { Animated<Animator>::Add(*this); }

void Animator::OnDisable() {
  Animated<Animator>::Remove(*this);
  // Switching off only the component keeps its state and parameters; they are reset when the
  // object itself is inactive.
  if (!gameObject().activeInHierarchy()) Rewind();
}

void Animator::Advance(float seconds) {
  if (controller_) TakeTransition();
  stateTime_ += seconds * speed;

  const auto& components = gameObject().components();
  // Counted by index with the size read anew each time, because a callback may add components.
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->isActiveAndEnabled()) Guarded([&] { components[i]->OnAnimatorIK(); });
  }
}

void Animator::TakeTransition() {
  for (const AnimatorController::Transition& transition : controller_->transitions) {
    for (Parameter& parameter : parameters_) {
      if (parameter.value == 0 || parameter.name != transition.parameter) continue;
      // The controller's order sets the priority, and the first match ends the search. A trigger
      // restarts even the current state and is then used up. A parameter that stays set does not
      // restart its state, yet still holds back the transitions after it.
      if (parameter.isTrigger || state_ != transition.state) Play(transition.state);
      if (parameter.isTrigger) parameter.value = 0;
      return;
    }
  }
}

void Animator::Rewind() {
  // Only the values are cleared; the entries stay, so setting them again allocates nothing.
  for (Parameter& parameter : parameters_) parameter.value = 0;
  Play(controller_ ? std::string_view(controller_->defaultState) : std::string_view());
}

Animator::Parameter& Animator::Set(std::string_view name, double value) {
  for (Parameter& parameter : parameters_) {
    if (parameter.name != name) continue;
    parameter.value = value;
    return parameter;
  }
  // Growing the list can move it, so a reference from an earlier Set must not be kept across this.
  return parameters_.emplace_back(Parameter{std::string(name), value});
}

double Animator::Get(std::string_view name) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.name == name) return parameter.value;
  }
  return 0;
}

}  // namespace engine
