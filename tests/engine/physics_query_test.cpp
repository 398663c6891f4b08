/*
 * Checks ray casts, box casts and overlaps against heights and distances that follow from the
 * geometry. Most of the checks go through a helper that drops a ray or a thin box from y = 10 and
 * returns the height it meets. Scenes are changed through transforms, colliders and meshes and
 * then queried directly, mostly with no harness step between, so a query has to bring itself up to
 * date. The last test counts allocations to show that this work can be done ahead of time.
 */
#include <limits>

#include "tests/engine/physics_scene.h"
#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr Vector3 kProbe{0.4f, 0.05f, 0.05f};

class PhysicsQuery : public PhysicsScene {
 protected:
  // NaN over a void.
  static float HeightAt(float x, float z, Vector3 halfExtents = {}) {
    // Zero half extents make this a plain ray. It starts at y = 10 and ends at y = -10, so test
    // geometry must lie between. A miss gives NaN, which also fails a near comparison, so a hole
    // can't pass as a height.
    const auto hit = Physics::BoxCast({{x, 10, z}, kDown}, halfExtents, 20);
    return hit ? hit->point.y : std::numeric_limits<float>::quiet_NaN();
  }
};

TEST_F(PhysicsQuery, ADownCastFindsTheNearestColliderOfItsLayers) {
  Collider& slab = Slab();
  auto& pad = Place("pad", kProp, {0, 0.1f, 1200}).AddComponent<BoxCollider>(Vector3{2, 0.2f, 2});
  pad.gameObject().SetTag("Boost");
  // The direction is three units long on purpose: distances below are in world units, so it has to
  // be normalised.
  const Ray ray{{1.2f, 1.5f, 1200}, kDown * 3};

  // The probe spans x = 0.8 to 1.6 and the pad ends at x = 1, so they share 0.8 to 1 and the point
  // lies midway, at 0.9. The distance is 1.5 - 0.05 - 0.2 = 1.25. The bare ray at x = 1.2 misses
  // the pad and reaches the slab.
  const RaycastHit hit = Physics::BoxCast(ray, kProbe, 1.6f).value();
  EXPECT_EQ(hit.collider, &pad);
  EXPECT_EQ(hit.layer(), kProp);
  EXPECT_EQ(hit.tag(), "Boost");
  EXPECT_THAT(hit.point, Near({0.9f, 0.2f, 1200}, 2e-3f));
  EXPECT_THAT(hit.normal, Near(Vector3::Up()));
  EXPECT_NEAR(hit.distance, 1.25f, 1e-4f);

  EXPECT_EQ(Physics::Raycast(ray, 1.6f).value().collider, &slab);
  EXPECT_EQ(Physics::BoxCast(ray, kProbe, 1.6f, Layers::Bit(kGround)).value().collider, &slab);
  EXPECT_FALSE(Physics::BoxCast(ray, kProbe, 1.24f));
  EXPECT_FALSE(Physics::Raycast({ray.origin, {}}, 10));
  EXPECT_TRUE(Physics::Raycast(ray, std::numeric_limits<float>::infinity()));
  // The slab is met at 1.5 - 0.05 = 1.45, also within 1.6, and the ordered matcher requires the
  // nearer pad first.
  EXPECT_THAT(
      Physics::BoxCastAll(ray, kProbe, 1.6f),
      ElementsAre(testing::Field(&RaycastHit::collider, &pad), testing::Field(&RaycastHit::collider, &slab)));
}

