#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "framework/core/engine_types.h"

namespace engine {
class Collider;
class Mesh;
class MeshCollider;
class RigidBody;
}  // namespace engine

namespace Velora::Application::Entities {

class Bike;

// A piece of a bike that can come off in a crash.
class BikePart : public engine::Component {
 public:
  void OnAwake() override;
  virtual void OnReset() { Reset(); }
  // Comes off with the chance `ragdollPropability`.
  virtual void OnCharacterStateCrash();
  virtual void Reset();
  virtual void EnablePhysics();
  virtual void DisablePhysics();
  virtual void ResetTransform();
  // Makes this part's mesh collider cover the parts that are still attached to it.
  void CombineChildrenColliders();

  engine::Transform* parent = nullptr;
  Bike* parentBike = nullptr;
  engine::RigidBody* rigidbody = nullptr;
  std::vector<engine::Collider*> colliders;
  engine::MeshCollider* currentMeshCollider = nullptr;
  Vector3 originalPosition;
  Quaternion originalRotation;
  std::shared_ptr<const engine::Mesh> defaultMesh;
  std::shared_ptr<engine::Mesh> combinedMesh;
  float ragdollPropability = 50;

 private:
  Vector3 originalScale;
  bool isDisplaced = false;  // it came off and has not been put back in place
};

}  // namespace Velora::Application::Entities
