/*
 * Steps small scenes through the harness and checks how rigid bodies move, when they fall asleep
 * and what wakes them. Each test builds its colliders and bodies with the fixture's helpers,
 * disturbs them, advances the harness and compares the result with values worked out by hand.
 * Those values rest on a step of 1/60 s, at which two steps of gravity give kGravity / 30. Loops
 * that reuse one spot deactivate or destroy their objects before the next case, so that leftovers
 * can't touch the new ones.
 */
#include "engine/core/time.h"
#include "tests/engine/physics_scene.h"
#include "tests/support/allocation_counter.h"

namespace engine {
namespace {

using test::Near;

class PhysicsBody : public PhysicsScene {
 protected:
  // The first step is unconditional because a body that was asleep before the caller changed the
  // scene could still report sleep, and the wait would end before the change had any effect.
  bool Settles(RigidBody& body) {
    harness.Step();
    return harness.StepUntil([&body] { return body.isSleeping(); }, 600);
  }
};

TEST_F(PhysicsBody, ForcesChangeTheVelocityOfADynamicBodyOnly) {
  const struct {
    const char* name;
    void (*push)(RigidBody&);
    Vector3 velocity, spin;
  } cases[] = {
      {"force",
       [](RigidBody& b) {
         // Mass 2 turns 120 into an acceleration of 60, and 1/60 s of that gives 1. The loop steps
         // twice, so the force has to act for one step and then be dropped, or the result would be
         // 2.
         b.AddForce({120, 0, 0});
       },
       {1, 0, 0}},
      {"impulse",
       [](RigidBody& b) {
         b.AddForce({0, 0, 8}, ForceMode::Impulse);
       },
       {0, 0, 4}},
      {"torque",
       [](RigidBody& b) {
         // A unit cube of mass 2 has a moment of inertia of 2 * (1 + 1) / 12 = 1/3, so a torque of
         // 20 gives 60, or a spin of 1 after one step.
         b.AddTorque({0, 20, 0});
       },
       {},
       {0, 1, 0}},
      {"near blast",
       [](RigidBody& b) {
         // The impulse fades linearly with distance: 20 * (1 - 2 / 8) = 15, and mass 2 makes that
         // 7.5. The far blast is 9 away, outside the radius of 8.
         b.AddExplosionForce(20, {0, 0, -2}, 8);
       },
       {0, 0, 7.5f}},
      {"far blast",
       [](RigidBody& b) {
         b.AddExplosionForce(20, {9, 0, 0}, 8);
       },
       {}},
      {"gravity", [](RigidBody& b) { b.SetUseGravity(true); }, Physics::kGravity / 30},
  };
  for (const auto& c : cases) {
    for (const bool kinematic : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (kinematic ? ", kinematic" : ""));
      RigidBody& crate = Crate({});
      crate.SetMass(2);
      crate.SetUseGravity(false);
      crate.SetKinematic(kinematic);
      c.push(crate);
      harness.Step(2);
      EXPECT_THAT(crate.velocity(), Near(kinematic ? Vector3{} : c.velocity));
      EXPECT_THAT(crate.angularVelocity(), Near(kinematic ? Vector3{} : c.spin, 0.01f));
      crate.gameObject().SetActive(false);
    }
  }
  EXPECT_THROW(Crate({}).SetMass(0), std::invalid_argument);
}

TEST_F(PhysicsBody, FollowsTheTimeScaleAndSurvivesLongFrames) {
  Slab();
  RigidBody& crate = Crate({0, 3, 0});
  Time::SetTimeScale(0);
  harness.Step(10);
  EXPECT_THAT(crate.transform().position(), Near({0, 3, 0}));
  Time::SetTimeScale(0.5f);
  // Twelve steps at half speed are 12 / 60 * 0.5 = 0.1 s, so kGravity / 10 also shows that the
  // paused steps added no velocity.
  harness.Step(12);
  EXPECT_THAT(crate.velocity(), Near(Physics::kGravity / 10));
  Time::SetTimeScale(1);
  // Nearly two seconds pass in six frames, and the crate must still stop on the slab instead of
  // passing through it.
  for (int i = 0; i < 6; ++i) harness.StepOnce(0.33f);
  EXPECT_THAT(crate.transform().position(), Near({0, 0.5f, 0}, 0.05f));
}

TEST_F(PhysicsBody, EveryShapeComesToRestOnALongSlabAndOnTriangles) {
  Slab();
  Place("floor", kGround, {50, -0.5f, 1200})
      .AddComponent<MeshCollider>(std::make_shared<Mesh>(Mesh::Box({30, 1, 30})));
  const auto pair = std::make_shared<Mesh>();
  pair->Add(Mesh::Box(), {}, {{0, 0, 2}}).Add(Mesh::Box(), {}, {{0, 0, 4}});
  const std::function<void(GameObject&)> shapes[] = {
      [](GameObject& o) {
        // The box sits 3 to the side of the object's origin, so the body stays level only if it
        // balances about its collider and not about that origin.
        o.AddComponent<BoxCollider>().SetCenter({3, 0, 0});
      },
      [](GameObject& o) { o.AddComponent<SphereCollider>(); },
      [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.5f, 2, CapsuleCollider::Axis::Z); },
      [&](GameObject& o) { o.AddComponent<MeshCollider>(pair); },
  };
  // x = 0 lands on the slab's box, 550 from its centre at z = 650; x = 50 lands on the triangle
  // floor, whose top is also at y = 0.
  for (const float x : {0.0f, 50.0f}) {
    for (const auto& add : shapes) {
      SCOPED_TRACE(testing::Message() << "shape " << &add - shapes << " at " << x);
      GameObject& object = Place("part", kProp, {x, 2, 1200});
      add(object);
      EXPECT_TRUE(Settles(object.AddComponent<RigidBody>()));
      EXPECT_NEAR(object.transform().position().y, 0.5f, 0.04f);
      object.Destroy();
    }
  }
}

