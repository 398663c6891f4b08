// One iteration is one frame.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <deque>
#include <vector>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/testing/harness.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace engine;
using physics::ToBullet;

constexpr int kColliders = 200;
// Rays and box casts per iteration of the two query benchmarks.
constexpr int kRays = 100;
constexpr int kBoxCasts = 20;
constexpr float kTrackLength = 400;
// Casts start at y = 3 and end at y = -1, past the slab's top at y = 0, so a cast that misses
// every block and ramp can still hit the slab.
constexpr float kCastLength = 4;
constexpr Vector3 kDown{0, -1, 0};
// Half extents, as btBoxShape takes them: the probe is 0.8 wide and 0.1 high and deep.
constexpr Vector3 kProbe{0.4f, 0.05f, 0.05f};
constexpr Vector3 kRampSize{3, 1.5f, 6};

// `position` is the centre and `size` the full extent, which is why the raw Bullet version halves
// it.
struct Piece {
  Vector3 position;
  Vector3 size;
  bool isRamp = false;
};

// A long slab with blocks and triangle ramps on five lanes.
std::vector<Piece> Track() {
  // The slab counts as the first of the kColliders pieces. It spans z from -100 to 1400, well
  // beyond the stretch in use, and its top lies at y = 0.
  std::vector<Piece> pieces = {{{0, -0.5f, 650}, {20, 1, 1500}}};
  for (int i = 1; i < kColliders; ++i) {
    // Lanes lie at x = -8, -4, 0, 4 and 8, and pieces follow every 2 units of z: piece 7 stands at
    // x = 0, z = 14. A height of 0.75 is half of 1.5, so each piece rests on the slab.
    const Vector3 position{static_cast<float>(i % 5 * 4 - 8), 0.75f,
                           kTrackLength * static_cast<float>(i) / kColliders};
    const bool isRamp = i % 4 == 0;
    pieces.push_back({position, isRamp ? kRampSize : Vector3{3, 1.5f, 3}, isRamp});
  }
  return pieces;
}

// Spreads casts evenly along the track and scatters them across it. As 7 and 17 share no factor,
// 17 casts in a row visit every whole x from -8 to 8. For i = 3 of 100, 21 % 17 - 8 gives x = -4,
// and z is 12.
Vector3 CastOrigin(int i, int count) {
  return {static_cast<float>(i * 7 % 17 - 8), 3,
          kTrackLength * static_cast<float>(i) / static_cast<float>(count)};
}

// The pieces stay in the engine's world for the whole process, and the library may call a
// benchmark function several times. A second build would double the colliders and spoil the times.
void BuildTrackOnce() {
  static bool built = false;
  if (std::exchange(built, true)) return;
  const auto ramp = std::make_shared<Mesh>(Mesh::Wedge(kRampSize));
  for (const Piece& piece : Track()) {
    GameObject& object = GameObject::Create("piece");
    object.transform().SetPosition(piece.position);
    if (piece.isRamp) {
      object.AddComponent<MeshCollider>(ramp);
    } else {
      object.AddComponent<BoxCollider>(piece.size);
    }
  }
}

// `ray` and `box` cast down from a point and say whether they hit.
void RunQueries(benchmark::State& state, auto ray, auto box) {
  int hits = 0;
  for (auto _ : state) {
    // Reset each time, so the counter shows the hits of one iteration whatever the number of
    // iterations. Equal counts from both query benchmarks indicate that they do the same work.
    hits = 0;
    for (int i = 0; i < kRays; ++i) hits += ray(CastOrigin(i, kRays));
    for (int i = 0; i < kBoxCasts; ++i) hits += box(CastOrigin(i, kBoxCasts));
  }
  state.counters["hits"] = hits;
}

// The same casts as in QueriesOnRawBullet, but through the engine; the difference between the two
// is the cost of the engine's layer.
void QueriesThroughPhysics(benchmark::State& state) {
  BuildTrackOnce();
  RunQueries(
      state,
      [](Vector3 from) {
        return Physics::Raycast({from, kDown}, kCastLength).has_value();
      },
      [](Vector3 from) {
        return Physics::BoxCast({from, kDown}, kProbe, kCastLength).has_value();
      });
}
BENCHMARK(QueriesThroughPhysics)->Unit(benchmark::kMicrosecond);

