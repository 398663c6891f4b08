/*
 * Turns the finger into steering, pace and flips. Pointer handlers only change a target x, the
 * movement state or a tween; the frame updates then move the rider toward that target and rotate
 * the bike by the tweened flip power. Leaving the ground resets the flip state, the air time adds
 * up degrees and raises flip events, and touching down checks the pose for a crash and pays
 * completed flips out as a boost.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "game/flow/control_manager.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/flow/time_manager.h"
#include "game/flow/utils.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/race/bike.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/race/tutorial_manager.h"

namespace Velora::Application::Entities {

using Managers::ControlManager;
using Managers::LevelsManager;
using Managers::SettingsManager;
using Managers::StatesManager;
using Managers::TimeManager;

namespace {

// Trampolines and boost platforms block sideways movement, so a rider cannot steer into their
// flanks.
constexpr engine::LayerMask kSideWalls =
    engine::Layers::Bit(Layer::kTrampoline) | engine::Layers::Bit(Layer::kBoostPlatform);
constexpr float kSideRayHeight = 0.5f;
constexpr float kSideRayReach = 1;  // beyond the bike's width
constexpr float kSideClearance = 0.5f;
constexpr float kMaxLeanStep = 0.3f;

// From a change of pace until it is announced.
constexpr float kPaceDelay = 1;
constexpr float kBoostDecay = 0.001f;

// A jump starts with a head start on the flip, so that one counts a little before it is complete.
constexpr float kTakeOffFlipAngle = 100;
constexpr float kPreFlipAngle = 270;
constexpr float kFullFlipAngle = 360;
constexpr float kFlipMinRise = 0.15f;
constexpr float kFlipMinSpeedFactor = 0.5f;
// Until the rider falls this fast, a flip gets up to speed in a share of its usual time.
constexpr float kEarlyJumpFallSpeed = 0.04f;
constexpr float kEarlyJumpTimeShare = 0.3f;
constexpr int kLastBackFlipsOnlyLevel = 2;

bool IsRacing() { return StatesManager::currentState() == StatesManager::State::Game; }

}  // namespace

bool& Player::pointerDown() {
  static bool isDown = false;
  return isDown;
}

bool Player::IsRiding() const { return state == State::Normal || state == State::Finish; }

// A rider who has finished can still be steered; pausing, preparing and crashing suspend control.
bool Player::IsControlled() const {
  const StatesManager::State gameState = StatesManager::currentState();
  return gameState != StatesManager::State::Pause && gameState != StatesManager::State::Prepare && IsRiding();
}

void Player::OnFrame() {
  Character::OnFrame();
  if (IsControlled()) ControlUpdate();
}

void Player::OnLateFrame() {
  if (IsControlled()) UpdateFlip();
}

// A crashed player stays subscribed next to its successor, for which it only keeps track of the finger.
void Player::OnPointerDown() {
  // Recorded before the crash check, because the successor of a crashed player reads the same
  // flag.
  pointerDown() = true;
  if (state == State::Crash) return;
  // Steering starts from where the rider is, so whatever remained of an earlier drag is dropped.
  targetX = GetPositionX();
  if (!IsRacing()) return;
  if (!IsGrounded()) {
    StartFlipInterpotalionTween();
  } else if (!isMoved) {
    StartMove();
  }
}

void Player::OnPointerUp() {
  pointerDown() = false;
  if (state == State::Crash) return;
  // A release in the air does not stop the ride here; OnGrounded decides that on landing, by
  // whether the finger is down then.
  if (IsGrounded() && IsRacing() && IsStopMoveShouldCalled()) StopMove();
  StopFlipInterpotalionTween();
}

void Player::OnPointerMove(Vector2 delta) {
  if (!IsRiding()) return;
  // Drags add up in the target, not in the position. It may leave the track here, since
  // UpdatePositionX limits it before it is used.
  targetX +=
      delta.x * SettingsManager::settings().controlSensitivity * Managers::PlayerManager::sensitivity();
}

// In the tutorial's step 0 the rider keeps going when the finger lifts.
bool Player::IsStopMoveShouldCalled() const {
  return !LevelsManager::isTutorial() || Managers::TutorialManager::tutorialStep() != 0;
}

float Player::playerBikeWidth() const { return bike->bikeSettings.bikeWidth; }

float Player::controlRangeX() const { return SettingsManager::settings().controlRangeX - playerBikeWidth(); }

void Player::ControlUpdate() {
  UpdatePositionX();
  // The share of the way covered grows with the speed factor, so a slow rider also steers slowly.
  LerpPositionX(targetX, GetSpeedFactor() * lerpXFactor * TimeManager::GetTimeModification());
}

void Player::UpdatePositionX() {
  const float range = controlRangeX();
  const Vector3 origin = GetPosition() + Vector3::Up() * kSideRayHeight;
  const auto limitToward = [&](float side) {
    // Casts a level ray from slightly above the rider to each side. With a range of 3, a target of
    // 5 is first cut to 3; a wall hit at x = 2 on the right then cuts it to 1.5. A side without a
    // wall is limited by the track's range alone.
    const auto wall =
        engine::Physics::Raycast({origin, {side, 0, 0}}, playerBikeWidth() + kSideRayReach, kSideWalls);
    return wall ? wall->point.x - side * kSideClearance : side * range;
  };
  targetX = engine::Clamp(engine::Clamp(targetX, -range, range), limitToward(-1), limitToward(1));
}

void Player::UpdateRotation() {
  Character::UpdateRotation();
  // Positive while the rider moves left. The clamp bounds the pose in a sudden jump sideways: yaw
  // stays within 50 * 0.3 = 15 times the model's factor, and roll within 27 times.
  const float drift = engine::Clamp(previousPosition.x - GetPositionX(), -kMaxLeanStep, kMaxLeanStep);
  const float tm = TimeManager::GetTimeModification();
  const Bike::BikeSettings& model = bike->bikeSettings;
  LerpRotationY(-model.yawFactor * rotationInterpolationPowerY * drift, tm * rotationInterpolationSpeedY);
  LerpRotationZ(model.rollFactor * rotationInterpolationPowerZ * drift, tm * rotationInterpolationSpeedZ);
}

void Player::StartMove() {
  Character::StartMove();
  Events::PlayerStartMove.Call();
  Sequence({Delay(kPaceDelay, [] { Events::PlayerSpeedUp.Call(); })});
}

void Player::StopMove() {
  Character::StopMove();
  Events::PlayerStopMove.Call();
  Sequence({Delay(kPaceDelay, [] { Events::PlayerSlowDown.Call(); })});
  bike->DeactivateStartWheelie();
}

void Player::Boost() {
  Character::Boost();
  Events::PlayerBoosted.Call();
}

void Player::UpdateSpeed() {
  // A boost platform works only on a rider who is moving, a trampoline on any rider. Elsewhere the
  // extra speed wears off in small steps and stops at zero.
  if ((IsAnyPointsOnPlatform() && isMoved) || IsAnyPointsOnTrampoline()) {
    Boost();
  } else {
    currentBoostSpeed = std::max(currentBoostSpeed - kBoostDecay, 0.0f);
  }
}

void Player::OnStartFalling() {
  Character::OnStartFalling();
  // Power starts from zero and must be reset before the tweens below begin to raise it.
  currentFlipInterpolation = 0;
  flipAngle = kTakeOffFlipAngle;
  flipCount = 0;
  StopMoveTweens();
  if (ControlManager::action()) StartFlipInterpotalionTween();
  Events::PlayerFallStarted.Call();
  isPreFlipAvailable = true;
  flipDirection = Managers::CounterManager::values().level > kLastBackFlipsOnlyLevel
                      ? static_cast<float>(Utils::Chance(50))
                      : -1.0f;
  // The tutorial flips the bike even without a finger down.
  if (LevelsManager::isTutorial()) StartFlipInterpotalionTween();
}

void Player::StartFlipInterpotalionTween() {
  // Starting and stopping share one tween name, so a new tween replaces the one before it and the
  // two never pull the power in opposite directions.
  StopTween(flipInterpolationTweenName);
  const float share = verticalVelocity > kEarlyJumpFallSpeed ? 1 : kEarlyJumpTimeShare;
  Sequence({TweenField(currentFlipInterpolation, 1, flipInterpolationTimeStart * share),
            Name(flipInterpolationTweenName)});
}

void Player::StopFlipInterpotalionTween() {
  StopTween(flipInterpolationTweenName);
  Sequence({TweenField(currentFlipInterpolation, 0, flipInterpolationTimeFinish),
            Name(flipInterpolationTweenName)});
}

void Player::UpdateFlip() {
  // A single wheel on a surface is enough to hold the flip back.
  if (IsAnyPointsGrounded()) return;
  // A flip begins only with the nose up by about 9 degrees and more than half speed. Once begun,
  // it goes on without these conditions until OnGrounded clears the flag.
  if (!isFlipStarted && !(transform().forward().y > kFlipMinRise && GetSpeedFactor() > kFlipMinSpeedFactor))
    return;
  const float step = SettingsManager::settings().playerFlipPower * currentFlipInterpolation *
                     TimeManager::GetTimeModification();
  CheckFlip(step);
  // The direction affects only the visible rotation; the counted angle grows whichever way the
  // bike turns.
  frame->transform().Rotate({step * flipDirection, 0, 0});
}

void Player::CheckFlip(float step) {
  isFlipStarted = true;
  flipAngle += step;
  // Announced once per turn, at three quarters of it; completing the turn arms it again.
  if (flipAngle > kPreFlipAngle && isPreFlipAvailable) {
    isPreFlipAvailable = false;
    Events::PlayerPreFlipped.Call();
  }
  if (flipAngle > kFullFlipAngle) {
    // Subtracting keeps the overshoot: 365 becomes 5. After the head start of 100 the first flip
    // takes 260 degrees, and each later one the full 360.
    flipAngle -= kFullFlipAngle;
    isPreFlipAvailable = true;
    Events::PlayerFlipped.Call();
  }
}

// Counts the flips of one jump: OnStartFalling clears the number and OnGrounded reads it for the
// boost.
void Player::OnPlayerFlipped() { ++flipCount; }

bool Player::CheckDeathLandingCondition() const {
  const float limit =
      SettingsManager::settings().playerLandingSafeAngle + bike->bikeSettings.bonusSafeLandingAngle;
  // The x here is a quaternion component, not an angle. For a pure pitch it is the sine of half
  // the angle, so 60 degrees gives 0.5 and compares as 90 with the limit. The absolute value
  // treats leaning forward and back alike.
  return std::abs(180 * frame->transform().localRotation().x) > limit;
}

void Player::OnFirstGroundTouching() {
  Character::OnFirstGroundTouching();
  Events::PlayerFirstWheelLanded.Call();
  if (CheckDeathLandingCondition()) SetState(State::Crash);
}

void Player::OnGrounded() {
  Character::OnGrounded();
  StopFlipInterpotalionTween();
  // The first touchdown after a spawn is not a landing: it raises no event, gives no boost and
  // leaves the pace alone.
  if (IsRacing() && !isFirstBicycleGrounding) {
    if (ControlManager::action()) {
      StartMove();
    } else if (IsStopMoveShouldCalled()) {
      StopMove();
    }
    Events::PlayerLanded.Call();
    if (flipCount > 0) {
      Events::PlayerFlipBoost.Call(flipCount);
      PerfectBoost(flipCount);
    }
  }
  isFirstBicycleGrounding = isFlipStarted = false;
}

}  // namespace Velora::Application::Entities