TEST_F(PhysicsBody, ASleepingPropIsCarriedByItsParentAndWokenByWhatDisturbsIt) {
  const struct {
    const char* name;
    void (*disturb)(RigidBody& crate, RigidBody& rider, Collider& slab);
    bool moves;
  } cases[] = {
      {"nothing", [](RigidBody&, RigidBody&, Collider&) {}, false},
      {"explosion",
       [](RigidBody& crate, RigidBody&, Collider&) {
         crate.AddExplosionForce(20, {0, 0, -3}, 8);
       },
       true},
      {"lost ground", [](RigidBody&, RigidBody&, Collider& slab) { slab.SetEnabled(false); }, true},
      {"shove",
       [](RigidBody&, RigidBody& rider, Collider&) {
         // The move covers 0.51 in one step, about 30 units per second, and that speed throws the
         // crate. The teleport ends at the same place but brings no speed, so the crate stays
         // within 1 of its spot.
         rider.MovePosition({0, 0, -0.99f});
       },
       true},
      {"teleport",
       [](RigidBody&, RigidBody& rider, Collider&) {
         rider.transform().SetPosition({0, 0, -0.99f});
       },
       false},
      {"ignored shove",
       [](RigidBody& crate, RigidBody& rider, Collider&) {
         Physics::IgnoreCollision(crate, rider);
         rider.MovePosition({0, 0, -0.99f});
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& track = Place("track", kGround, {0, 0, 900});
    track.transform().SetLocalScale(Vector3::One() * 0.6f);
    Collider& slab = Slab(&track);
    RigidBody& crate = Crate({0, 1, 0}, &track);
    // In the world the crate is 2 * 0.6 = 1.2 wide with its centre at 1 * 0.6 = 0.6, so it starts
    // resting exactly on the slab.
    crate.transform().SetLocalScale(Vector3::One() * 2);
    RigidBody& rider = Rider("rider", {0, 0, -1.5f});
    ASSERT_TRUE(Settles(crate));

    track.transform().SetLocalPosition({});
    // Undoing the track's scale makes the crate a unit cube whose centre is still at 0.6, so it
    // has to wake and drop 0.1 to rest at 0.5.
    crate.transform().SetLocalScale(Vector3::One() / 0.6f);
    EXPECT_EQ(Physics::Raycast({{0, 5, 0}, kDown}, 10).value().collider->body(), &crate);
    ASSERT_TRUE(Settles(crate));
    ASSERT_THAT(crate.transform().position(), Near({0, 0.5f, 0}, 0.02f));

    c.disturb(crate, rider, slab);
    harness.Step(40);
    EXPECT_EQ(Distance(crate.transform().position(), {0, 0.5f, 0}) > 1, c.moves);
    track.Destroy();
    rider.gameObject().Destroy();
  }
}

TEST_F(PhysicsBody, NestedBodiesMoveIndependentlyAndPartsCollideByTheirOwnLayer) {
  Physics::SetCollidingLayers({{"Prop", "Ground"}});
  Slab();
  RigidBody& child = Crate({3, 0.5f, 0});
  RigidBody& parent = Crate({0, 6, 0});
  child.transform().SetParent(&parent.transform(), true);
  // The leg reaches down to 2.1 below the parent's origin. Only Prop and Ground collide, so the
  // leg passes through the slab and the parent rests at 0.5; with the parent's layer it would be
  // held up at 2.1.
  Place("leg", kRider, {0, -2, 0}, &parent.gameObject()).AddComponent<BoxCollider>(Vector3{0.2f, 0.2f, 0.2f});

  for (int frame = 0; frame < 50; ++frame) {
    harness.Step();
    ASSERT_THAT(child.transform().position(), Near({3, 0.5f, 0}, 0.02f)) << frame;
  }
  ASSERT_TRUE(Settles(parent));
  EXPECT_NEAR(parent.transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsBody, RidingAndRecyclingAllocateNothingOnceWarm) {
  Slab();
  RigidBody& rider = Rider("rider", {});
  RigidBody& crate = Crate({});
  auto& box = Place("box", kGround, {0, 0, 4}).AddComponent<BoxCollider>();
  MeshCollider& ramp = Ramp(6);
  const std::shared_ptr<const Mesh> meshes[] = {ramp.mesh(), std::make_shared<Mesh>(Mesh::Box())};
  const auto combined = std::make_shared<Mesh>();
  auto& wreck = crate.gameObject().AddComponent<MeshCollider>();

  const auto laps = [&] {
    // Four laps go through both box sizes and both ramp meshes twice, so the warm-up call has
    // already met each state that the counted call repeats.
    for (int lap = 0; lap < 4; ++lap) {
      const std::initializer_list<Component*> pooled = {&box, &ramp, &crate};
      for (Component* each : pooled) each->gameObject().SetActive(false);
      box.SetSize(Vector3::One() * static_cast<float>(1 + lap % 2));
      ramp.SetMesh(meshes[lap % 2]);
      combined->Clear();
      // The mesh is still empty when it is set and is filled before the crate is reactivated, so
      // the collider has to read it late.
      wreck.SetMesh(combined);
      combined->Add(*meshes[1]);
      crate.transform().SetPosition({0, 0.5f, 2});
      crate.transform().SetRotation({});
      for (Component* each : pooled) each->gameObject().SetActive(true);
      crate.SetKinematic(true);
      crate.SetKinematic(false);
      for (float z = 0; z < 15; z += 0.25f) {
        rider.MovePosition({0, 0, z});
        Physics::BoxCast({{0, 3, z}, kDown}, {0.4f, 0.05f, 0.05f}, 4);
        harness.Step();
      }
    }
  };
  laps();
  EXPECT_EQ(test::CountAllocations(laps), 0);
}

}  // namespace
}  // namespace engine
