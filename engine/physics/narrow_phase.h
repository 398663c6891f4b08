#pragma once

#include <optional>

#include "engine/physics/geometry.h"

// Exact tests on single shapes. Bullet's own casts iterate to a tolerance that grows with the size of the
// shapes, which is too coarse on a long road, so flat shapes are solved in closed form here.
namespace engine::physics {

// A box aligned with the world axes, moved along a line; a ray when it has no size.
struct Cast {
  btVector3 origin;
  btVector3 direction;  // of unit length
  btVector3 halfExtents;
  float maxDistance;
};

struct Impact {
  btVector3 point;
  btVector3 normal;
  float distance;
};

std::optional<Impact> Sweep(const Cast& cast, const Geometry& target, const btTransform& pose);

// Whether the shapes overlap or are at most `reach` apart.
bool AreWithin(float reach, const Geometry& a, const btTransform& poseA, const Geometry& b,
               const btTransform& poseB);

}  // namespace engine::physics
