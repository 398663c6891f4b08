#pragma once

#include <memory>
#include <typeinfo>

#include "engine/render/material.h"
#include "framework/core/event.h"
#include "game/flow/entity.h"

namespace engine {
class CapsuleCollider;
class Texture;
}  // namespace engine

namespace Velora::Application::Entities {

class Bike;
class CharacterCollider;
class Crown;
class Point;
class Skeleton;

// A rider on a bike. The physics engine only reports its contacts: it moves by its own speed, and takes its
// height and pitch from two probes that are cast down onto the track. Speeds are units per 60 Hz frame.
// Defined in character.cpp, character_motion.cpp (probes, position, speed) and character_look.cpp
// (animations, crown, bike and skins).
class Character : public Entity {
 public:
  enum class State { None = 0, Start = 1, Normal = 2, Finish = 3, Stop = 4, Crash = 5 };

  static constexpr float speedModificationY = 0.7f;
  static constexpr float verticalOffset = 0;
  static constexpr float horizontalOffset = 0;

  static constexpr std::string_view perfectBoostTweenName = "PerfectBoost";
  static constexpr std::string_view zModificationTweenName = "ModZ";
  static constexpr std::string_view startMoveTweenName = "StartMove";
  static constexpr std::string_view stopMoveTweenName = "StopMove";
  static constexpr std::string_view hitTweenName = "hitTween";

  static constexpr std::string_view animatorJumpFlag = "isJumped";
  static constexpr std::string_view animatorMoveFlag = "isMoved";
  static constexpr std::string_view animatorTrampolineFlag = "onTrampoline";
  static constexpr std::string_view animatorFinishFlag = "isFinished";
  static constexpr std::string_view animatorFirstFlag = "isFirst";
  static constexpr std::string_view animatorHitDirection = "hit.direction";
  static constexpr std::string_view animatorSpeedNormal = "speed.normal";
  static constexpr std::string_view animatorBlendNormal = "boost.normal";
  static constexpr std::string_view animatorRidePoseName = "Ride_P";

  void OnAwake() override;
  void OnCreate() override;
  void OnDispose() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnPause() override;
  void OnResume() override;
  void OnFrame() override;
  // Dispatches by the other object's layer.
  void OnContactEnter(const engine::Contact& contact) override;
  void OnTriggerEnter(engine::Collider& other) override = 0;

  // Puts the rider on a fresh bike where it stands; during a race it sets off at once.
  virtual void Reset();
  virtual void SetState(State value);
  virtual State GetState() const { return state; }

  virtual bool IsGrounded() const { return isGrounded; }
  virtual float GetVerticalVelocity() const { return verticalVelocity; }
  virtual float GetVerticalOffset() const { return verticalOffset; }
  // All false for a rider that has no probes yet.
  bool IsPointsGrounded() const;
  bool IsAnyPointsGrounded() const;
  bool IsAnyPointsOnTrampoline() const;
  bool IsAnyPointsOnPlatform() const;
  bool IsAnyPointsOnFlatBoostPlatform() const;
  Point* GetFrontPoint() const { return frontPoint; }
  Point* GetRearPoint() const { return rearPoint; }
  // Half the bike's width.
  float GetBikeExtend() const;

  virtual float GetSpeed() const;
  virtual float GetSpeedFactor() const;
  virtual float GetBoostedSpeedFactor() const;
  virtual float GetBoostFactor() const;
  virtual float GetNormalizedBoostValue() const;
  virtual float GetPerfectTime() const;
  virtual void Boost();
  void PerfectBoost(int flips);
  virtual void StartMove();
  virtual void StopMove();
  virtual void Push(float horForce, float forwForce) = 0;

  // Channels from 0 to 255; the rider is tinted toward the colour by its alpha.
  void SetRiderColor(float r, float g, float b, float a);
  void SetRiderTexture(std::shared_ptr<engine::Texture> texture);

