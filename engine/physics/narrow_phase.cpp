#include "engine/physics/narrow_phase.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace engine::physics {
namespace {

// Closes the cracks that rounding leaves between neighbouring faces.
constexpr float kSlack = 1e-4f;
constexpr float kParallel = 1e-6f;
// How near to a surface counts as on it.
constexpr float kSkin = 1e-3f;

// The space between two parallel planes.
struct Slab {
  btVector3 axis;
  float min, max;
};

struct Box {
  btVector3 halfExtents;

  Slab Project(const btVector3& axis) const {
    const float reach = axis.absolute().dot(halfExtents);
    return {axis, -reach, reach};
  }
  std::array<btVector3, 3> Edges() const { return {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}; }
  std::array<Slab, 3> Faces() const { return {Project({1, 0, 0}), Project({0, 1, 0}), Project({0, 0, 1})}; }
};

struct Triangle {
  btVector3 a, b, c, normal;

  Slab Project(const btVector3& axis) const {
    const auto [min, max] = std::minmax({axis.dot(a), axis.dot(b), axis.dot(c)});
    return {axis, min, max};
  }
  std::array<btVector3, 3> Edges() const {
    return {(b - a).normalized(), (c - b).normalized(), (a - c).normalized()};
  }
  std::array<Slab, 4> Faces() const {
    const auto edges = Edges();
    return {Project(normal), Project(normal.cross(edges[0])), Project(normal.cross(edges[1])),
            Project(normal.cross(edges[2]))};
  }
};

class Polygon {
 public:
  void Add(const btVector3& corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;
  }

  // Keeps the part whose projection on `axis` is at most `limit`.
  void Clip(const btVector3& axis, float limit) {
    const auto inside = [&](const btVector3& corner) { return axis.dot(corner) <= limit; };
    if (std::all_of(corners_.begin(), corners_.begin() + count_, inside)) return;
    const Polygon whole = *this;
    count_ = 0;
    for (size_t i = 0; i < whole.count_; ++i) {
      const btVector3& from = whole.corners_[i];
      const btVector3& to = whole.corners_[(i + 1) % whole.count_];
      if (inside(from)) Add(from);
      if (inside(from) == inside(to)) continue;
      Add(from.lerp(to, (limit - axis.dot(from)) / (axis.dot(to) - axis.dot(from))));
    }
  }

  btVector3 CenterOr(const btVector3& fallback) const {
    btVector3 offset = Splat(0);
    for (size_t i = 0; i < count_; ++i) offset += (corners_[i] - fallback) / static_cast<float>(count_);
    return fallback + offset;
  }

 private:
  // A rectangle gains at most one corner from each of eight planes.
  std::array<btVector3, 12> corners_;
  size_t count_ = 0;
};

// A cast seen from its target's own space.
struct LocalCast : Cast {
  LocalCast(const Cast& cast, const btTransform& pose)
      : Cast{pose.invXform(cast.origin), cast.direction * pose.getBasis(), cast.halfExtents,
             cast.maxDistance},
        axes(pose.getBasis()) {}

  btVector3 At(float distance) const { return origin + direction * distance; }
  float Reach(const btVector3& axis) const { return (axes * axis).absolute().dot(halfExtents); }

  // The middle of the patch where the box, moved by `distance`, rests on a target bounded by `faces`.
  btVector3 PointOn(std::span<const Slab> faces, const btVector3& normal, float distance) const {
    btVector3 center = At(distance);
    btVector3 across = Splat(0), along = Splat(0);
    for (int i = 0; i < 3; ++i) {
      const float tilt = axes[i].dot(normal);
      const btVector3 extent = axes[i] * halfExtents[i];
      if (std::abs(tilt) > kSlack) {
        center -= extent * Sign(tilt);
      } else {
        along = std::exchange(across, extent);
      }
    }
    Polygon patch;
    for (const btVector3& corner : {across + along, across - along, -across - along, along - across}) {
      patch.Add(center + corner);
    }
    for (const Slab& face : faces) {
      patch.Clip(face.axis, face.max + kSkin);
      patch.Clip(-face.axis, kSkin - face.min);
    }
    return patch.CenterOr(center);
  }

  btMatrix3x3 axes;  // the box's, one in each row
};

// The stretch of a cast along which no axis tried so far separates it from the target.
class Passage {
 public:
  explicit Passage(const LocalCast& cast) : cast_(cast), exit_(cast.maxDistance) {}

  // False once nothing is left.
  bool Narrow(const Slab& slab) {
    const float start = slab.axis.dot(cast_.origin);
    const float reach = cast_.Reach(slab.axis);
    const float low = slab.min - reach - start;
    const float high = slab.max + reach - start;
    const float speed = slab.axis.dot(cast_.direction);
    if (std::abs(speed) < kParallel) return low <= kSlack && high >= -kSlack;

    const float entry = (speed > 0 ? low : high) / speed;
    // On a tie the axis tried first stays, and those are the target's faces.
    if (entry > entry_ + kSlack) {
      entry_ = entry;
      normal_ = slab.axis * -Sign(speed);
    }
    exit_ = std::min(exit_, (speed > 0 ? high : low) / speed);
    return std::max(entry_, 0.0f) <= exit_ + kSlack;
  }

