#pragma once

#include "framework/entities/node.h"

namespace engine {
class Animator;
}

namespace Velora::Application::Entities {

// Turns the current player's head down the track, or toward a bot just ahead. Belongs on the animator's
// object.
class HeadIK : public Velora::Entities::Node {
 public:
  void OnAwake() override;
  void OnAnimatorIK() override;

  engine::Animator* animator = nullptr;
  Vector3 lookCorrectionVector;
  Vector3 lookAtPositionShift;
  float lookAtWeight = 1;

 private:
  void LerpLook(Vector3 shift, Vector3 fractions);
};

}  // namespace Velora::Application::Entities
