/*
 * Carries a rider along the road on two probe points, one ahead and one behind. UpdatePoints moves
 * the probes by the rider's speed, slope and fall, UpdatePosition then sets the rider at their
 * middle, and UpdateRotation pitches it along the line between them. UpdateGroundState turns the
 * probes' contacts into take-offs and landings, which retarget gravity and the forward share. The
 * speed is a sum of three parts that tweens and boosts write on their own. ResetPoints has to run
 * before the probes are first used.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/particles.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/flow/time_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/race/character.h"
#include "game/race/character_collider.h"
#include "game/race/point.h"
#include "game/track/race_particles.h"

namespace Velora::Application::Entities {

using Managers::SettingsManager;
using Managers::StatesManager;
using Managers::TimeManager;
using Velora::Managers::PoolsManager;

namespace {

// A jump starts light and loses some of its forward speed, which the landing gives back.
constexpr float kTakeOffGravityShare = 0.5f;
// With a full gravity of 20, a fall starts at 10 and reaches 20 after this time.
constexpr float kGravityRiseTime = 1;
constexpr float kAirSpeedShare = 0.85f;
constexpr float kAirSlowDownTime = 1.5f;
constexpr float kGroundSpeedUpTime = 1;

constexpr float kStopTime = 1.5f;

// How much of the way to its target the pitch goes in a frame.
constexpr float kPitchLerpAtRest = 0.2f;
constexpr float kPitchLerpBySpeed = 0.5f;
constexpr float kPitchLerpInAir = 0.01f;

// One of the two is enough. The rear probe needs no null check of its own, because ResetPoints and
// ClearPoints set and clear the two together.
bool IsEither(const Character& rider, bool (Point::*test)() const) {
  return rider.frontPoint && ((rider.frontPoint->*test)() || (rider.rearPoint->*test)());
}

void MoveNodeBy(Node* node, Vector3 offset) {
  if (node) node->SetPosition(node->GetPosition() + offset);
}

}  // namespace

// Needs both probes down, unlike the IsAny tests below, and is false for a rider without probes.
bool Character::IsPointsGrounded() const {
  return frontPoint && frontPoint->IsGrounded() && rearPoint->IsGrounded();
}

bool Character::IsAnyPointsGrounded() const { return IsEither(*this, &Point::IsGrounded); }

bool Character::IsAnyPointsOnTrampoline() const { return IsEither(*this, &Point::IsOnTrampoline); }

bool Character::IsAnyPointsOnPlatform() const { return IsEither(*this, &Point::IsOnPlatform); }

bool Character::IsAnyPointsOnFlatBoostPlatform() const {
  return IsEither(*this, &Point::IsOnFlatBoostPlatform);
}

// Take-off needs both probes in the air and landing needs both on the ground. With just one
// touching, the rider stays as it was, so a bump under a single wheel does not flip the state.
void Character::UpdateGroundState() {
  if (state != State::Start && state != State::Normal && state != State::Finish) return;
  if (IsGrounded()) {
    if (!IsAnyPointsGrounded()) OnStartFalling();
    return;
  }
  if (IsAnyPointsGrounded() && !isFirstGroundTouching) OnFirstGroundTouching();
  // A touch-down that was a crash is no landing.
  if (IsPointsGrounded() && state != State::Crash) OnGrounded();
}

void Character::OnGrounded() {
  SetRotationX(0);
  verticalVelocity = 0;
  isGrounded = true;
  // The slow-down of the jump may still be running. It writes the same field and would pull
  // against the speed-up, which goes on from whatever share the jump had reached.
  StopTween(zModificationTweenName);
  Sequence({TweenField(speedModificationZ, 1, kGroundSpeedUpTime), Name(zModificationTweenName)});
}

void Character::OnStartFalling() {
  // Called before the fields change, so listeners still find the rider as it was on the ground.
  if (StatesManager::currentState() == StatesManager::State::Game) characterJumped.Call();
  verticalVelocity = 0;
  // Clearing the first touch arms OnFirstGroundTouching for the coming landing.
  isGrounded = isFirstGroundTouching = false;

  const float gravityMax = SettingsManager::settings().playerGravity;
  gravityCurrent = gravityMax * kTakeOffGravityShare;
  Sequence({TweenField(gravityCurrent, gravityMax, kGravityRiseTime)});
  StopTween(zModificationTweenName);
  Sequence({TweenField(speedModificationZ, kAirSpeedShare, kAirSlowDownTime), Name(zModificationTweenName)});
}

void Character::OnFirstGroundTouching() { isFirstGroundTouching = true; }

void Character::ResetPoints() {
  // The old pair goes back first, or it would be lost when the fields are overwritten.
  ClearPoints();
  const auto createAt = [this](float offset) {
    Point& point = PoolsManager::CreateElement<Point>();
    // UpdatePosition takes just y and z from the probes and keeps the rider's own x, so x can be 0
    // here.
    point.SetPosition(0, 0, GetPositionZ() + offset);
    point.SetCharacter(this);
    return &point;
  };
  frontPoint = createAt(pointOffset);
  rearPoint = createAt(-pointOffset);
}

void Character::ClearPoints() {
  if (!frontPoint) return;
  // The field is null by the time Dispose runs, and a second ClearPoints finds nothing to do.
  std::exchange(frontPoint, nullptr)->Dispose();
  std::exchange(rearPoint, nullptr)->Dispose();
}

// The probes refresh their contacts before they are moved, so the steps below rest on this frame's
// ground and not on the last one's.
void Character::UpdatePoints() {
  if (state == State::Crash) return;
  engine::NotNull(rearPoint, "The probe of a rider that was not reset").OnUpdate();
  frontPoint->OnUpdate();

  const float tm = TimeManager::GetTimeModification();
  const float distance = GetSpeed() * tm;
  const Vector3 forward = transform().forward();
  // A nose that points down gives no negative rise; going down is left to the fall. For a distance
  // of 0.5 and a forward of (0, 0.6, 0.8), the rise is 0.3 times its modifier and the advance 0.4,
  // or 0.34 at the air share of 0.85.
  const float rise = engine::Clamp01(forward.y) * speedModificationY * distance;
  const float advance = forward.z * speedModificationZ * distance;
  // Positive is downward, as fallingStep subtracts it. It builds up until both probes are down,
  // also while one of them already touches.
  verticalVelocity = IsPointsGrounded() ? 0 : verticalVelocity + gravityCurrent * tm;
  // In a landing, a probe that is down stays down. Lifted by the raised nose, the two would take turns at
  // touching while the fall speeds up, until they drop through the road.
  const float touchingStep = isGrounded ? rise : 0;
  const float fallingStep = rise - verticalVelocity * tm;
  for (Point* point : {frontPoint, rearPoint})
    MoveNodeBy(point, {0, point->IsGrounded() ? touchingStep : fallingStep, advance});
}

void Character::ResetPosition() {
  UpdatePosition();
  // Makes the previous position equal to the new one, so that a reset does not look like a long
  // move.
  UpdatePreviousPosition();
}

void Character::UpdatePreviousPosition() { previousPosition = GetPosition(); }

void Character::UpdatePosition() {
  // Before a start there may be no probes to read, and a crashed rider is no longer led by them.
  if (state == State::None || state == State::Crash) return;
  const Vector3 middle = (frontPoint->GetPosition() + rearPoint->GetPosition()) / 2;
  SetPosition(GetPositionX(), middle.y + verticalOffset, middle.z + horizontalOffset);
}

void Character::ResetRotation() { SetRotation(Quaternion{}); }

void Character::UpdateRotation() {
  if (state == State::None || state == State::Crash) return;
  const float tm = TimeManager::GetTimeModification();
  // In the air the pitch drifts slowly back to level instead of following the probes.
  if (!IsPointsGrounded()) return LerpRotationX(0, tm * kPitchLerpInAir);
  const Vector3 span = frontPoint->GetPosition() - rearPoint->GetPosition();
  // The angle is taken from straight up, so 90 is subtracted to make a flat road 0. A span of y 0,
  // z 2 gives 90 - 90 = 0; a climb of y 1, z 1 gives 45 - 90 = -45, so nose up is negative.
  const float pitch = std::atan2(span.z, span.y) * engine::kRadToDeg - 90;
  // At regular speed and a time modification of 1 this is 0.5 + 0.2 = 0.7 of the way in a frame.
  // At rest 0.2 remains, so the pitch still settles.
  LerpRotationX(pitch, GetSpeedFactor() * kPitchLerpBySpeed * tm + kPitchLerpAtRest);
}

// Rider, probes and collider move by the same vector, which keeps their distances. Missing ones
// are skipped by MoveNodeBy.
void Character::OnWorldShiftBackBy(float amount) {
  const Vector3 shift{0, 0, -amount};
  for (Node* node : std::initializer_list<Node*>{this, frontPoint, rearPoint, characterCollider})
    MoveNodeBy(node, shift);
  gameObject().ForEachInChildren<DustParticle>(engine::Inactive::Skip, [shift](DustParticle& dust) {
    // Live particles have positions of their own and would otherwise be left behind at the old
    // place.
    for (engine::Particle& particle : dust.particles->particles()) particle.position += shift;
  });
}

void Character::ResetSpeed() {
  currentRegularSpeed = currentBoostSpeed = currentPerfectBoostSpeed = 0;
  speedModificationZ = 1;
}

float Character::GetSpeed() const {
  return currentRegularSpeed + currentBoostSpeed + currentPerfectBoostSpeed;
}

// Regular speed alone: 1 at cruising speed, whatever the boosts add.
float Character::GetSpeedFactor() const {
  return currentRegularSpeed / SettingsManager::settings().playerRegularSpeed;
}

float Character::GetBoostedSpeedFactor() const {
  return (currentRegularSpeed + currentBoostSpeed) / SettingsManager::settings().playerRegularSpeed;
}

// Can exceed 1, as the perfect part is not held to this maximum: with a maximum of 10, a boost of
// 10 and a perfect boost of 5 give 1.5.
float Character::GetBoostFactor() const {
  return (currentBoostSpeed + currentPerfectBoostSpeed) / SettingsManager::settings().playerMaxBoostSpeed;
}

float Character::GetNormalizedBoostValue() const {
  return currentBoostSpeed / SettingsManager::settings().playerMaxBoostSpeed;
}

float Character::GetPerfectTime() const { return SettingsManager::settings().playerPerfectEndTime; }

void Character::Boost() {
  const auto& settings = SettingsManager::settings();
  // Boosts add up to a ceiling. With a step of 4 and a maximum of 10, three in a row give 4, 8 and
  // 10.
  currentBoostSpeed =
      engine::Clamp(currentBoostSpeed + settings.playerBoostSpeed, 0.0f, settings.playerMaxBoostSpeed);
}

// Climbs to the peak, then fades to 0. The peak comes from the upgrade level and not from the
// argument.
void Character::PerfectBoost(int /*flips*/) {
  const auto& settings = SettingsManager::settings();
  const float peak = settings.playerPerfectBoostSpeed * Managers::UpgradeManager::GetCurrentBoostFlip();
  // The fade time is read now, at the start of the boost, and not when the fade begins. Both
  // phases share a name, so that a new boost can stop either one and climb from the speed it left.
  const auto fadeOut = [this, time = GetPerfectTime()] {
    Sequence({TweenField(currentPerfectBoostSpeed, 0, time), Name(perfectBoostTweenName)});
  };
  StopTween(perfectBoostTweenName);
  Sequence({TweenField(currentPerfectBoostSpeed, peak, settings.playerPerfectStartTime), Finish(fadeOut),
            Name(perfectBoostTweenName)});
}

void Character::StartMove() {
  using enum StatesManager::State;
  const StatesManager::State gameState = StatesManager::currentState();
  if (gameState != Game && gameState != Pause && gameState != Prepare) return;
  StopMoveTweens();
  isMoved = true;
  const auto& settings = SettingsManager::settings();
  // The time shrinks with the speed still to be gained: at 5 of 20 the missing share is 0.75, so
  // three quarters of the full time. The lower bound keeps the time from going negative above
  // regular speed.
  const float missing = std::max(1 - currentRegularSpeed / settings.playerRegularSpeed, 0.0f);
  Sequence(
      {TweenField(currentRegularSpeed, settings.playerRegularSpeed, settings.playerAccelerationTime * missing)
           .SetEase(Ease::InSine),
       Name(startMoveTweenName)});
}

void Character::StopMove() {
  StopMoveTweens();
  isMoved = false;
  Sequence({TweenField(currentRegularSpeed, 0, kStopTime), Name(stopMoveTweenName)});
}

// Both tweens write currentRegularSpeed, so either one left running would fight the next.
void Character::StopMoveTweens() {
  StopTween(startMoveTweenName);
  StopTween(stopMoveTweenName);
}

}  // namespace Velora::Application::Entities
