/*
 * Gives an entity one set of motion calls over a 3D or a 2D rigid body, looked up on its object at
 * the time of the call. Velocity reads prefer the 3D body, while SetVelocity writes to whichever
 * is there. Forces and the gravity switch insist on the 3D body through RequireComponent.
 */
#include "engine/physics/rigid_body.h"
#include "framework/entities/node.h"

namespace Velora::Entities {

using engine::RigidBody;
using engine::RigidBody2D;

Vector3 Node::GetVelocity() const {
  if (const auto* body = gameObject().GetComponent<RigidBody>()) return body->velocity();
  if (const auto* body = gameObject().GetComponent<RigidBody2D>())
    return {body->velocity.x, body->velocity.y, 0};
  return {};
}

void Node::SetVelocity(Vector3 velocity) {
  if (auto* body = gameObject().GetComponent<RigidBody>()) body->SetVelocity(velocity);
  // The 2D body has no z: a velocity of (3, 4, 5) arrives here as (3, 4).
  if (auto* body = gameObject().GetComponent<RigidBody2D>()) body->velocity = {velocity.x, velocity.y};
}

Vector3 Node::GetAngularVelocity() const {
  if (const auto* body = gameObject().GetComponent<RigidBody>()) return body->angularVelocity();
  // The 2D spin is a single number, copied to the three axes: 90 reads back as (90, 90, 90), so
  // the X, Y and Z getters agree.
  if (const auto* body = gameObject().GetComponent<RigidBody2D>())
    return Vector3::One() * body->angularVelocity;
  return {};
}

void Node::SetAngularVelocity(float speed) {
  if (auto* body = gameObject().GetComponent<RigidBody2D>()) body->angularVelocity = speed;
}

void Node::SetAngularVelocity(Vector3 velocity) {
  if (auto* body = gameObject().GetComponent<RigidBody>()) body->SetAngularVelocity(velocity);
}

void Node::ResetVelocity() {
  SetVelocity(0, 0, 0);
  SetAngularVelocity(0, 0, 0);
}

void Node::SetForce(float x, float y, float z) {
  gameObject().RequireComponent<RigidBody>().AddForce({x, y, z});
}
void Node::SetTorque(float x, float y, float z) {
  gameObject().RequireComponent<RigidBody>().AddTorque({x, y, z});
}

void Node::SetExplosionForce(Vector3 position, float radius, float power) {
  // The engine call takes the power first, unlike this method, so the arguments change places.
  gameObject().RequireComponent<RigidBody>().AddExplosionForce(power, position, radius);
}

bool Node::GetGravity() const { return gameObject().RequireComponent<RigidBody>().useGravity(); }
void Node::SetGravity(bool state) { gameObject().RequireComponent<RigidBody>().SetUseGravity(state); }

RigidBody2D::BodyType Node::GetBodyType() const {
  return gameObject().RequireComponent<RigidBody2D>().bodyType;
}

void Node::SetBodyType(RigidBody2D::BodyType type) {
  if (auto* body = gameObject().GetComponent<RigidBody2D>()) body->bodyType = type;
}

float Node::GetGravityScale() const { return gameObject().RequireComponent<RigidBody2D>().gravityScale; }

void Node::SetGravityScale(float scale) {
  if (auto* body = gameObject().GetComponent<RigidBody2D>()) body->gravityScale = scale;
}

bool Node::GetKinematic() const {
  // Looks at the 3D body alone; an object with just a 2D body gives false.
  const auto* body = gameObject().GetComponent<RigidBody>();
  return body && body->isKinematic();
}

void Node::SetKinematic(bool state) {
  if (auto* body = gameObject().GetComponent<RigidBody>()) body->SetKinematic(state);
}

bool Node::GetSimulate() const {
  // A 3D body decides the answer even when a 2D one is present too. Without either the result is
  // false.
  if (const auto* body = gameObject().GetComponent<RigidBody>()) return !body->isKinematic();
  const auto* body = gameObject().GetComponent<RigidBody2D>();
  return body && body->simulated;
}

void Node::SetSimulate(bool state) {
  // For a 3D body, simulating means not being kinematic, so SetSimulate(true) also undoes an
  // earlier SetKinematic(true).
  SetKinematic(!state);
  if (auto* body = gameObject().GetComponent<RigidBody2D>()) body->simulated = state;
}

}  // namespace Velora::Entities
