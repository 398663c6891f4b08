#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace engine {

class AnimatorController : public Asset {
 public:
  // From any state to `state`, when the bool or trigger `parameter` is set. Only a trigger restarts it.
  struct Transition {
    std::string parameter;
    std::string state;
  };

  std::string defaultState;
  std::vector<Transition> transitions;  // the first whose parameter is set wins
};

enum class IKGoal { LeftHand, RightHand };

// Keeps the parameters, state and inverse-kinematics goals of a rig; it moves no bones itself. Every frame,
// while enabled, it advances its state and calls OnAnimatorIK on the components of its object. Another
// controller, or deactivating the object, clears the parameters and returns to the default state.
class Animator : public Component {
 public:
  struct Goal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0;
    float rotationWeight = 0;
  };

  Animator();

  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  void SetController(std::shared_ptr<AnimatorController> controller);

  // A parameter that was never set reads as false or 0.
  void SetBool(std::string_view name, bool value) { Set(name, value); }
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetInteger(std::string_view name, int value) { Set(name, value); }
  bool GetBool(std::string_view name) const { return Get(name) != 0; }
  float GetFloat(std::string_view name) const { return static_cast<float>(Get(name)); }
  int GetInteger(std::string_view name) const { return TruncateToInt(Get(name)); }
  // Reads as a true bool until a transition uses it up.
  void SetTrigger(std::string_view name) { Set(name, true).isTrigger = true; }

  // Enters the state at its beginning.
  void Play(std::string_view state);
  const std::string& state() const { return state_; }
  float stateTime() const { return stateTime_; }

  void SetIKPosition(IKGoal goal, Vector3 position) { At(goal).position = position; }
  void SetIKRotation(IKGoal goal, Quaternion rotation) { At(goal).rotation = rotation; }
  void SetIKPositionWeight(IKGoal goal, float weight) { At(goal).positionWeight = Clamp01(weight); }
  void SetIKRotationWeight(IKGoal goal, float weight) { At(goal).rotationWeight = Clamp01(weight); }
  const Goal& goal(IKGoal goal) const { return goals_[static_cast<size_t>(goal)]; }

  void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
  void SetLookAtWeight(float weight) { lookAtWeight_ = Clamp01(weight); }
  Vector3 lookAtPosition() const { return lookAtPosition_; }
  float lookAtWeight() const { return lookAtWeight_; }

  void OnEnable() override;
  void OnDisable() override;

  float speed = 1;

 private:
  struct Parameter {
    std::string name;
    double value = 0;  // holds every float and every int exactly
    bool isTrigger = false;
  };

  template <class>
  friend class Animated;

  void Advance(float seconds);
  void TakeTransition();
  void Rewind();
  Parameter& Set(std::string_view name, double value);
  double Get(std::string_view name) const;
  Goal& At(IKGoal goal) { return goals_[static_cast<size_t>(goal)]; }

  std::shared_ptr<AnimatorController> controller_;
  std::vector<Parameter> parameters_;
  std::string state_;
  float stateTime_ = 0;
  std::array<Goal, 2> goals_;
  Vector3 lookAtPosition_;
  float lookAtWeight_ = 0;
};

}  // namespace engine