// Rebuilds the track in a bare Bullet world as the baseline. Bullet keeps pointers to the shapes
// and objects and owns none of them. The world is declared after everything it uses, so it is
// destroyed first.
void QueriesOnRawBullet(benchmark::State& state) {
  const Mesh wedge = Mesh::Wedge(kRampSize);
  const auto corner = [&wedge](size_t i) { return ToBullet(wedge.vertices()[wedge.indices()[i]].position); };
  btTriangleMesh triangles;
  // Three indices make one triangle.
  for (size_t i = 0; i < wedge.indices().size(); i += 3) {
    triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  btBvhTriangleMeshShape ramp(&triangles, true);
  // A deque does not move its elements when it grows at the end, so the addresses given to Bullet
  // stay valid; a vector could move them.
  std::deque<btBoxShape> boxes;
  std::deque<btCollisionObject> objects;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  const auto at = [](Vector3 position) {
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
  };
  for (const Piece& piece : Track()) {
    btCollisionObject& object = objects.emplace_back();
    if (piece.isRamp) {
      object.setCollisionShape(&ramp);
    } else {
      object.setCollisionShape(&boxes.emplace_back(ToBullet(piece.size / 2)));
    }
    object.setWorldTransform(at(piece.position));
    // The mask lets queries, which are in the default group, find the pieces, while static pieces
    // do not pair with each other.
    world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
  }
  // Nothing moves after this, so balancing the tree once is enough.
  broadphase.optimize();

  const btBoxShape probe(ToBullet(kProbe));
  RunQueries(
      state,
      [&](Vector3 from) {
        // A result keeps the closest hit so far, so each cast needs a fresh one.
        btCollisionWorld::ClosestRayResultCallback result(ToBullet(from),
                                                          ToBullet(from + kDown * kCastLength));
        world.rayTest(result.m_rayFromWorld, result.m_rayToWorld, result);
        return result.hasHit();
      },
      [&](Vector3 from) {
        const Vector3 to = from + kDown * kCastLength;
        btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
        world.convexSweepTest(&probe, at(from), at(to), result);
        return result.hasHit();
      });
}
BENCHMARK(QueriesOnRawBullet)->Unit(benchmark::kMicrosecond);

// Fifteen riders with a proxy and two probes each, and five props that are asleep or kept awake.
void RaceStep(benchmark::State& state) {
  constexpr int kRiders = 15, kProps = 5, kRiderLayer = 8, kPropLayer = 9;
  constexpr float kSpeed = 0.5f;
  // The benchmark's argument: 0 lets the props fall asleep, 1 keeps them awake.
  const bool keepPropsAwake = state.range(0) != 0;
  BuildTrackOnce();
  Layers::Define(kRiderLayer, "Rider");
  Layers::Define(kPropLayer, "Prop");
  Physics::SetCollidingLayers({{"Rider", "Default"}, {"Prop", "Default"}});

  Harness harness;
  GameObject& root = GameObject::Create("race");
  std::vector<RigidBody*> movers, props;
  for (int i = 0; i < 2 * kRiders; ++i) {
    // Two bodies share each starting point: 6 and 7 both get CastOrigin(3, 15), which is x = -4, z
    // = 80. The factor 0.2 lowers them from y = 3 to 0.6.
    GameObject& object = root.AddChild("rider", CastOrigin(i / 2, kRiders) * Vector3{1, 0.2f, 1});
    object.SetLayer(kRiderLayer);
    object.AddComponent<CapsuleCollider>(0.5f, 2, CapsuleCollider::Axis::Z);
    movers.push_back(&object.AddComponent<RigidBody>(RigidBody::Kind::Kinematic));
  }
  for (int i = 0; i < kProps; ++i) {
    // At z = -10 the props are over the slab but behind the stretch from 0 to 400 that the riders
    // circle.
    GameObject& object = root.AddChild("prop", {2.0f * static_cast<float>(i), 0.5f, -10});
    object.SetLayer(kPropLayer);
    object.AddComponent<BoxCollider>();
    props.push_back(&object.AddComponent<RigidBody>());
  }

  const auto frame = [&] {
    for (RigidBody* mover : movers) {
      Vector3 position = mover->transform().position();
      // Wraps at the end of the track, so a rider at 399.5 goes on at 0 and the load stays the
      // same however long the run is.
      position.z = Repeat(position.z + kSpeed, kTrackLength);
      mover->MovePosition(position);
      // Starts at y = 1.6 and reaches down 1.6, just to the slab's top. The mask keeps riders and
      // props out of the result.
      benchmark::DoNotOptimize(
          Physics::BoxCast({position + Vector3::Up(), kDown}, kProbe, 1.6f, Layers::Bit(Layers::kDefault)));
    }
    for (RigidBody* prop : props) {
      // A force every frame keeps a resting body from being put to sleep.
      if (keepPropsAwake) prop->AddForce(kDown);
    }
    harness.Step();
  };
  // Warms up for 400 / 0.5 = 800 frames, one full lap for each rider, so that first-time
  // allocations and the settling of the props are not measured.
  for (float z = 0; z < kTrackLength; z += kSpeed) frame();
  int64_t allocations = 0;
  for (auto _ : state) allocations += test::CountAllocations(frame);
  // A total over all iterations, not a figure per frame.
  state.counters["allocations"] = static_cast<double>(allocations);
  // Removes the riders and props before the next run adds its own; the track stays.
  root.Destroy();
  harness.Step();
}
BENCHMARK(RaceStep)->ArgName("awake")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
