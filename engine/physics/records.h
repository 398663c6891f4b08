#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/rigid_body.h"

// What the physics world keeps for each component.
namespace engine::physics {

struct Fixture {
  explicit Fixture(Collider& of) : collider(of), serial(nextSerial++) {}

  void Describe(Vector3 worldScale) {
    scale = worldScale;
    center = collider.Describe(geometry, scale);
  }
  bool Collides(const Fixture& other) const { return (mask & Layers::Bit(other.layer)) != 0; }

  static inline uint64_t nextSerial = 0;

  Collider& collider;
  const uint64_t serial;  // orders results without depending on addresses
  Body* body = nullptr;
  int layer = 0;
  LayerMask mask = 0;  // the layers it collides with
  int bucket = -1;     // with `slot`, its place in the index
  size_t slot = 0;
  bool live = false;
  bool stale = true;    // its shape, layer and body must be worked out again
  bool queued = false;  // waits for World::Sync
  bool moved = false;   // changed since touches were last looked for
  Vector3 scale;
  Vector3 center;
  Aabb bounds;
  btTransform pose = btTransform::getIdentity();
  Geometry geometry;

  // Represents a collider that is not simulated to the dynamic bodies around it.
  int64_t standInStep = -1;
  std::optional<btRigidBody> standIn;
};

struct Body {
  // Room for the colliders of any body the game makes, so that one that first takes part in play (a prop
  // split off a stack, say) grows nothing.
  static constexpr size_t kFixtureRoom = 4;

  Body(RigidBody& component, bool isKinematic) : owner(component), kinematic(isKinematic) {
    fixtures.reserve(kFixtureRoom);
  }

  static Body* Of(RigidBody* body) { return body ? body->body_.get() : nullptr; }
  bool IsDynamic() const { return live && !kinematic; }
  bool IsSleeping() const { return rigid && !rigid->isActive(); }
  void Wake() {
    if (rigid) rigid->activate();
  }
  bool Lists(const Body& other) const {
    return std::ranges::any_of(ignored, [&other](auto handle) { return handle.get() == &other.owner; });
  }

  RigidBody& owner;
  bool kinematic;
  bool live = false;
  bool useGravity = true;
  float mass = 1;
  Vector3 velocity, angularVelocity;
  Vector3 force, torque;  // for the next step
  Vector3 travel;         // of the kinematic moves made before step `travelStep`
  int64_t travelStep = -1;
  std::vector<Fixture*> fixtures;
  std::vector<Handle<RigidBody>> ignored;

  // While the body is simulated.
  int depth = 0;           // in the scene's hierarchy
  bool displaced = false;  // carried along when the simulation moved an ancestor
  btVector3 centerOfMass = Splat(0);
  btTransform writtenPose = btTransform::getIdentity();
  std::optional<btCompoundShape> compound;
  std::optional<btRigidBody> rigid;
};

// Null stands for static scenery. An ignored pair needs both entries, since pooling either body expires one.
inline bool MayMeet(const Body* a, const Body* b) {
  return a != b && !(a && b && a->Lists(*b) && b->Lists(*a));
}

}  // namespace engine::physics
