/*
 * Converts vectors and quaternions between the engine and Bullet, and provides an axis-aligned box
 * for overlap tests.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine::physics {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btVector3 Splat(float value) { return {value, value, value}; }

struct Aabb {
  Vector3 min, max;

  static Aabb Of(const btVector3& min, const btVector3& max) { return {FromBullet(min), FromBullet(max)}; }
  // Moves each face outward, so growing by 0.5 makes a box 1 longer on each axis.
  Aabb Grown(float by) const { return {min - Vector3{by, by, by}, max + Vector3{by, by, by}}; }
  // Scenes are longest along z, so that axis settles most cases.
  bool Overlaps(const Aabb& other) const {
    // The single & evaluates both z comparisons without a branch between them; x and y are tested
    // only if z overlaps. Boxes that just touch count as overlapping.
    return (min.z <= other.max.z) & (max.z >= other.min.z) && min.x <= other.max.x && max.x >= other.min.x &&
           min.y <= other.max.y && max.y >= other.min.y;
  }
};

}  // namespace engine::physics
