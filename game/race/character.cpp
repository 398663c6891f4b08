/*
 * Runs a rider through its states and routes its contacts. SetState stores the new state and calls
 * the matching handler, which does the physics and animation work and then raises an event for
 * listeners such as the collider body. UpdateStates runs every unpaused frame: the state's own
 * update first, then ground, animation, speed, probes, position and rotation. Reset must come
 * before riding, as it supplies the bike and the collider body that the other steps use.
 * Subclasses supply the reactions to other riders and trampolines.
 */
#include "game/race/character.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "framework/core/director.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/bone.h"
#include "game/race/character_collider.h"

// The life cycle, the states and the contacts. Motion is in character_motion.cpp, looks in
// character_look.cpp.
namespace Velora::Application::Entities {

using Managers::LevelsManager;
using Managers::SettingsManager;
using Managers::StatesManager;
using Velora::Managers::PoolsManager;

namespace {

// Of the time it takes to roll out after the finish.
constexpr float kStopAfterShare = 0.8f;

// Boxes fly ahead because the blast is behind the rider.
constexpr Vector3 kBoxBlastOffset{0, 0, -3};
constexpr float kBoxBlastPower = 20;
constexpr float kBoxBlastRadius = 8;

}  // namespace

void Character::OnAwake() { InitializePhysics(); }

void Character::OnCreate() {
  Entity::OnCreate();
  if (Directors::Director::IsApplicationLoaded()) gravityCurrent = SettingsManager::settings().playerGravity;
}

void Character::OnDispose() {
  Entity::OnDispose();
  ClearBike();
  ClearPoints();
  ClearCharacterCollider();
}

void Character::Subscribe() {
  Entity::Subscribe();
  SubscribeChildren();
  SubscribeBones();
  Events::MenuState += Bind<&Character::OnMenuState>(this);
  Events::GameState += Bind<&Character::OnGameState>(this);
  Events::WorldShiftBackBy += Bind<&Character::OnWorldShiftBackBy>(this);
}

void Character::Unsubscribe() {
  Entity::Unsubscribe();
  UnsubscribeChildren();
  UnsubscribeBones();
  Events::MenuState -= Bind<&Character::OnMenuState>(this);
  Events::GameState -= Bind<&Character::OnGameState>(this);
  Events::WorldShiftBackBy -= Bind<&Character::OnWorldShiftBackBy>(this);
}

void Character::SubscribeBones() {
  // Inactive bones are included, so one that is switched on later is already subscribed.
  // Unsubscribing has to cover the same set.
  gameObject().ForEachInChildren<Bone>(engine::Inactive::Include, [](Bone& bone) { bone.Subscribe(); });
}

void Character::UnsubscribeBones() {
  gameObject().ForEachInChildren<Bone>(engine::Inactive::Include, [](Bone& bone) { bone.Unsubscribe(); });
}

void Character::OnPause() {
  PauseTweens();
  skeleton->animator->speed = 0;
}

void Character::OnResume() {
  ResumeTweens();
  // Playback returns to 1, not to whatever speed it had before the pause.
  skeleton->animator->speed = 1;
}

void Character::Reset() {
  // Comes first, so that no running tween writes an old value over the fields reset below.
  StopTweens();
  verticalVelocity = 0;
  frame->SetRotation(Quaternion{});
  frame->SetPosition(Vector3{});
  isGrounded = isFirstGroundTouching = false;

  ResetSkins();
  ResetPhysics();
  ResetSpeed();
  ResetPoints();
  ResetPosition();
  ResetRotation();
  ResetAnimations();
  reset.Call();

  ClearCharacterCollider();
  characterCollider = &PoolsManager::CreateElement<CharacterCollider>();
  // Bound before the state changes below, so the new body hears stateNormal and turns its collider
  // on.
  characterCollider->BindToCharacter(*this);

  const bool isRacing = StatesManager::currentState() == StatesManager::State::Game;
  // SetState ignores a repeated value. Passing through Start makes OnNormal run again for a rider
  // that was already in Normal.
  SetState(State::Start);
  if (isRacing) SetState(State::Normal);
}

void Character::ClearCharacterCollider() {
  if (!characterCollider) return;
  // Unbinding first takes the body's handlers off this rider's events before the body is disposed.
  characterCollider->UnbindToCharacter();
  std::exchange(characterCollider, nullptr)->Dispose();
}

void Character::SetState(State value) {
  if (state == value) return;
  // Stored before the handler runs, so the handler and its listeners see the new state, and a
  // nested SetState works from it.
  state = value;
  switch (state) {
    case State::None: break;
    case State::Start: return OnStart();
    case State::Normal: return OnNormal();
    case State::Finish: return OnFinish();
    case State::Stop: return OnStop();
    case State::Crash: return OnCrash();
  }
}

void Character::OnMenuState() { SetState(State::Start); }

void Character::OnGameState() {
  // Only a waiting rider sets off. One that has crashed or finished keeps its state.
  if (state == State::Start) SetState(State::Normal);
}

void Character::OnStart() {
  OnStartAnimations();
  OnStartPhysics();
  stateStart.Call();
}

void Character::OnNormal() {
  ResetSpeed();
  OnNormalPhysics();
  stateNormal.Call();
  // Last, so the listeners of stateNormal have run before the rider moves.
  StartMove();
}

void Character::OnFinish() {
  OnFinishPhysics();
  OnFinishAnimations();
  stateFinish.Call();

  const float time = SettingsManager::settings().playerAccelerationTime;
  if (IsStopMoveShouldCalled()) StopMove();
  // Earlier tweens are stopped before the slow-down starts, as two tweens on one speed field would
  // overwrite each other.
  StopTween(perfectBoostTweenName);
  StopMoveTweens();
  for (float* speed : {&currentRegularSpeed, &currentBoostSpeed, &currentPerfectBoostSpeed})
    Sequence({TweenField(*speed, 0, time).SetEase(Ease::OutSine)});
  // Stop arrives before the speeds reach zero. With a time of 2 seconds it comes at 1.6, and the
  // easing goes on for another 0.4.
  Sequence({Delay(kStopAfterShare * time, [this] { SetState(State::Stop); })});
  Events::CharacterFinished.Call();
}

void Character::OnStop() {
  OnStopPhysics();
  stateStop.Call();
}

void Character::OnCrash() {
  HideCrown();
  OnCrashAnimations();
  OnCrashPhysics();
  stateCrash.Call();
}

void Character::OnFrame() {
  if (!StatesManager::isPaused()) UpdateStates();
}

void Character::UpdateStates() {
  switch (state) {
    case State::None: break;
    case State::Start: UpdateStart(); break;
    case State::Normal: UpdateNormal(); break;
    case State::Finish: UpdateFinish(); break;
    case State::Stop: UpdateStop(); break;
    case State::Crash: UpdateCrash(); break;
  }
  // The state is read again because the step above may have changed it. A crashed rider is no
  // longer moved or animated from here.
  if (state == State::Crash) return;
  UpdateGroundState();
  UpdateAnimations();
  UpdateSpeed();
  UpdatePoints();
  UpdatePosition();
  UpdateRotation();
  // A rider that reached Finish earlier in this same frame already skips the crown.
  if (state == State::Normal) UpdateCrown();
  UpdatePreviousPosition();
}

void Character::UpdateNormal() {
  // Being past the line is not enough: a rider that crosses it in the air stays in Normal until
  // its probes are grounded.
  if (IsPointsGrounded() && GetPositionZ() > LevelsManager::GetLevelLength()) SetState(State::Finish);
}

void Character::InitializePhysics() {
  collider = engine::NotNull(frame, "A rider's frame").gameObject().GetComponent<engine::CapsuleCollider>();
  rigidbody = gameObject().GetComponent<engine::RigidBody>();
}

void Character::ResetPhysics() { EnableCollider(); }

void Character::OnCrashPhysics() { DisableCollider(); }

void Character::EnableCollider() { SetFrameCollidersEnabled(true); }

void Character::DisableCollider() { SetFrameCollidersEnabled(false); }

// Not those of the bike parts and bones below, which only a crash turns on.
void Character::SetFrameCollidersEnabled(bool enabled) {
  for (const auto& component : frame->gameObject().components()) {
    if (component->As<engine::Collider>()) component->SetEnabled(enabled);
  }
}

void Character::OnContactEnter(const engine::Contact& contact) {
  // Contacts also arrive here from the separate CharacterCollider, which passes on its own. Layers
  // without a case are ignored.
  engine::GameObject& object = contact.other.gameObject();
  switch (object.layer()) {
    case Layer::kObstacles: return OnCollisionWithObstacle(object);
    case Layer::kBoostPlatform:
    case Layer::kTrampoline: return OnCollisionWithTrampoline(object);
    case Layer::kGround: return OnCollisionWithGround(object);
    // The touched collider may sit on a child, so the node is looked up through its parents and
    // can be null.
    case Layer::kBox: return OnCollisionWithMisc(object.GetComponentInParent<Node>());
    case Layer::kPickups: return OnCollisionWithPickup(object.GetComponentInParent<Node>());
    case Layer::kCharacter:
      if (Character* other = object.GetComponentInParent<Character>()) OnCollisionWithCharacter(*other);
      return;
  }
}

void Character::OnCollisionWithMisc(Node* node) {
  auto* body = node ? node->gameObject().GetComponent<engine::RigidBody>() : nullptr;
  // The blast is centred 3 units behind the rider and reaches 8. A null node, or one without a
  // rigid body, is left alone.
  if (body) body->AddExplosionForce(kBoxBlastPower, GetPosition() + kBoxBlastOffset, kBoxBlastRadius);
}

Tween Character::TweenField(float& field, float finish, float time) {
  // The setter holds a reference to the field, so the owner of the field must outlive the tween.
  return Value(time, field, finish, [&field](float value) { field = value; });
}

}  // namespace Velora::Application::Entities
