/*
 * Moves a bike to match its rider. SetCharacter puts the bike on the rider's frame and listens for
 * the rider's crash; from then on OnFrame reads the rider's state to turn the steer, place the
 * pedals and, for the player, rear up. Steer and rearing share the wheelie factor, which adds the
 * perfect boost to `startWheelieValue`, a number that tweens drive. Much of the code uses
 * `character` without a test, so a rider has to be set first.
 */
#include "game/race/bike.h"

#include <utility>

#include "game/flow/states_manager.h"
#include "game/flow/time_manager.h"
#include "game/flow/utils.h"
#include "game/progression/skeleton.h"
#include "game/race/bike_part.h"
#include "game/race/player.h"
#include "game/race/wheel.h"

namespace Velora::Application::Entities {

using Managers::StatesManager;
using RiderState = Character::State;

namespace {

constexpr float kSteerEasing = 0.15f;
constexpr float kWheelieSteerAngle = 60;
constexpr float kWheelieEasing = 0.15f;
constexpr float kWheeliePitch = -60;
constexpr float kWheelieLift = 0.4f;
// At this peak the rider's frame heads for a pitch of -24 and a lift of 0.16.
constexpr float kStartWheelie = 0.4f;
constexpr float kSwayEasing = 0.3f;
constexpr float kSwayPerUnit = -10;

// From `rest` by `height` and back.
void Bounce(Node& node, Vector3 rest, float height) {
  constexpr float kTime = 0.2f;
  // Ends at the `rest` it is given, not where the node happened to be, so a bounce that starts
  // during another does not shift the part for good.
  node.Sequence({node.Move(kTime, rest + Vector3::Up() * height).SetEase(Ease::OutQuad),
                 node.Move(kTime, rest).SetEase(Ease::InOutQuad), node.Name(Bike::dumpingTweenName)});
}

}  // namespace

void Bike::SetCharacter(Character& rider) {
  SetParent(rider.frame, false);
  // Has to run while `character` is still the old rider, or that rider's crash would go on
  // reaching this bike. OnReset comes last because it reads the new rider's state.
  CharacterUnsubscribe();
  character = &rider;
  CharacterSubscribe();
  OnReset();
}

bool Bike::IsRiddenByPlayer() const { return character && character->As<Player>(); }

void Bike::OnAwake() {
  BikeBase::OnAwake();
  gameObject().GetComponentsInChildren(engine::Inactive::Include, parts);
}

void Bike::OnEnable() {
  BikeBase::OnEnable();
  isPerfectBoost = false;
  steer->SetRotationZ(0);
}

void Bike::OnDispose() {
  BikeBase::OnDispose();
  for (BikePart* part : parts) part->OnReset();
  character = nullptr;  // a preview rider may be destroyed while the bike waits in its pool
}

// By the list rather than the hierarchy, which a crash takes the wheels out of.
void Bike::Subscribe() {
  BikeBase::Subscribe();
  for (Wheel* wheel : GetWheels()) wheel->Subscribe();
}

void Bike::Unsubscribe() {
  BikeBase::Unsubscribe();
  CharacterUnsubscribe();
  for (Wheel* wheel : GetWheels()) wheel->Unsubscribe();
}

void Bike::CharacterSubscribe() { character->stateCrash += Bind<&Bike::OnCharacterCrashed>(this); }

void Bike::CharacterUnsubscribe() {
  // There is no rider before the first SetCharacter or after OnDispose.
  if (character) character->stateCrash -= Bind<&Bike::OnCharacterCrashed>(this);
}

void Bike::OnReset() {
  for (BikePart* part : parts) part->Reset();
  SetRotation(Quaternion());
  // Reads the rider without a null test, so a reset needs a rider in place.
  RotatePedalsBar();
  startWheelieValue = 0;
}

void Bike::CrashBike() {
  for (BikePart* part : parts) part->OnCharacterStateCrash();
  frame->gameObject().RequireComponent<BikePart>().CombineChildrenColliders();
}

Tween Bike::TweenStartWheelie(float time, float start, float finish) {
  return Value(time, start, finish, [this](float value) { startWheelieValue = value; });
}

void Bike::ActivateStartWheelie() {
  Sequence({TweenStartWheelie(0.5f, 0, kStartWheelie).SetEase(Ease::InOutSine),
            TweenStartWheelie(1.2f, kStartWheelie, 0).SetEase(Ease::InSine), Name(wheelieTweenName)});
}

void Bike::DeactivateStartWheelie() {
  // Only the sequence from ActivateStartWheelie has this name. The fall below has none, so a
  // second call returns here and does not restart it.
  if (!GetTween(wheelieTweenName)) return;
  StopTween(wheelieTweenName);
  // Falls from the value reached so far, in a time that matches: 0.2 from the full 0.4, 0.05 from
  // 0.1.
  Sequence({TweenStartWheelie(startWheelieValue * 0.5f, startWheelieValue, 0).SetEase(Ease::InCubic)});
}

void Bike::OnPlayerPerfectParticlesStart() {
  isPerfectBoost = true;
  perfectBoostSteerRotationSide = Utils::Chance(50);
}

void Bike::DumpingAnimation() {
  constexpr float kDepth = 0.1f;
  if (character->GetState() == RiderState::Crash) return;
  // The frame dips by 0.1 while the wheels rise by as much, each around its own resting place.
  Bounce(*frame, frame->gameObject().RequireComponent<BikePart>().originalPosition, -kDepth);
  for (Wheel* wheel : GetWheels()) Bounce(*wheel, wheel->initialPosition, kDepth);
}

float Bike::GetWheelieFactor() const {
  return (isPerfectBoost ? character->GetNormalizedBoostValue() : 0) + startWheelieValue;
}

void Bike::OnFrame() {
  if (!character || character->GetState() == RiderState::Crash) return;
  UpdateSteer();
  RotatePedalsBar();
  if (IsRiddenByPlayer()) UpdateBoost();
}

// In the other states the steer keeps its last angle.
void Bike::UpdateSteer() {
  const RiderState state = character->GetState();
  if (state == RiderState::Normal || state == RiderState::Finish) UpdateSteerRotation();
}

void Bike::UpdateSteerRotation() {
  // In a perfect boost on the ground the wheelie sets the angle: factor 0.5, side 1 and a setting
  // of 1 give 30. In the air the steer follows the rider's yaw even during the boost.
  const float yaw = isPerfectBoost && character->IsAnyPointsGrounded()
                        ? GetWheelieFactor() * static_cast<float>(perfectBoostSteerRotationSide) *
                              kWheelieSteerAngle * bikeSettings.wheelieSteerRotationFactor
                        : character->GetRotationY();
  steer->LerpRotationY(yaw, kSteerEasing);
}

// On the rider's frame: the rider rears up with the bike, and what is left of a flip is levelled out.
void Bike::UpdateBoost() {
  // In the air the frame is left alone, so a flip is not pulled level halfway. On the ground a
  // factor of 0 eases pitch and lift back to zero.
  if (!character->IsAnyPointsGrounded()) return;
  const float factor = GetWheelieFactor();
  const float easing = Managers::TimeManager::GetTimeModification() * kWheelieEasing;
  character->frame->LerpRotation({kWheeliePitch * factor, 0, 0}, easing);
  character->frame->LerpPositionY(kWheelieLift * factor, easing);
}

void Bike::RotatePedalsBar() {
  const RiderState state = character->GetState();
  // Relies on the order of the enum: a state added between Start and Stop moves the pedals too.
  if (state < RiderState::Start || state > RiderState::Stop) return;
  const engine::Transform& foot = *character->skeleton->rightFoot;
  BindPedalsBarToBone(foot);
  // In the menu the pedals still follow the foot, but the bike does not sway.
  if (StatesManager::currentState() == StatesManager::State::Menu) return;
  const float drop = pedalsBar->transform().position().y - foot.position().y;
  // A bar 0.2 above the foot leans the bike towards -2 when the setting is 1.
  LerpRotationZ(drop * kSwayPerUnit * bikeSettings.pedalingRotateFactor, kSwayEasing);
}

void QuadBike::UpdateSteerRotation() {
  Bike::UpdateSteerRotation();
  // The wheels take the rider's yaw directly, so the wheelie angle of a perfect boost turns the
  // steer but not them.
  for (Wheel* wheel : steeringWheels) wheel->SetYaw(character->GetRotationY());
}

const std::type_info& BikeClassByName(std::string_view name) {
  static constexpr std::pair<std::string_view, const std::type_info*> kClasses[] = {
      {"MonoWheelBike", &typeid(MonoWheelBike)}, {"HalfBike", &typeid(HalfBike)},
      {"QuadBike", &typeid(QuadBike)},           {"QuadBike1", &typeid(QuadBike1)},
      {"QuadBike2", &typeid(QuadBike2)},         {"QuadBike3", &typeid(QuadBike3)},
      {"TrikeBike", &typeid(TrikeBike)},         {"TrikeBike1", &typeid(TrikeBike1)},
      {"TrikeBike2", &typeid(TrikeBike2)},       {"FlintStoneBike", &typeid(FlintStoneBike)},
  };
  // The match is exact, case included; an empty or unknown name falls through to DefaultBike.
  for (const auto& [className, type] : kClasses) {
    if (className == name) return *type;
  }
  return typeid(DefaultBike);
}

}  // namespace Velora::Application::Entities
