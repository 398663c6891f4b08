#pragma once

#include "engine/core/component.h"
#include "framework/core/engine_types.h"

namespace engine {
class RigidBody;
}

namespace Velora::Application::Entities {

class Character;

// A piece of a rider that is handed to the physics simulation in a crash.
class Bone : public engine::Component {
 public:
  void OnAwake() override;
  virtual void Subscribe();
  virtual void Unsubscribe();
  virtual void OnReset();
  virtual void OnCharacterStateNormal() {}
  virtual void OnCharacterStateCrash() { EnablePhysics(); }
  virtual void EnablePhysics();
  virtual void DisablePhysics();
  virtual void ResetTransform();

  engine::Transform* parent = nullptr;
  Character* character = nullptr;
  engine::Collider* collider = nullptr;
  engine::RigidBody* rigidbody = nullptr;
  Vector3 originalPosition;
  Quaternion originalRotation;
  float impulsePropability = 100;
};

// The root bone, which throws the whole body down the track.
class SkeletonBone : public Bone {
 public:
  void EnablePhysics() override;
};

}  // namespace Velora::Application::Entities