  float entry() const { return entry_; }
  const btVector3& normal() const { return normal_; }

 private:
  const LocalCast& cast_;
  float entry_ = -BT_LARGE_FLOAT;
  float exit_;
  btVector3 normal_ = Splat(0);
};

template <class Target>
std::optional<Impact> SweepFlat(const LocalCast& cast, const Target& target) {
  Passage passage(cast);
  const auto faces = target.Faces();
  for (const Slab& face : faces) {
    if (!passage.Narrow(face)) return std::nullopt;
  }
  const bool isRay = cast.halfExtents.isZero();
  // The faces alone settle a ray, and a box that is square with its target.
  const bool isSquare = std::is_same_v<Target, Box> && cast.axes == btMatrix3x3::getIdentity();
  if (!isRay && !isSquare) {
    const auto edges = target.Edges();
    for (int i = 0; i < 3; ++i) {
      if (!passage.Narrow(target.Project(cast.axes[i]))) return std::nullopt;
      for (const btVector3& edge : edges) {
        const btVector3 axis = cast.axes[i].cross(edge);
        const float length2 = axis.length2();
        if (length2 < kParallel) continue;
        if (!passage.Narrow(target.Project(axis / std::sqrt(length2)))) return std::nullopt;
      }
    }
  }
  if (passage.entry() < -kSlack) return std::nullopt;
  const float distance = std::max(passage.entry(), 0.0f);
  return Impact{isRay ? cast.At(distance) : cast.PointOn(faces, passage.normal(), distance), passage.normal(),
                distance};
}

template <class Visitor>
void ForEachTriangle(const btConcaveShape& shape, const btVector3& min, const btVector3& max, Visitor visit) {
  struct Callback : btTriangleCallback {
    explicit Callback(Visitor& visitor) : visit(visitor) {}
    void processTriangle(btVector3* corners, int, int) override { visit(corners[0], corners[1], corners[2]); }
    Visitor& visit;
  } callback(visit);
  shape.processAllTriangles(&callback, min, max);
}

std::optional<Impact> SweepTriangles(LocalCast cast, const btConcaveShape& shape) {
  btVector3 min = cast.origin, max = cast.origin;
  min.setMin(cast.At(cast.maxDistance));
  max.setMax(cast.At(cast.maxDistance));
  const btVector3 reach = cast.halfExtents * cast.axes.absolute() + Splat(kSkin);
  const btVector3& scale = shape.getLocalScaling();
  const float winding = Sign(scale.x() * scale.y() * scale.z());

  std::optional<Impact> nearest;
  ForEachTriangle(shape, min - reach, max + reach,
                  [&](const btVector3& a, const btVector3& b, const btVector3& c) {
                    const btVector3 normal = (b - a).cross(c - a) * winding;
                    const float length = normal.length();
                    if (length == 0 || normal.dot(cast.direction) > -kParallel * length) return;
                    const auto impact = SweepFlat(cast, Triangle{a, b, c, normal / length});
                    if (!impact || (nearest && nearest->distance <= impact->distance)) return;
                    nearest = impact;
                    cast.maxDistance = impact->distance;
                  });
  return nearest;
}

// The nearest points of two cores, the first of which lies at the origin; nothing when they overlap.
std::optional<btGjkEpaSolver2::sResults> Separation(const btConvexShape& a, const btConvexShape& b,
                                                    const btTransform& poseB) {
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&a, btTransform::getIdentity(), &b, poseB, -poseB.getOrigin(), result)) {
    return std::nullopt;
  }
  return result;
}

// Steps forward as far as the current gap proves to be free, until the gap closes.
std::optional<Impact> SweepConvex(const LocalCast& cast, const Geometry& target) {
  constexpr int kMaxSteps = 32;
  btBoxShape box(cast.halfExtents);
  box.setMargin(0);
  std::optional<Impact> impact;
  float distance = 0;
  for (int step = 0; step < kMaxSteps && distance <= cast.maxDistance; ++step) {
    const auto apart = Separation(target.core(), box, btTransform(cast.axes.transpose(), cast.At(distance)));
    const float gap = apart ? apart->distance - target.rounding() : -1;
    // No impact yet means that the cast began inside; otherwise rounding carried the last step over.
    if (gap < 0) return impact;

    const btVector3 normal = -apart->normal;
    const float speed = -normal.dot(cast.direction);
    if (speed < kParallel) return std::nullopt;
    impact = {apart->witnesses[0] + normal * target.rounding(), normal, distance + gap / speed};
    if (gap < kSkin) return impact;
    distance += (gap - kSkin / 2) / speed;
  }
  return std::nullopt;
}

