/*
 * Keeps a body's state in its `physics::Body` and tells the solver when Bullet's copy no longer
 * fits it. Velocities and forces are only stored here, and the solver hands them over at its next
 * step. A change of mass, gravity or hierarchy withdraws the body instead, so that it is built
 * anew from the stored values.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/game_object.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

physics::Solver& TheSolver() { return physics::World::Get().solver(); }

// Sets one of the vectors that move a dynamic body.
void Drive(physics::Body& body, Vector3& target, Vector3 value) {
  // Setting an equal value returns early, so a script that repeats the same velocity every frame
  // does not keep the body awake.
  if (body.kinematic || target == value) return;
  target = value;
  body.Wake();
}

}  // namespace

RigidBody::RigidBody(Kind kind) : body_(std::make_unique<physics::Body>(*this, kind == Kind::Kinematic)) {}
RigidBody::~RigidBody() = default;

bool RigidBody::isKinematic() const { return body_->kinematic; }
bool RigidBody::useGravity() const { return body_->useGravity; }
float RigidBody::mass() const { return body_->mass; }
Vector3 RigidBody::velocity() const { return body_->velocity; }
Vector3 RigidBody::angularVelocity() const { return body_->angularVelocity; }
bool RigidBody::isSleeping() const { return body_->IsSleeping(); }

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(body_->kinematic, kinematic) == kinematic) return;
  body_->velocity = body_->angularVelocity = body_->force = body_->torque = {};
  // Track reads the new flag through IsDynamic, so the flag has to change first.
  TheSolver().Track(*body_);
  InvalidateColliders();
}

void RigidBody::SetUseGravity(bool useGravity) {
  body_->useGravity = useGravity;
  TheSolver().Withdraw(*body_);
}

void RigidBody::SetMass(float mass) {
  // Written as a negation so that NaN is refused too.
  if (!(mass > 0)) throw std::invalid_argument("A rigid body's mass must be positive");
  body_->mass = mass;
  TheSolver().Withdraw(*body_);
}

void RigidBody::SetVelocity(Vector3 velocity) { Drive(*body_, body_->velocity, velocity); }
void RigidBody::SetAngularVelocity(Vector3 velocity) { Drive(*body_, body_->angularVelocity, velocity); }
void RigidBody::AddTorque(Vector3 torque) { Drive(*body_, body_->torque, body_->torque + torque); }

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
  if (mode == ForceMode::Impulse) return SetVelocity(velocity() + force / mass());
  Drive(*body_, body_->force, body_->force + force);
}

void RigidBody::AddExplosionForce(float power, Vector3 center, float radius) {
  const Vector3 away = transform().position() - center;
  const float distance = away.Length();
  // With a power of 100 and a radius of 5, a body 2 away gets an impulse of 60. A radius of zero
  // fails the comparison and is never divided by.
  if (distance < radius) AddForce(away.Normalized() * (power * (1 - distance / radius)), ForceMode::Impulse);
}

void RigidBody::MovePosition(Vector3 position) {
  // Must come before SetPosition, after which the difference would be zero.
  TheSolver().NoteTravel(*body_, position - transform().position());
  transform().SetPosition(position);
}

void RigidBody::MoveRotation(Quaternion rotation) { transform().SetRotation(rotation); }

void RigidBody::OnAwake() { InvalidateColliders(); }

void RigidBody::OnEnable() {
  body_->live = true;
  TheSolver().Track(*body_);
}

void RigidBody::OnDisable() {
  body_->live = false;
  // Only forces that were not stepped yet are dropped; the velocity is kept for when the body is
  // enabled again.
  body_->force = body_->torque = {};
  TheSolver().Track(*body_);
}

void RigidBody::OnTransformChanged() { TheSolver().NoteMoved(*body_); }
// The depth that orders the bodies is worked out on admission, so a new place in the hierarchy
// calls for another one.
void RigidBody::OnHierarchyChanged() { TheSolver().Withdraw(*body_); }

void RigidBody::InvalidateColliders() {
  gameObject().ForEachInChildren<Collider>(Inactive::Skip, [](Collider& collider) { collider.Invalidate(); });
}

}  // namespace engine
