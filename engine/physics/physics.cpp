/*
 * Answers ray, box and overlap queries, and sets which layers and bodies collide. A query gets the
 * fixture index from World's Sync, takes the colliders in the wanted layers whose bounds meet its
 * area, static ones included, and puts each through an exact test in the narrow phase. Casts
 * differ only in how they gather the hits.
 */
#include "engine/physics/physics.h"

#include "engine/physics/narrow_phase.h"
#include "engine/physics/world.h"

namespace engine {
namespace {

using physics::Aabb;
using physics::Fixture;
using physics::FixtureIndex;
using physics::FromBullet;
using physics::ToBullet;
using physics::World;

// Keeps an endless cast's arithmetic finite.
constexpr float kMaxCastDistance = 1e6f;

template <class Visitor>
void ForEachHit(const Ray& ray, Vector3 halfExtents, float maxDistance, LayerMask mask, Visitor visit) {
  const Vector3 direction = ray.direction.Normalized();
  // The negated test refuses a NaN distance along with a negative one.
  if (direction == Vector3{} || !(maxDistance >= 0)) return;
  const physics::Cast cast{ToBullet(ray.origin), ToBullet(direction), ToBullet(halfExtents).absolute(),
                           std::min(maxDistance, kMaxCastDistance)};
  // Bounds the whole path: 10 units along -x give a half path of -5, so the area runs from -5 - 5
  // = -10 to -5 + 5 = 0, widened by the half extents.
  const btVector3 halfPath = cast.direction * (cast.maxDistance / 2);
  const btVector3 before = halfPath - halfPath.absolute() - cast.halfExtents;
  const btVector3 after = halfPath + halfPath.absolute() + cast.halfExtents;
  const Aabb area = Aabb::Of(cast.origin + before, cast.origin + after);
  World::Get().Sync().ForEach(area, mask, FixtureIndex::Scope::All, [&](Fixture& fixture) {
    if (const auto impact = Sweep(cast, fixture.geometry, fixture.pose)) {
      visit(RaycastHit{&fixture.collider, FromBullet(impact->point), FromBullet(impact->normal),
                       impact->distance});
    }
  });
}

}  // namespace

void Physics::SetCollidingLayers(std::initializer_list<LayerPair> pairs) {
  // Starts empty, so the matrix holds just the pairs passed in; setting both rows keeps it
  // symmetric.
  World::LayerMatrix matrix{};
  for (const LayerPair& pair : pairs) {
    const int first = Layers::Index(pair.first);
    const int second = Layers::Index(pair.second);
    matrix[first] |= Layers::Bit(second);
    matrix[second] |= Layers::Bit(first);
  }
  World::Get().SetLayerMatrix(matrix);
}

void Physics::IgnoreCollision(RigidBody& a, RigidBody& b, bool ignore) {
  const auto list = [ignore](RigidBody& body, RigidBody& other) {
    // Removing the other body first keeps repeated calls from listing it twice, and drops dead
    // handles on the way.
    std::erase_if(body.body_->ignored, [&other](auto handle) { return !handle || handle.get() == &other; });
    if (ignore) body.body_->ignored.emplace_back(&other);
    body.InvalidateColliders();
  };
  list(a, b);
  list(b, a);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  // Sweep treats a box without extents as a ray.
  return BoxCast(ray, {}, maxDistance, mask);
}

std::optional<RaycastHit> Physics::BoxCast(const Ray& ray, Vector3 halfExtents, float maxDistance,
                                           LayerMask mask) {
  std::optional<RaycastHit> nearest;
  ForEachHit(ray, halfExtents, maxDistance, mask, [&nearest](const RaycastHit& hit) {
    // On equal distances the collider visited first stays.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  });
  return nearest;
}

std::vector<RaycastHit> Physics::BoxCastAll(const Ray& ray, Vector3 halfExtents, float maxDistance,
                                            LayerMask mask) {
  std::vector<RaycastHit> hits;
  ForEachHit(ray, halfExtents, maxDistance, mask, [&hits](const RaycastHit& hit) { hits.push_back(hit); });
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, LayerMask mask) {
  physics::Geometry box;
  box.SetBox(halfExtents * 2);
  const btTransform pose(btMatrix3x3::getIdentity(), ToBullet(center));
  // Read back from the shape, since SetBox makes negative extents positive and raises tiny ones: a
  // half extent of 0 becomes 0.00005, so an empty box still works as a point test.
  const btVector3& reach = box.box()->getHalfExtentsWithoutMargin();
  const Aabb area = Aabb::Of(pose.getOrigin() - reach, pose.getOrigin() + reach);

  std::vector<Collider*> found;
  World::Get().Sync().ForEach(area, mask, FixtureIndex::Scope::All, [&](Fixture& fixture) {
    if (AreWithin(0, box, pose, fixture.geometry, fixture.pose)) found.push_back(&fixture.collider);
  });
  return found;
}

}  // namespace engine