  float hitDirection = 0;  // -1 (left) to 1
  Skeleton* skeleton = nullptr;
  Bike* bike = nullptr;
  Node* frame = nullptr;  // carries the visuals, the capsule and the flip rotation
  Crown* crown = nullptr;
  engine::PropertyBlock block;
  float verticalVelocity = 0;  // positive downwards
  float gravityCurrent = 0;
  float speedModificationZ = 1;
  Event<> stateStart{"stateStart"};
  Event<> stateNormal{"stateNormal"};
  Event<> stateFinish{"stateFinish"};
  Event<> stateStop{"stateStop"};
  Event<> stateCrash{"stateCrash"};
  Event<> reset{"reset"};
  Event<> characterJumped{"characterJumped"};
  CharacterCollider* characterCollider = nullptr;
  bool isMoved = false;
  bool isGrounded = false;             // from both probes touching down until take-off
  bool isFirstGroundTouching = false;  // a probe has touched down since take-off
  State state = State::None;
  engine::CapsuleCollider* collider = nullptr;
  engine::RigidBody* rigidbody = nullptr;
  Point* frontPoint = nullptr;
  Point* rearPoint = nullptr;
  float pointOffset = 0.5f;  // half the probe spacing
  Vector3 previousPosition;
  float currentRegularSpeed = 0;
  float currentBoostSpeed = 0;
  float currentPerfectBoostSpeed = 0;

 protected:
  virtual void OnFinishAnimations() {}
  virtual void OnStartAnimations();
  virtual void ChangeIkWeight(float value);
  virtual void OnCrashAnimations();
  virtual void StartHitAnimation(float direction);
  virtual void ResetAnimations();
  virtual void UpdateAnimations();
  virtual void SubscribeBones();
  virtual void UnsubscribeBones();

  virtual void OnMenuState();
  virtual void OnGameState();
  virtual void OnStart();
  virtual void OnNormal();
  virtual void OnFinish();
  virtual void OnStop();
  virtual void OnCrash();
  virtual void OnGrounded();
  virtual void OnStartFalling();
  virtual void OnFirstGroundTouching();
  void OnWorldShiftBackBy(float amount);

  virtual void ShowCrown();
  virtual void HideCrown();
  virtual bool IsCrownShouldShowed() const { return true; }
  virtual bool IsStopMoveShouldCalled() const { return true; }

  virtual void UpdateStart() {}
  virtual void UpdateNormal();
  virtual void UpdateFinish() {}
  virtual void UpdateStop() {}
  virtual void UpdateCrash() {}
  virtual void UpdateCrown();
  virtual void UpdateGroundState();
  virtual void UpdateStates();

  virtual void InitializePhysics();
  virtual void OnStartPhysics() {}
  virtual void OnNormalPhysics() {}
  virtual void OnFinishPhysics() {}
  virtual void OnStopPhysics() {}
  virtual void OnCrashPhysics();
  // The node is the one on the touched object or its nearest ancestor; null when there is none.
  virtual void OnCollisionWithPickup(Node*) {}
  virtual void OnCollisionWithMisc(Node* node);
  virtual void OnCollisionWithCharacter(Character& other) = 0;
  // Boost platforms too.
  virtual void OnCollisionWithTrampoline(engine::GameObject& object) = 0;
  virtual void OnCollisionWithObstacle(engine::GameObject&) {}
  virtual void OnCollisionWithGround(engine::GameObject&) {}
  virtual void ResetPhysics();
  virtual void EnableCollider();
  virtual void DisableCollider();

  virtual void ResetPoints();
  virtual void UpdatePoints();
  void ClearPoints();
  virtual void ResetPosition();
  virtual void UpdatePreviousPosition();
  virtual void UpdatePosition();
  virtual void ResetRotation();
  virtual void UpdateRotation();

  virtual void ResetSkins();
  // The class whose pool supplies the bike.
  virtual const std::type_info& GetBikeType() const;
  virtual void BikeSubscribe() {}
  virtual void BikeUnSubscribe() {}
  virtual void UpdateBikeSkin() = 0;
  void SetBike();
  void ClearBike();
  void SetPropertyBlock();

  virtual void ResetSpeed();
  virtual void UpdateSpeed() {}
  virtual void StopMoveTweens();

  // Builds a tween of one of this rider's fields from its present value.
  Tween TweenField(float& field, float finish, float time);

 private:
  void ClearCharacterCollider();
  void SetFrameCollidersEnabled(bool enabled);
};

}  // namespace Velora::Application::Entities
