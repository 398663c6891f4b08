#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {
class Animator;
}

namespace Velora::Application::Entities {

// Keeps a rider's hands on the handlebar. Belongs on the animator's object.
class HandsIK : public engine::Component {
 public:
  enum class Side { Left = 0, Right = 1 };

  void OnAwake() override;
  void OnAnimatorIK() override;

  void SetIkWeight(Side side, float value);
  void SetGlobalWeight(float value);
  float GetGlobalWeight() const { return (leftIkWeight + rightIkWeight) / 2; }
  // Frees the hand on the side of a hit: -1 is left, 1 is right.
  void UpdateHit(float direction);
  void Reset() { SetGlobalWeight(1); }

  engine::Animator* animator = nullptr;
  // They belong to a pooled bike.
  engine::Handle<engine::Transform> leftPoint;
  engine::Handle<engine::Transform> rightPoint;
  float leftIkWeight = 1;
  float rightIkWeight = 1;
};

}  // namespace Velora::Application::Entities
