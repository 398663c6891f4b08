#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // of any length; a cast without a direction hits nothing
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;  // how far the ray or the box travelled

  int layer() const { return collider->gameObject().layer(); }
  const std::string& tag() const { return collider->gameObject().tag(); }
};

// Queries see every change made to the scene so far, and triggers like any other collider. A cast does not
// report a collider that it starts inside of. Boxes are aligned with the world axes.
class Physics {
 public:
  struct LayerPair {
    std::string_view first, second;
  };

  static constexpr Vector3 kGravity{0, -9.81f, 0};

  // From now on only these pairs of layers touch and collide; until the first call, all do. Queries go by
  // their own mask alone. Throws std::invalid_argument for an unknown name.
  static void SetCollidingLayers(std::initializer_list<LayerPair> pairs);
  // Holds until it is revoked or either body is destroyed or goes back to a pool.
  static void IgnoreCollision(RigidBody& a, RigidBody& b, bool ignore = true);

  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = kAllLayers);
  // Sweeps a box whose centre follows `ray`.
  static std::optional<RaycastHit> BoxCast(const Ray& ray, Vector3 halfExtents, float maxDistance,
                                           LayerMask mask = kAllLayers);
  // One hit for each collider, nearest first.
  static std::vector<RaycastHit> BoxCastAll(const Ray& ray, Vector3 halfExtents, float maxDistance,
                                            LayerMask mask = kAllLayers);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, LayerMask mask = kAllLayers);
};

}  // namespace engine
