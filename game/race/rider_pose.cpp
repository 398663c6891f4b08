/*
 * Poses a rider's bones in code, from the parameters, state and look target of the animator. The
 * controller in use selects between a standing figure, with a cheer, and a riding one, whose legs
 * follow the crank while the torso, arms and head are set separately. During play the legs and
 * upper body are posed again only when their input changes, so the crank angle and hit direction
 * are remembered between calls.
 */
#include "game/race/rider_pose.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "game/progression/skeleton.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {

using engine::kDegToRad;
using engine::kRadToDeg;
using namespace RiderFit;

namespace {

constexpr float kCrankDegreesPerSecond = 1300;  // at a speed of one unit per frame
constexpr float kTorsoLean = 35;
constexpr float kArmReach = -88;
constexpr float kArmSpread = 8.5f;
constexpr float kHitLean = 15;
constexpr float kHitSwing = 85;
constexpr float kMaxHeadTurn = 70;
constexpr float kCheerTime = 2;
constexpr float kCheerHops = 3;
constexpr float kCheerHopHeight = 0.2f;
constexpr float kCheerArms = 145;

// A rotation about the x axis alone, written directly as a quaternion, which takes half the angle.
void SetPitch(engine::Transform& bone, float radians) {
  bone.SetLocalRotation({std::sin(radians / 2), 0, 0, std::cos(radians / 2)});
}

}  // namespace

bool RiderPose::Is(Style style) const {
  return skeleton->animator->controller() == skeleton->animatorControllers[style];
}

// Poses every part regardless of change, whereas OnAnimatorIK relies on an earlier pose still
// being in place.
void RiderPose::Rest() {
  if (Is(kStanding)) return PoseStanding();
  PoseLegs();
  PoseUpperBody();
  PoseHead();
}

void RiderPose::OnAnimatorIK() {
  if (Is(kStanding)) return PoseStanding();
  const engine::Animator& animator = *skeleton->animator;

  // At a speed parameter and animator speed of 1, a frame of 1/60 s turns the crank by about 21.7
  // degrees.
  const float turn = animator.GetFloat(Character::animatorSpeedNormal) * animator.speed *
                     kCrankDegreesPerSecond * engine::Time::deltaTime();
  const float angle = Is(kPedalling) ? engine::Repeat(crankAngle + turn, 360) : kLevelPedals;
  // The exchange stores the new angle and returns the old one, so level pedals cost no further
  // work.
  if (std::exchange(crankAngle, angle) != angle) PoseLegs();

  const float direction = animator.GetFloat(Character::animatorHitDirection);
  if (std::exchange(hit, direction) != direction) PoseUpperBody();
  if (skeleton->headIk) PoseHead();
}

void RiderPose::PoseLegs() {
  const float radians = crankAngle * kDegToRad;
  // Angle 0 is the top and 90 points forward; the sign puts the left foot opposite the right.
  const Vector3 pedal = Vector3{0, std::cos(radians), std::sin(radians)} * kCrankRadius;
  for (const Side& side : sides) {
    const Vector3 reach = kCrank + pedal * side.sign - kHips;
    // Thigh and shin are equally long, so hip, knee and foot form an isosceles triangle. With
    // level pedals the right foot is 0.73 from the hip, which gives a bend of about 31 degrees and
    // a shin turned by twice that. The cap keeps acos valid when the foot is out of reach, and the
    // leg is then straight.
    const float bend = std::acos(std::min(reach.Length() / (2 * kLegSegment), 1.0f));
    SetPitch(*side.thigh, std::atan2(-reach.z, -reach.y) - bend);
    SetPitch(*side.shin, 2 * bend);
  }
}

void RiderPose::PoseUpperBody() {
  skeleton->boneTorso->SetLocalEulerAngles({kTorsoLean, 0, -hit * kHitLean});
  for (const Side& side : sides) {
    // Only the arm on the side of the hit swings: at hit 1 the right one opens to 93.5 degrees and
    // the left stays at 8.5.
    const float swing = std::max(hit * side.sign, 0.0f) * kHitSwing;
    side.arm->SetLocalEulerAngles({kArmReach, 0, side.sign * (kArmSpread + swing)});
  }
}

void RiderPose::PoseHead() {
  const engine::Animator& animator = *skeleton->animator;
  const Vector3 target = skeleton->transform().InverseTransformPoint(animator.lookAtPosition());
  const float yaw = engine::Clamp(std::atan2(target.x, target.z) * kRadToDeg, -kMaxHeadTurn, kMaxHeadTurn);
  // The first rotation cancels the torso's lean, so the head stays upright; the look weight then
  // scales the turn.
  skeleton->boneHead->SetLocalRotation(Quaternion::Euler(-kTorsoLean, 0, 0) *
                                       Quaternion::Euler(0, yaw * animator.lookAtWeight(), 0));
}

void RiderPose::PoseStanding() {
  const engine::Animator& animator = *skeleton->animator;
  const float progress =
      animator.state() == kCheerState ? engine::Clamp01(animator.stateTime() / kCheerTime) : 0;
  const float hop = std::abs(std::sin(progress * kCheerHops * engine::kPi)) * kCheerHopHeight;
  // Tripling and clamping the sine raises the arms within about 0.2 s, holds them up, and lowers
  // them as quickly at the end.
  const float raise = engine::Clamp01(3 * std::sin(progress * engine::kPi)) * kCheerArms;
  // Two leg segments are the body's height with straight legs; the hop is added on top.
  skeleton->body->SetLocalPosition({0, 2 * kLegSegment + hop, 0});
  for (const Side& side : sides) side.arm->SetLocalEulerAngles({0, 0, side.sign * (kArmSpread + raise)});
}

}  // namespace Velora::Application::Entities
