/*
 * Tests the bike under the player: which class and parts a model name yields, how a crash takes
 * the bike apart and a reset mends it, and how pedals, wheels, trails and skins behave while
 * riding. The helpers look up the player, bike and rear wheel afresh at every call, because a
 * reset can put another bike under the rider. Most tests start a race or stay in the menu, change
 * one input, step a few frames and read the parts' transforms, colliders or materials. Crash tests
 * also check that pooled objects come back in their resting state.
 */
#include "game/race/bike.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/bike_part.h"
#include "game/race/bone.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/race/wheel.h"
#include "game/track/race_particles.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Entities;
using namespace Velora::Application::Managers;
using engine::Inactive;
using engine::Rgba;
using engine::Vector3;
using test::Near;
using Velora::Managers::PoolsManager;

class BikeTest : public test::GameTest {
 protected:
  static Player& player() { return *PlayerManager::player(); }
  static Bike& bike() { return *player().bike; }
  static Wheel& rearWheel() { return *bike().wheels.back(); }

  // The model name goes into the current cell's data, and the reset then builds the bike from it.
  // References to the earlier bike no longer mean the one being ridden, so fetch bike() again
  // afterwards.
  static void Ride(const std::string& model) {
    BikesManager::GetCurrentPlayerBikeCell().bikeData->bikeType = model;
    player().Reset();
  }

  // Clear of the start, and still on the empty run-up.
  void RideOff() {
    StartRace();
    harness.Step(40);
  }

  // Takes the bike as an argument because, after a reset, the bike that crashed and the one now
  // ridden both have to be whole. The mesh matters as well, since a crash gives the frame's
  // collider a combined one.
  static void ExpectWhole(const Bike& bike) {
    for (const BikePart* part : bike.parts) {
      SCOPED_TRACE(part->gameObject().name());
      EXPECT_EQ(part->transform().parent(), part->parent);
      EXPECT_THAT(part->transform().localPosition(), Near(part->originalPosition));
      EXPECT_TRUE(part->rigidbody->isKinematic());
      EXPECT_FALSE(part->currentMeshCollider->enabled());
      EXPECT_EQ(part->currentMeshCollider->mesh(), part->defaultMesh);
    }
  }
};

TEST_F(BikeTest, EveryModelIsCompleteAndOnlySomeRearUp) {
  const struct {
    const char* model;
    const std::type_info& type;
    size_t wheels;
    bool rearsUp;
  } kCases[] = {
      {"", typeid(DefaultBike), 2, true},
      {"NoSuchBike", typeid(DefaultBike), 2, true},
      {"MonoWheelBike", typeid(MonoWheelBike), 1, true},
      {"HalfBike", typeid(HalfBike), 3, false},
      {"FlintStoneBike", typeid(FlintStoneBike), 2, false},
      {"QuadBike", typeid(QuadBike), 4, true},
      {"QuadBike1", typeid(QuadBike1), 4, true},
      {"QuadBike2", typeid(QuadBike2), 4, true},
      {"QuadBike3", typeid(QuadBike3), 4, true},
      {"TrikeBike", typeid(TrikeBike), 3, true},
      {"TrikeBike1", typeid(TrikeBike1), 3, true},
      {"TrikeBike2", typeid(TrikeBike2), 3, true},
  };
  StartRace();
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.model);
    // Puts the rider back at the same stretch for every model, so the wheelie is measured under
    // equal conditions.
    player().SetPositionZ(0);
    Ride(row.model);
    Bike& ridden = bike();
    // typeid on a reference gives the dynamic type, so a QuadBike1 does not pass for a plain
    // QuadBike.
    EXPECT_TRUE(typeid(ridden) == row.type);
    EXPECT_EQ(ridden.wheels.size(), row.wheels);
    // Three parts come on top of the wheels: a bike with two wheels has five parts, a quad seven.
    EXPECT_EQ(ridden.parts.size(), row.wheels + 3);
    EXPECT_EQ(ridden.gameObject().GetComponentsInChildren<BoostParticle>(Inactive::Include).size(), 1u);
    EXPECT_EQ(ridden.gameObject().GetComponentsInChildren<DustParticle>(Inactive::Include).size(), 1u);
    harness.Step(35);
    // The y of a unit forward vector is the sine of the pitch, so 0.25 asks for a nose raised by
    // more than about 14.5 degrees.
    EXPECT_EQ(player().frame->transform().forward().y > 0.25f, row.rearsUp);
  }
}

