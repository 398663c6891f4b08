#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

namespace physics {
struct Body;
}

enum class ForceMode {
  Force,    // acts for the length of the next physics step
  Impulse,  // changes the velocity at once
};

// Makes one body of the colliders on its object and below. A dynamic body is moved by the simulation, which
// writes its transform; a kinematic one is moved by scripts and ignores velocities and forces. Setting the
// transform (or an ancestor's) teleports either kind. Vectors are in world space.
class RigidBody final : public Component {
 public:
  enum class Kind { Dynamic, Kinematic };

  explicit RigidBody(Kind kind = Kind::Dynamic);
  ~RigidBody() override;

  bool isKinematic() const;
  // Becoming kinematic stops the body.
  void SetKinematic(bool kinematic);
  bool useGravity() const;
  void SetUseGravity(bool useGravity);
  // 1 unless set. Throws std::invalid_argument for a mass that is not positive.
  float mass() const;
  void SetMass(float mass);

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  // Radians per second.
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);
  // A dynamic body that has come to rest costs nothing until something disturbs it.
  bool isSleeping() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque);
  // An impulse away from `center`: `power` at the centre, falling linearly to nothing at `radius`.
  void AddExplosionForce(float power, Vector3 center, float radius);

  // Sets the transform at once. Unlike a teleport, a kinematic body's move shoves dynamic bodies at its
  // speed.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;
  void OnHierarchyChanged() override;

 private:
  friend class Physics;
  friend struct physics::Body;

  void InvalidateColliders();

  std::unique_ptr<physics::Body> body_;
};

// The settings of a planar body. Nothing simulates it.
class RigidBody2D final : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };

  BodyType bodyType = BodyType::Dynamic;
  Vector2 velocity;
  float angularVelocity = 0;
  float gravityScale = 1;
  bool simulated = true;
};

}  // namespace engine