TEST_F(PhysicsQuery, HeightsAreExactAllAlongALongSlabAndOnEveryKindOfRamp) {
  Slab();
  for (float z = -99; z < 1400; z += 7.3f) ASSERT_NEAR(HeightAt(3, z, kProbe), 0, 1e-4f) << z;

  Ramp(1000);
  Ramp(1100, /*convex=*/true);
  GameObject& plank = Place("plank", kGround, {0, 1, 1204});
  plank.transform().SetLocalEulerAngles({-std::atan(0.25f) * kRadToDeg, 0, 0});
  // Lowering the box by half its thickness puts its top face through the plank's origin, at height
  // 1 halfway along, which gives the same 1-in-4 slope as the wedges.
  plank.AddComponent<BoxCollider>(Vector3{4, 1, 9}).SetCenter({0, -0.5f, 0});
  // The wedge is symmetric in x, so mirroring leaves its shape alone but reverses the winding of
  // its triangles; heights and normals must not change.
  Ramp(1300).transform().SetLocalScale({-1, 1, 1});

  for (const float start : {1000.0f, 1100.0f, 1200.0f, 1300.0f}) {
    for (float along = 0.25f; along < 7.9f; along += 0.125f) {
      for (const float x : {0.0f, 0.5f, -1.9f}) {
        SCOPED_TRACE(testing::PrintToString(Vector3{x, 0, start + along}));
        ASSERT_NEAR(HeightAt(x, start + along), along / 4, 1e-3f);
        // The probe's uphill edge touches first, 0.05 further along: at 4 the height is 4.05 / 4 =
        // 1.0125.
        ASSERT_NEAR(HeightAt(x, start + along, kProbe), (along + kProbe.z) / 4, 1e-3f);
      }
    }
    // The ramp's side is at x = 2. At 2.3 the probe starts at 1.9 and still catches it; at 2.5 it
    // starts at 2.1 and falls to the slab.
    EXPECT_NEAR(HeightAt(2.3f, start + 4, kProbe), (4 + kProbe.z) / 4, 1e-3f) << "over the side of " << start;
    EXPECT_NEAR(HeightAt(2.5f, start + 4, kProbe), 0, 1e-3f) << "beside " << start;
    const RaycastHit side = Physics::Raycast({{5, 0.5f, start + 4}, {-1, 0, 0}}, 4).value();
    EXPECT_THAT(side.point, Near({2, 0.5f, start + 4}));
    EXPECT_THAT(side.normal, Near(Vector3::Right(), 1e-2f));
  }
}

TEST_F(PhysicsQuery, EveryShapeFollowsAScaledAndTurnedParentAndIsMissedFromInside) {
  const auto cube = std::make_shared<Mesh>(Mesh::Box({2, 2, 2}));
  const struct {
    const char* name;
    std::function<void(GameObject&)> add;
    float top;
  } cases[] = {
      {"box",
       [](GameObject& o) {
         o.AddComponent<BoxCollider>(Vector3{2, 4, 6});
       },
       1.2f},
      {"sphere",
       [](GameObject& o) {
         // The centre rises by 0.25 * 1.2 = 0.3 and the radius grows by the largest axis scale, to
         // 1.2, so the top is at 1.5.
         o.AddComponent<SphereCollider>(1).SetCenter({0.25f, 0, 0});
       },
       1.5f},
      {"lying capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 4); }, 0.6f},
      {"standing capsule",
       [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 4, CapsuleCollider::Axis::X); }, 2.4f},
      {"triangles", [&](GameObject& o) { o.AddComponent<MeshCollider>(cube); }, 1.2f},
      {"hull", [&](GameObject& o) { o.AddComponent<MeshCollider>(cube, true); }, 1.2f},
  };
  // The child's x axis points up in the world, and is 1.2 long.
  GameObject& chunk = Place("chunk", kGround, {0, 0, 50});
  chunk.transform().SetLocalScale(Vector3::One() * 0.6f);
  chunk.transform().SetLocalEulerAngles({0, 0, 90});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& object = chunk.AddChild(c.name, {0, 0, 10});
    // The axis that points up has scale 2 * 0.6 = 1.2 and the other two 0.6. The child's z offset
    // of 10 shrinks to 6, which puts it at z = 56.
    object.transform().SetLocalScale({2, 1, 1});
    c.add(object);
    for (const Vector3 halfExtents : {Vector3{}, kProbe}) {
      EXPECT_NEAR(HeightAt(0, 56, halfExtents), c.top, 1e-3f);
      EXPECT_FALSE(Physics::BoxCast({{0, 0, 56}, kDown}, halfExtents, 10));
    }
    // The query box reaches down 1 from its centre, so it dips 0.01 into the top here and stays
    // 0.01 above it in the next check.
    EXPECT_EQ(Physics::OverlapBox({0, c.top + 0.99f, 56}, Vector3::One()).size(), 1u);
    EXPECT_THAT(Physics::OverlapBox({0, c.top + 1.01f, 56}, Vector3::One()), IsEmpty());
    object.SetActive(false);
  }
}