TEST_F(BikeTest, ACrashThrowsPartsAndRiderForwardAndAResetMendsThem) {
  RideOff();
  LevelsManager::currentLevelSucceed() = true;  // as all through the race that follows a win
  Bike& crashed = bike();
  BikePart& frame = *crashed.frame->gameObject().GetComponent<BikePart>();
  BikePart& lost = *rearWheel().gameObject().GetComponent<BikePart>();
  // Chances of 100 and 0 take the luck out of the crash: exactly the frame and the rear wheel come
  // off.
  for (BikePart* part : crashed.parts) part->ragdollPropability = part == &frame || part == &lost ? 100 : 0;
  const auto bones = player().gameObject().GetComponentsInChildren<Bone>();
  ASSERT_FALSE(bones.empty());
  const Vector3 seat = player().skeleton->body->position();

  player().SetState(Character::State::Crash);
  size_t attachedVertices = 0;
  for (const BikePart* part : crashed.parts) {
    const bool loose = part == &frame || part == &lost;
    EXPECT_EQ(part->transform().parent() == nullptr, loose);
    EXPECT_EQ(part->currentMeshCollider->enabled(), loose);
    // Adds up what should still hang on the frame, the frame's own mesh included. With five parts
    // and one wheel lost, the frame's collider must hold the vertices of the other four.
    if (part != &lost) attachedVertices += part->defaultMesh->vertices().size();
  }
  EXPECT_EQ(frame.currentMeshCollider->mesh()->vertices().size(), attachedVertices);
  EXPECT_THAT(lost.rigidbody->velocity(), Near({0, 0, player().GetSpeed() * 6}));
  harness.Step(45);
  const Vector3 landed = player().skeleton->body->position();
  // After 45 frames the body has to be further along and lower than the seat, yet not below the
  // road.
  EXPECT_GT(landed.z, seat.z + 0.2f);
  EXPECT_LT(landed.y, seat.y);
  EXPECT_GT(landed.y, player().GetPositionY() - 0.1f) << "fell through the road";

  player().Reset();
  ExpectWhole(crashed);
  ExpectWhole(bike());
  Events::PlayerPerfectParticlesStart.Call();
  EXPECT_EQ(PoolsManager::GetPoolActiveElements<Trail>().size(), 1u) << "the loose wheel listens twice";
  for (const Bone* bone : bones) {
    EXPECT_THAT(bone->transform().localPosition(), Near(bone->originalPosition));
    EXPECT_EQ(bone->transform().localRotation(), bone->originalRotation);
    EXPECT_TRUE(bone->rigidbody->isKinematic());
    EXPECT_FALSE(bone->collider->enabled());
  }
}

TEST_F(BikeTest, AboutHalfOfThePartsComeOffAndAWarmCrashAllocatesNothing) {
  BootToMenu();
  constexpr int kCrashes = 200;
  int loose = 0;
  const auto crashOften = [&] {
    for (int i = 0; i < kCrashes; ++i) {
      // Calls the crash handlers directly, without a change of state. The wheel's parent has to be
      // read before the two resets, which attach it again.
      player().stateCrash.Call();
      harness.Step(2);
      loose += rearWheel().transform().parent() == nullptr;
      bike().OnReset();
      player().reset.Call();
    }
  };
  // The first round fills the pools and gives the count checked next: about 100 loose wheels in
  // 200 crashes, give or take 25. The second round repeats the same work and must then manage
  // without the heap.
  crashOften();
  EXPECT_NEAR(loose, kCrashes / 2, kCrashes / 8);
  EXPECT_EQ(test::CountAllocations(crashOften), 0);
  ExpectWhole(bike());
}

TEST_F(BikeTest, ThePedalsFollowTheFootAndTheWheelsStandStillInAPause) {
  RideOff();
  const auto crank = [] { return bike().pedalsBar->transform().up(); };
  for (int i = 0; i < 12; ++i) {
    const Vector3 before = crank();
    harness.Step(3);
    // Aligns the bar with the foot as it stands now, so the check does not depend on the order of
    // updates within the step.
    bike().RotatePedalsBar();
    Vector3 foot =
        bike().pedalsBar->transform().InverseTransformPoint(player().skeleton->rightFoot->position());
    // The bar turns about its local x axis, so the foot's sideways offset says nothing about the
    // angle. What remains must point straight up: a local foot of (0.1, 0.2, 0) becomes (0, 1, 0).
    foot.x = 0;
    EXPECT_THAT(foot.Normalized(), Near(Vector3::Up(), 0.01f));
    EXPECT_NE(crank(), before);
  }
  const auto spinsInAFrame = [&] {
    const engine::Quaternion before = rearWheel().transform().localRotation();
    harness.Step();
    return rearWheel().transform().localRotation() != before;
  };
  EXPECT_TRUE(spinsInAFrame());
  ChangeState(State::Pause);
  EXPECT_FALSE(spinsInAFrame());
}

