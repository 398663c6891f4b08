/*
 * Pins the hands of an animated rider to two grip points during the IK pass, each with its own
 * weight. Other code changes the weights, and they take effect in the next pass.
 */
#include "game/race/hands_ik.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace Velora::Application::Entities {
namespace {

void Reach(engine::Animator& animator, engine::IKGoal hand, const engine::Transform* point, float weight) {
  // Without a point the goal is left alone, but the weights are still written.
  if (point) {
    animator.SetIKPosition(hand, point->position());
    animator.SetIKRotation(hand, point->rotation());
  }
  animator.SetIKPositionWeight(hand, weight);
  animator.SetIKRotationWeight(hand, weight);
}

}  // namespace

void HandsIK::OnAwake() { animator = &gameObject().RequireComponent<engine::Animator>(); }

void HandsIK::OnAnimatorIK() {
  Reach(*animator, engine::IKGoal::LeftHand, leftPoint.get(), leftIkWeight);
  Reach(*animator, engine::IKGoal::RightHand, rightPoint.get(), rightIkWeight);
}

void HandsIK::SetIkWeight(Side side, float value) {
  (side == Side::Left ? leftIkWeight : rightIkWeight) = value;
}

void HandsIK::SetGlobalWeight(float value) { leftIkWeight = rightIkWeight = value; }

void HandsIK::UpdateHit(float direction) {
  // At -0.25 the left weight is 0.5 and the right stays at 1; from -0.5 on the left hand is fully
  // free.
  SetIkWeight(Side::Left, engine::Clamp01(1 + 2 * direction));
  SetIkWeight(Side::Right, engine::Clamp01(1 - 2 * direction));
}

}  // namespace Velora::Application::Entities