TEST_F(PhysicsQuery, AnOverlapFindsTriggersAndGoesByShapeAndMask) {
  Collider& slab = Slab();
  Collider& ramp = Ramp(1000);
  auto& coin = Place("coin", kProp, {0, 1, 1000}).AddComponent<SphereCollider>();
  coin.SetTrigger(true);

  // Triggers are reported like solid colliders, and the ray cast at the end of this test stops at
  // the coin too.
  EXPECT_THAT(Physics::OverlapBox({0, 0, 1000}, {4, 3, 10}), UnorderedElementsAre(&slab, &ramp, &coin));
  EXPECT_THAT(Physics::OverlapBox({0, 0, 1000}, {4, 3, 10}, Layers::Bit(kProp)), ElementsAre(&coin));
  // Inside the bounds of both the ramp and the coin.
  EXPECT_THAT(Physics::OverlapBox({0.5f, 1.5f, 1000.5f}, {0.1f, 0.1f, 0.1f}), IsEmpty());
  EXPECT_EQ(Physics::Raycast({{0, 5, 1000}, kDown}, 10).value().collider, &coin);
}

TEST_F(PhysicsQuery, SeesEveryChangeWithoutAFramePassing) {
  GameObject& chunk = Place("chunk", kGround, {0, 0, 500});
  auto& box = chunk.AddChild("box").AddComponent<BoxCollider>();
  EXPECT_FLOAT_EQ(HeightAt(0, 500), 0.5f);

  chunk.transform().SetLocalPosition({});
  EXPECT_THAT(HeightAt(0, 500), testing::IsNan());
  EXPECT_FLOAT_EQ(HeightAt(0, 0), 0.5f);
  box.SetSize({1, 4, 1});
  EXPECT_FLOAT_EQ(HeightAt(0, 0), 2);
  chunk.transform().SetLocalScale({1, 0.5f, 1});
  EXPECT_FLOAT_EQ(HeightAt(0, 0), 1);
  box.gameObject().SetLayer(kProp);
  EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, kDown}, 10, Layers::Bit(kGround)));
  box.SetEnabled(false);
  EXPECT_THAT(HeightAt(0, 0), testing::IsNan());

  // A mesh may be filled right after it is set, and is read again when set again.
  const auto combined = std::make_shared<Mesh>();
  auto& hull = Place("hull", kGround, {}).AddComponent<MeshCollider>(combined, true);
  EXPECT_THAT(HeightAt(0, 0), testing::IsNan());
  for (const float height : {3.0f, 5.0f}) {
    combined->Clear();
    // The pointer is the same on the second round, so setting it again must count as a change even
    // though the mesh object is not new.
    hull.SetMesh(combined);
    // The cubes stand at x = -2 and 2, so a ray at x = 0 passes between them and can only hit the
    // hull that spans the gap.
    combined->Add(Mesh::Box(), {}, {{-2, height, 0}}).Add(Mesh::Box(), {}, {{2, height, 0}});
    EXPECT_NEAR(HeightAt(0, 0), height + 0.5f, 2e-3f);
  }
}

// A crash turns on a collider whose mesh changed while it was off; preparing it beforehand takes the work and
// the room out of that frame.
TEST_F(PhysicsQuery, APreparedHullIsTurnedOnAndChangedWithoutAllocating) {
  Slab();
  // Built outside the counted block so that its own storage isn't counted.
  const Mesh box = Mesh::Box();
  const auto combined = std::make_shared<Mesh>();
  combined->Add(box, {}, {{-2, 3, 0}}).Add(box, {}, {{2, 3, 0}});
  auto& hull = Place("hull", kGround, {}).AddComponent<MeshCollider>(combined, true);
  hull.SetEnabled(false);
  harness.Step();
  hull.Prepare();
  EXPECT_EQ(test::CountAllocations([&] {
              combined->Clear();
              combined->Add(box, {}, {{-2, 5, 0}}).Add(box, {}, {{2, 5, 0}});
              hull.SetMesh(combined);
              hull.SetEnabled(true);
              // This query makes any work that was put off until first use happen inside the
              // count. The later check expects 5.5, from the cubes at 5, so the shape prepared at
              // 3 can't pass.
              HeightAt(0, 0);
            }),
            0);
  EXPECT_NEAR(HeightAt(0, 0), 5.5f, 2e-3f);
}

}  // namespace
}  // namespace engine