TEST_F(BikeTest, SteeringAQuadsWheelKeepsItsSpin) {
  BootToMenu();
  Ride("QuadBike1");
  Wheel& wheel = *bike().As<QuadBike>()->steeringWheels.at(0);
  player().SetRotationY(20);
  for (const float spin : {30.0f, 140.0f, 250.0f}) {
    // Starts from a wrong yaw of -10, which the update must replace with the player's 20 without
    // touching the spin. Spins above 90 degrees matter because Euler angles read back from a
    // quaternion are ambiguous: 140 about x can return as 40 with y and z turned by 180.
    wheel.SetRotation(spin, -10, 0);
    bike().UpdateSteerRotation();
    // Compares where the up vector ends, as two quaternions of opposite sign are the same
    // rotation. For a spin of 30 that is about (0.17, 0.87, 0.47).
    EXPECT_THAT(wheel.transform().localRotation() * Vector3::Up(),
                Near(engine::Quaternion::Euler(spin, 20, 0) * Vector3::Up()));
  }
}

TEST_F(BikeTest, StoppingCutsTheStartWheelieShort) {
  StartRace();
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(bike().startWheelieValue, 0.4f, 0.01f);
  // Letting go stops the rider while the wheelie value is still 0.4, and it has to be exactly 0
  // again 0.3 s later.
  harness.PointerUp();
  harness.StepSeconds(0.3f);
  EXPECT_EQ(bike().startWheelieValue, 0);
}

TEST_F(BikeTest, TrailsFollowSteeringAndBoostsAndVanishBehindTheCamera) {
  RideOff();
  const auto color = [] { return rearWheel().trail->mpBlock.GetColor("_Color"); };
  EXPECT_FALSE(rearWheel().IsTrailConnected());

  player().targetX += 2;
  ASSERT_TRUE(harness.StepUntil([] { return rearWheel().IsTrailConnected(); }, 10));
  EXPECT_EQ(color(), Rgba::White());
  // The handle keeps track of the first mark after the wheel has let go of it, and turns false
  // once that trail is given up.
  const engine::Handle<Trail> mark = rearWheel().trail;
  player().targetX = player().GetPositionX();
  harness.Step(2);
  EXPECT_FALSE(rearWheel().IsTrailConnected());
  const Vector3 dropped = mark->GetPosition();

  Events::PlayerPerfectParticlesStart.Call();
  harness.Step(3);
  EXPECT_EQ(color(), (Rgba{1, 0, 0, 1}));
  // The dropped steering mark still lies on the road beside the red boost trail, hence two.
  EXPECT_EQ(PoolsManager::GetPoolActiveElements<Trail>().size(), 2u);
  Events::PlayerPerfectParticlesEnd.Call();
  EXPECT_FALSE(rearWheel().IsTrailConnected());

  EXPECT_EQ(mark->GetPosition(), dropped);
  // Moves the old mark 50 units back, behind the camera, where the next frame must release it.
  mark->SetPositionZ(dropped.z - 50);
  harness.Step();
  EXPECT_FALSE(mark);
}

TEST_F(BikeTest, ASkinSetsThePartsAndThePaintOrTheMythicMaterial) {
  BootToMenu();
  BikeData data(1, 2, 3, 4, BikeData::Rarity::Rare, 0);
  bike().SetSkin(data);
  const engine::MeshRenderer& frame = *bike().frameMesh;
  EXPECT_EQ(frame.mesh, data.GetFrameMesh());
  EXPECT_EQ(bike().steerMesh->mesh, data.GetHandlebarMesh());
  EXPECT_EQ(rearWheel().gameObject().GetComponent<engine::MeshRenderer>()->mesh, data.GetWheelMesh());
  EXPECT_EQ(frame.sharedMaterial(), bike().defaultFrameMaterial);
  EXPECT_EQ(frame.propertyBlock.GetColor("_Color"), data.GetFrameColor());

  data.rarity = BikeData::Rarity::Mythic;
  bike().SetSkin(data);
  EXPECT_EQ(frame.sharedMaterial(), bike().mythicFrameMaterial);
  // White is the fallback passed for a colour that is not set, so this shows that the rare bike's
  // paint no longer tints the mythic material.
  EXPECT_EQ(frame.propertyBlock.GetColor("_Color", Rgba::White()), Rgba::White());
}

}  // namespace
