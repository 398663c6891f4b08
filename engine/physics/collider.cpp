/*
 * Ties collider components to the physics world through the fixture each one owns. Enabling adds
 * the fixture and disabling removes it; moves are noted, while changed settings invalidate it. The
 * Describe overrides fill in the scaled geometry and return its centre, which is left unscaled.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/world.h"

namespace engine {

using physics::World;

Collider::Collider() : fixture_(std::make_unique<physics::Fixture>(*this)) {}
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
  isTrigger_ = isTrigger;
  Invalidate();
}

RigidBody* Collider::body() const { return gameObject().GetComponentInParent<RigidBody>(); }

void Collider::OnEnable() { World::Get().Add(*fixture_); }
void Collider::OnDisable() { World::Get().Remove(*fixture_); }
void Collider::OnTransformChanged() { World::Get().NoteMoved(*fixture_); }
// A new place in the hierarchy can change which body this collider belongs to.
void Collider::OnHierarchyChanged() { Invalidate(); }
void Collider::Invalidate() { World::Get().Invalidate(*fixture_); }

void PrimitiveCollider::SetCenter(Vector3 center) {
  center_ = center;
  Invalidate();
}

void BoxCollider::SetSize(Vector3 size) {
  size_ = size;
  Invalidate();
}

Vector3 BoxCollider::Describe(physics::Geometry& geometry, Vector3 scale) const {
  geometry.SetBox(size_ * scale);
  return center();
}

void RoundCollider::SetRadius(float radius) {
  radius_ = radius;
  Invalidate();
}

Vector3 SphereCollider::Describe(physics::Geometry& geometry, Vector3 scale) const {
  // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, -3, 2) becomes
  // 1.5.
  geometry.SetSphere(radius() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
  return center();
}

Vector3 CapsuleCollider::Describe(physics::Geometry& geometry, Vector3 scale) const {
  const int axis = static_cast<int>(axis_);
  // The remainders pick the two axes across the capsule: for axis 1 they are 2 and 0.
  const float girthScale = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
  geometry.SetCapsule(radius() * girthScale, height_ * scale[axis], axis);
  return center();
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  Invalidate();
}

void MeshCollider::Prepare() const {
  physics::Geometry geometry;
  Describe(geometry, Vector3::One());
}

Vector3 MeshCollider::Describe(physics::Geometry& geometry, Vector3 scale) const {
  const RigidBody* owner = body();
  // A mesh under a non-kinematic body is made convex even if not asked for; without a body,
  // convex_ alone decides.
  geometry.SetMesh(mesh_, scale, convex_ || (owner && !owner->isKinematic()));
  return {};
}

}  // namespace engine
