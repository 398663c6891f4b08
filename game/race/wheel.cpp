/*
 * Rolls the wheel with its rider and, under a player, pulls a pooled Trail along the road during
 * sideways movement. The trail handle is the state: ConnectTrail fills it, UpdateTrailPosition
 * moves the mark each frame, and CrearTrailReferences merely lets go, leaving the mark to dispose
 * of itself. While the perfect effect runs, a mark stays attached whatever the ground and sideways
 * tests say.
 */
#include "game/race/wheel.h"

#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/flow/time_manager.h"
#include "game/race/bike.h"
#include "game/race/player.h"

namespace Velora::Application::Entities {

using RiderState = Character::State;

void Wheel::OnAwake() {
  parentBike = gameObject().GetComponentInParent<BikeBase>();
  initialPosition = GetPosition();
}

void Wheel::Subscribe() {
  Entity::Subscribe();
  subscriptions[0] =
      Events::PlayerPerfectParticlesStart.Connect(Bind<&Wheel::OnPlayerPerfectParticlesStart>(this));
  subscriptions[1] =
      Events::PlayerPerfectParticlesEnd.Connect(Bind<&Wheel::OnPlayerPerfectParticlesEnd>(this));
}

void Wheel::Unsubscribe() {
  Entity::Unsubscribe();
  subscriptions[0].Disconnect();
  subscriptions[1].Disconnect();
  // The next rider must not inherit a mark, or a boost whose end the wheel will not hear.
  OnPlayerPerfectParticlesEnd();
}

void Wheel::OnPlayerPerfectParticlesStart() {
  if (!LeavesTrails()) return;
  // Lets go of the current mark first, so that the tint below colours only the new one.
  CrearTrailReferences();
  isPerfectParticlesRunning = true;
  ConnectTrail();
  trail->SetColor(1, 0, 0, 1);
}

void Wheel::OnPlayerPerfectParticlesEnd() {
  isPerfectParticlesRunning = false;
  CrearTrailReferences();
}

void Wheel::OnFrame() {
  if (!parentBike || !parentBike->character) return;
  UpdateRotation();
  if (LeavesTrails()) UpdateTrail();
}

void Wheel::UpdateRotation() {
  const Character& rider = *parentBike->character;
  const RiderState state = rider.GetState();
  if (Managers::StatesManager::isPaused() || (state != RiderState::Normal && state != RiderState::Finish))
    return;
  const float frames = Managers::TimeManager::GetTimeModification();
  transform().Rotate({rider.GetSpeed() * speed * frames * rotateSpeedModification, 0, 0});
}

void Wheel::SetYaw(float yaw) {
  const Quaternion rotation = transform().localRotation();
  // The spin turns about the axle and so leaves its direction alone, which lets the yaw be read
  // from it. At a yaw of 90 the axle points to (0, 0, -1), and atan2(1, 0) gives 90; a request for
  // 100 then adds 10 about the vertical.
  const Vector3 axle = rotation * Vector3::Right();
  const float current = std::atan2(-axle.z, axle.x) * engine::kRadToDeg;
  SetRotation(Quaternion::AngleAxis(yaw - current, Vector3::Up()) * rotation);
}

bool Wheel::LeavesTrails() const {
  return isTrailAvailable && parentBike && parentBike->character && parentBike->character->As<Player>();
}

float Wheel::GetSidewaysStep() const {
  // Needs a bike with a character, which OnFrame and LeavesTrails have checked before this is
  // reached.
  const Character& rider = *parentBike->character;
  // A move from x 1.00 to 1.01 in one step gives 0.01, above the 0.005 needed to start a mark.
  return std::abs(rider.GetPositionX() - rider.previousPosition.x);
}

bool Wheel::IsTrailDisconectNeeded() const {
  return !isPerfectParticlesRunning &&
         (GetSidewaysStep() <= trailCreationEpsilon || !parentBike->character->IsGrounded());
}

bool Wheel::IsTrailConnectNeeded() const {
  return GetSidewaysStep() >= trailCreationEpsilon && parentBike->character->IsGrounded();
}

void Wheel::UpdateTrail() {
  const Character& rider = *parentBike->character;
  const RiderState state = rider.GetState();
  if (IsTrailConnected()) {
    // Only normal riding ends a mark, so one that is attached at the finish goes on being drawn.
    if (state == RiderState::Normal && IsTrailDisconectNeeded()) CrearTrailReferences();
  } else if (rider.IsPointsGrounded()) {
    // After the finish a grounded wheel leaves a mark even when running straight.
    if (state == RiderState::Finish || (state == RiderState::Normal && IsTrailConnectNeeded()))
      ConnectTrail();
  }
  UpdateTrailPosition();
}

void Wheel::ConnectTrail() {
  trail = &Velora::Managers::PoolsManager::CreateElement<Trail>();
  UpdateTrailPosition();
  // Clearing must follow the move, or the reused trail would draw a streak from its old place to
  // the wheel.
  trail->ClearTrail();
}

void Wheel::UpdateTrailPosition() {
  if (!trail) return;
  // The lead grows with speed: at 0.5 the mark is set 0.2 ahead of the wheel.
  const Vector3 offset{0, trailOffsetY, parentBike->character->GetSpeed() * trailOffsetZ};
  trail->SetPosition(transform().position() + trailPositionCorrection + offset);
}

}  // namespace Velora::Application::Entities
