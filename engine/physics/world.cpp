/*
 * Ties together the index of colliders, their touches and the solver. A change to a fixture mostly
 * just queues it, and Sync then works out shape, pose and bounds once, however many changes there
 * were. Whatever reads the index should get it through Sync, or it sees old bounds.
 */
#include "engine/physics/world.h"

#include "engine/core/immortal.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/physics/recycling_allocator.h"

namespace engine::physics {
namespace {

// Turning an object shakes the last digits of its world scale.
bool IsSameScale(Vector3 a, Vector3 b) {
  // Relative to the scale: at 2 a difference of 0.00002 passes, while a scale of 0 has to match
  // exactly.
  constexpr float kTolerance = 1e-5f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(a[axis] - b[axis]) > kTolerance * std::abs(a[axis])) return false;
  }
  return true;
}

}  // namespace

World& World::Get() { return Immortal<World>(); }

World::World() {
  matrix_.fill(kAllLayers);
  queued_.reserve(kListRoom);
  InstallRecyclingAllocator();
  Loop::AddSystem(Stage::Physics, [] { Get().Step(); });
}

void World::Add(Fixture& fixture) {
  fixture.live = true;
  Queue(fixture);
}

void World::Remove(Fixture& fixture) {
  fixture.live = false;
  if (std::exchange(fixture.queued, false)) std::erase(queued_, &fixture);
  Detach(fixture);
  // Detach has cleared the fixture's body, so this wakes only the bodies on the other side of its
  // touches.
  touches_.Forget(fixture);
  index_.Remove(fixture);
}

void World::NoteMoved(Fixture& fixture) {
  if (fixture.body) solver_.NoteMoved(*fixture.body);
  Queue(fixture);
}

void World::Invalidate(Fixture& fixture) {
  Detach(fixture);
  Queue(fixture);
}

void World::SetLayerMatrix(const LayerMatrix& matrix) {
  matrix_ = matrix;
  const Aabb everywhere = Aabb{}.Grown(BT_LARGE_FLOAT);
  // Invalidate detaches and queues but leaves the index as it is, so it can run during this walk.
  index_.ForEach(everywhere, kAllLayers, FixtureIndex::Scope::All,
                 [this](Fixture& each) { Invalidate(each); });
}

const FixtureIndex& World::Sync() {
  // Update must not queue a fixture, which would change the list being walked.
  for (Fixture* fixture : queued_) Update(*fixture);
  queued_.clear();
  return index_;
}

// Touches are looked for before the solver parts the bodies, and announced when nothing is left half done.
void World::Step() {
  touches_.Refresh(Sync());
  solver_.Step(Time::deltaTime(), index_);
  // Takes in the transforms that the solver wrote, so callbacks find the index up to date; touches
  // at the new poses are looked for in the next step.
  Sync();
  touches_.Announce();
}

void World::Queue(Fixture& fixture) {
  if (fixture.live && !std::exchange(fixture.queued, true)) queued_.push_back(&fixture);
}

// At once, because the body may be destroyed before the next Sync.
void World::Detach(Fixture& fixture) {
  // Has to come first, as the solver finds the body through the fixture.
  solver_.Withdraw(fixture);
  if (fixture.body) std::erase(fixture.body->fixtures, &fixture);
  fixture.body = nullptr;
  fixture.stale = true;
}

void World::Update(Fixture& fixture) {
  fixture.queued = false;
  const bool stale = std::exchange(fixture.stale, false);
  if (stale) {
    fixture.layer = fixture.collider.gameObject().layer();
    fixture.mask = matrix_.at(fixture.layer);
    fixture.body = Body::Of(fixture.collider.body());
    // Detach took the fixture off its former body's list before marking it stale, so it is not
    // listed twice.
    if (fixture.body) fixture.body->fixtures.push_back(&fixture);
  }

  const Transform& transform = fixture.collider.transform();
  const Vector3 scale = transform.lossyScale();
  if (stale || !IsSameScale(scale, fixture.scale)) {
    // Bullet's objects point to the shape, so they go before Describe can replace it.
    solver_.Withdraw(fixture);
    fixture.Describe(scale);
  }
  btCollisionShape* shape = fixture.geometry.shape();
  // Without a shape the fixture keeps its body but can neither touch nor be found.
  if (!shape) {
    touches_.Forget(fixture);
    index_.Remove(fixture);
    return;
  }

  shape->setUserPointer(&fixture);
  fixture.pose =
      btTransform(ToBullet(transform.rotation()), ToBullet(transform.TransformPoint(fixture.center)));
  btVector3 min, max;
  shape->getAabb(fixture.pose, min, max);
  fixture.bounds = Aabb::Of(min, max);
  index_.Put(fixture);
  touches_.NoteMoved(fixture);
}

}  // namespace engine::physics