// Calls `visit` with the corners of the core's hull, placed by `pose`; false for a core of another kind.
template <class Visitor>
bool ForEachCorner(const btConvexShape& core, const btTransform& pose, Visitor visit) {
  switch (core.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3& half = static_cast<const btBoxShape&>(core).getHalfExtentsWithoutMargin();
      for (int corner = 0; corner < 8; ++corner) {
        visit(pose(btVector3(corner & 1 ? half.x() : -half.x(), corner & 2 ? half.y() : -half.y(),
                             corner & 4 ? half.z() : -half.z())));
      }
      return true;
    }
    case SPHERE_SHAPE_PROXYTYPE: visit(pose.getOrigin()); return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(core);
      btVector3 end = Splat(0);
      end[capsule.getUpAxis()] = capsule.getHalfHeight();
      visit(pose(end));
      visit(pose(-end));
      return true;
    }
    case CONVEX_POINT_CLOUD_SHAPE_PROXYTYPE: {
      const auto& cloud = static_cast<const btConvexPointCloudShape&>(core);
      for (int i = 0; i < cloud.getNumPoints(); ++i) visit(pose(cloud.getScaledPoint(i)));
      return true;
    }
    default: return false;
  }
}

// Whether a core lies within `limit` of a box centred in its own space, where its corners alone tell: the
// nearest corner bounds the distance from above, the widest gap along the box's axes from below. The room
// exceeds the distance solver's tolerance, so that either answer is the one the solver would give.
std::optional<bool> SettleByCorners(float limit, const btVector3& half, const btConvexShape& core,
                                    const btTransform& pose) {
  constexpr float kRoom = 2e-3f;
  btVector3 min = Splat(BT_LARGE_FLOAT), max = Splat(-BT_LARGE_FLOAT);
  float nearest2 = BT_LARGE_FLOAT;
  const bool known = ForEachCorner(core, pose, [&](const btVector3& corner) {
    min.setMin(corner);
    max.setMax(corner);
    btVector3 outside = corner.absolute() - half;
    outside.setMax(Splat(0));
    nearest2 = std::min(nearest2, outside.length2());
  });
  if (!known) return std::nullopt;
  if (limit > kRoom && nearest2 <= (limit - kRoom) * (limit - kRoom)) return true;
  btVector3 gap = min - half;
  gap.setMax(-half - max);
  if (gap[gap.maxAxis()] > limit + kRoom) return false;
  return std::nullopt;
}

float Girth(const Geometry& geometry) {
  if (geometry.triangles()) return BT_LARGE_FLOAT;
  return geometry.box() ? geometry.box()->getHalfExtentsWithoutMargin().length2() : 0;
}

}  // namespace

std::optional<Impact> Sweep(const Cast& cast, const Geometry& target, const btTransform& pose) {
  const LocalCast local(cast, pose);
  const auto impact = target.box() ? SweepFlat(local, Box{target.box()->getHalfExtentsWithoutMargin()})
                      : target.triangles() ? SweepTriangles(local, *target.triangles())
                                           : SweepConvex(local, target);
  if (!impact) return std::nullopt;
  return Impact{pose * impact->point, pose.getBasis() * impact->normal, impact->distance};
}

bool AreWithin(float reach, const Geometry& a, const btTransform& poseA, const Geometry& b,
               const btTransform& poseB) {
  if (Girth(a) < Girth(b)) return AreWithin(reach, b, poseB, a, poseA);
  if (b.triangles()) return false;

  btTransform relative = poseA.inverseTimes(poseB);
  const auto isNear = [&](const btConvexShape& core) {
    const auto apart = Separation(core, b.core(), relative);
    return !apart || apart->distance <= reach + a.rounding() + b.rounding();
  };
  if (!a.box() && !a.triangles()) return isNear(a.core());
  if (a.box()) {
    const auto settled = SettleByCorners(reach + a.rounding() + b.rounding(),
                                         a.box()->getHalfExtentsWithoutMargin(), b.core(), relative);
    if (settled) return *settled;
  }

  // Only the part of a large shape that lies around the small one matters.
  btVector3 min, max;
  b.shape()->getAabb(relative, min, max);
  min -= Splat(reach);
  max += Splat(reach);
  if (a.triangles()) {
    bool found = false;
    ForEachTriangle(*a.triangles(), min, max,
                    [&](const btVector3& p, const btVector3& q, const btVector3& r) {
                      found = found || isNear(btTriangleShape(p, q, r));
                    });
    return found;
  }
  min.setMax(-a.box()->getHalfExtentsWithoutMargin());
  max.setMin(a.box()->getHalfExtentsWithoutMargin());
  if (min.x() > max.x() || min.y() > max.y() || min.z() > max.z()) return false;
  btBoxShape part((max - min) / 2);
  part.setMargin(0);
  relative.getOrigin() -= (min + max) / 2;
  return isNear(part);
}

}  // namespace engine::physics
