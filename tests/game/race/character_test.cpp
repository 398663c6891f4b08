/*
 * Tests how a rider moves through RiderTest's track: following slopes, taking off, falling,
 * landing, boosting, resetting, pausing and shifting with the world. A test sets off with Ride,
 * then adds a slope, platform or drop, steps the harness and compares position, speed and recorded
 * events with values worked out from the settings. Two probes, front and rear, carry the rider, so
 * tests tilt it by moving one of them. Speeds and gravity are amounts per normal frame, which the
 * tests of slow frames rely on.
 */
#include "engine/anim/animator.h"
#include "game/flow/time_manager.h"
#include "game/progression/skeleton.h"
#include "game/progression/upgrade_manager.h"
#include "game/race/bike.h"
#include "game/race/character_collider.h"
#include "tests/game/race/rider_fixture.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Entities;
using engine::Vector3;

class CharacterTest : public test::RiderTest {};

TEST_F(CharacterTest, FollowsASlopeWithABoxOrARayForAProbe) {
  for (const float bikeWidth : {0.6f, 0.1f}) {
    // The slope and the changed bike width stay in the child process, so the second width meets a
    // flat track again.
    test::InChildProcess([&] {
      SCOPED_TRACE(bikeWidth);
      Ride();
      player().bike->bikeSettings.bikeWidth = bikeWidth;
      EXPECT_NEAR(player().GetPositionY(), kRoadY, 0.01f);
      const Vector3 foot = Ahead(5);
      AddSlope(Layer::kGround, foot, 10, 40);
      Record({"PlayerFallStarted", "PlayerFirstWheelLanded"});

      harness.StepSeconds(1);

      // Height gained since the foot of the slope: 10 units further along a slope of 10 degrees
      // add about 1.76.
      const float rise = (player().GetPositionZ() - foot.z) * std::tan(10 * engine::kDegToRad);
      EXPECT_NEAR(player().GetPositionY(), kRoadY + rise, 0.06f);
      // Pitch is kept between 0 and 360, so 350 means the nose is raised by 10 degrees.
      EXPECT_NEAR(player().GetRotationX(), 350, 0.5f);
      EXPECT_EQ(player().GetVerticalVelocity(), 0);
      // Bending onto the slope must count neither as a fall nor as a landing.
      EXPECT_EQ(TakeEvents(), Names{});
    });
  }
}

TEST_F(CharacterTest, TakesOffOnceAndLandsOneWheelAfterTheOther) {
  Ride();
  // Without flip power the rider does not turn over in the air, so the landing depends only on the
  // pose set below.
  settings().playerFlipPower = 0;
  AddSlope(Layer::kTrampoline, Ahead(5), 20, 10).SetTag("TrampolineMiddle");
  int jumps = 0;
  player().characterJumped += [&jumps] { ++jumps; };
  Record(
      {"PlayerFallStarted", "PlayerFirstWheelLanded", "PlayerStartMove", "PlayerLanded", "PlayerFlipBoost"});

  AwaitTakeOff();
  EXPECT_EQ(TakeEvents(), Names{"PlayerFallStarted"});
  EXPECT_EQ(player().rearPoint->GetLastTrampolineType(), Trampoline::Type::Middle);
  // Gravity starts at about half its full value at take-off and grows during the flight.
  EXPECT_NEAR(player().gravityCurrent, settings().playerGravity / 2, settings().playerGravity / 50);
  EXPECT_TRUE(player().skeleton->animator->GetBool("isJumped"));

  // Nose up, whatever the flight has made of the pose.
  player().frontPoint->SetPositionY(player().rearPoint->GetPositionY() + 0.6f);
  ASSERT_TRUE(harness.StepUntil([] { return player().isFirstGroundTouching; }, kPatience));
  EXPECT_EQ(TakeEvents(), Names{"PlayerFirstWheelLanded"});
  EXPECT_FALSE(player().IsGrounded());
  EXPECT_LT(player().speedModificationZ, 0.95f);

  AwaitLandingOrCrash();
  // The list is exact: a bounce would add a second fall and a turn would add a flip boost.
  EXPECT_EQ(TakeEvents(), (Names{"PlayerStartMove", "PlayerLanded"}));
  harness.StepSeconds(1.1f);
  EXPECT_EQ(player().speedModificationZ, 1);
  EXPECT_NEAR(player().GetPositionY(), kRoadY, 0.01f);
  EXPECT_EQ(jumps, 1);
}

TEST_F(CharacterTest, ASlowFrameMovesAndFallsAsFarAsFourNormalOnes) {
  Ride();
  Drop(20);
  // The game's own delta has to match the long step passed to StepOnce, or the rider would still
  // move by a normal frame.
  Managers::TimeManager::customDeltaTime() = 1.0f / 15;
  const float z = player().GetPositionZ(), fall = player().verticalVelocity;
  const float speed = player().GetSpeed() * player().speedModificationZ, gravity = player().gravityCurrent;

  harness.StepOnce(1.0f / 15);

  // A frame of 1/15 s is as long as four of 1/60 s, so distance and gain in falling speed must
  // both be four times the amounts per frame copied before the step.
  EXPECT_NEAR(player().GetPositionZ() - z, 4 * speed, 0.01f);
  EXPECT_NEAR(player().verticalVelocity - fall, 4 * gravity, gravity / 100);
}

TEST_F(CharacterTest, AFastNoseUpLandingHoldsAtAnyFrameRate) {
  Ride();
  for (const int framesPerSecond : {60, 30, 15}) {
    // Neighbouring heights end the fall at different points within a frame, and long frames make
    // the rider cover more ground between two probes of the road.
    for (const float height : {3.0f, 8.0f, 20.0f, 21.0f, 22.0f}) {
      test::InChildProcess([&] {
        SCOPED_TRACE(testing::Message() << "from " << height << " at " << framesPerSecond);
        settings().playerFlipPower = 0;
        Drop(height);
        player().frontPoint->SetPositionY(player().rearPoint->GetPositionY() + 0.4f);
        player().SetRotationX(-28);
        player().currentPerfectBoostSpeed = 0.6f;
        Record({"PlayerFallStarted", "PlayerLanded"});
        const float frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
        Managers::TimeManager::customDeltaTime() = frameSeconds;
        // Three seconds at every rate: 180, 90 or 45 frames.
        for (int frame = 0; frame < 3 * framesPerSecond; ++frame) harness.StepOnce(frameSeconds);
        EXPECT_NEAR(player().GetPositionY(), kRoadY, 0.01f);
        // One landing and no new fall: the rider neither bounces off the road nor drops through
        // it.
        EXPECT_EQ(TakeEvents(), Names{"PlayerLanded"});
      });
    }
  }
}

TEST_F(CharacterTest, RidingAndJumpingAllocateNothing) {
  Ride();
  // Always on the same stretch, because new track may have to grow its pools.
  const auto jump = [this] {
    Teleport(50);
    for (auto* point : {player().frontPoint, player().rearPoint}) point->SetPositionY(3);
    harness.StepSeconds(1.5f);
  };
  // Six jumps let pools and buffers grow to their full size, so the seventh, the one measured, has
  // no reason to allocate.
  for (int i = 0; i < 6; ++i) jump();
  EXPECT_EQ(test::CountAllocations(jump), 0);
}

TEST_F(CharacterTest, APlatformBoostsUpToTheLimitAndTheBoostDecaysToZero) {
  Ride();
  AddBlock(Layer::kBoostPlatform, Ahead(25), {10, 0.12f, 40}).gameObject().SetTag("FlatBoost");
  ASSERT_TRUE(harness.StepUntil([] { return player().currentBoostSpeed > 0; }, kPatience));
  // The first contact adds one playerBoostSpeed. Further frames on the platform raise the boost
  // until it stops exactly at the limit.
  EXPECT_FLOAT_EQ(player().currentBoostSpeed, settings().playerBoostSpeed);
  EXPECT_TRUE(player().IsAnyPointsOnFlatBoostPlatform());

  Record({"PlayerFallStarted"});
  harness.Step(30);
  EXPECT_EQ(Count("PlayerBoosted"), 30);
  EXPECT_EQ(player().currentBoostSpeed, settings().playerMaxBoostSpeed);

  ASSERT_TRUE(harness.StepUntil([] { return !player().IsAnyPointsOnPlatform(); }, kPatience));
  harness.Step(100);
  // The boost fades by 0.001 a frame, so 100 frames cost 0.1. The exact 0 after 300 more shows
  // that it stops there and does not turn negative.
  EXPECT_NEAR(player().currentBoostSpeed, settings().playerMaxBoostSpeed - 0.1f, 1e-4f);
  harness.Step(300);
  EXPECT_EQ(player().currentBoostSpeed, 0);
  EXPECT_EQ(TakeEvents(), Names{});
}

TEST_F(CharacterTest, ANewPerfectBoostRestartsFromThePresentSpeed) {
  Ride();
  const float peak = settings().playerPerfectBoostSpeed * Managers::UpgradeManager::GetCurrentBoostFlip();
  const float rise = settings().playerPerfectStartTime, fall = player().GetPerfectTime();
  // A reference, so it follows the rider's speed through the steps below, while peak, rise and
  // fall are fixed copies.
  const float& speed = player().currentPerfectBoostSpeed;
  const float tolerance = peak / 20;

  player().PerfectBoost(1);
  harness.StepSeconds(rise + fall / 2);
  EXPECT_NEAR(speed, peak / 2, tolerance);

  player().PerfectBoost(1);
  harness.StepSeconds(rise / 2);
  // The second boost starts from half the peak and climbs the other half within the full rise
  // time. Halfway up, a peak of 1 gives 0.5 + 0.25 = 0.75, where a start from zero would give 0.5.
  EXPECT_NEAR(speed, peak * 3 / 4, tolerance);
  harness.StepSeconds(rise / 2 + fall / 2);
  EXPECT_NEAR(speed, peak / 2, tolerance);
  harness.StepSeconds(fall);
  EXPECT_EQ(speed, 0);
}

TEST_F(CharacterTest, AResetDuringARaceSetsOffAgainAndReturnsItsParts) {
  Ride();
  player().Reset();
  player().Reset();
  EXPECT_EQ(player().GetState(), Rider::Normal);
  EXPECT_EQ(player().GetSpeed(), 0);
  // Two resets in a row must still leave one pair of probes and one collider in use. Parts taken
  // anew without returning the old ones would add up here.
  EXPECT_EQ(Pools::GetPoolActiveElements<Point>().size(), 2u);
  EXPECT_EQ(Pools::GetPoolActiveElements<CharacterCollider>().size(), 1u);
  // For a bike 0.6 wide this gives 0.6 * 0.4 + 0.2 = 0.44.
  EXPECT_FLOAT_EQ(player().collider->radius(), player().bike->bikeSettings.bikeWidth * 0.4f + 0.2f);

  Record({"PlayerLanded"});
  harness.StepSeconds(settings().playerAccelerationTime + 0.1f);
  EXPECT_EQ(player().GetSpeed(), settings().playerRegularSpeed);
  EXPECT_TRUE(player().IsGrounded());
  EXPECT_EQ(TakeEvents(), Names{}) << "the first landing is silent";
}

TEST_F(CharacterTest, APauseFreezesTheRiderAndItsAnimator) {
  Ride();
  // Pausing in mid-air makes the check strict, because position and gravity would both change on
  // any frame that was not frozen.
  Drop(5);
  ChangeState(State::Pause);
  const Vector3 position = player().GetPosition();
  const float gravity = player().gravityCurrent;
  harness.Step(30);
  EXPECT_EQ(player().GetPosition(), position);
  EXPECT_EQ(player().gravityCurrent, gravity);
  EXPECT_EQ(player().skeleton->animator->speed, 0);

  ChangeState(State::Prepare);
  ChangeState(State::Game);
  harness.Step(5);
  EXPECT_GT(player().GetPositionZ(), position.z);
  // Gravity goes on from the value it had at the pause, so the fall resumes instead of starting
  // over.
  EXPECT_GT(player().gravityCurrent, gravity);
  EXPECT_EQ(player().skeleton->animator->speed, 1);
}

TEST_F(CharacterTest, HandsReachForTheHandlebarAndTheHeadLooksDownTheTrack) {
  Ride();
  const engine::Animator& animator = *player().skeleton->animator;
  const Bike& bike = *player().bike;
  EXPECT_THAT(animator.goal(engine::IKGoal::LeftHand).position,
              test::Near(bike.leftIkPoint->transform().position()));
  EXPECT_THAT(animator.goal(engine::IKGoal::RightHand).position,
              test::Near(bike.rightIkPoint->transform().position()));
  // The gaze rests 5 units in front of the head along the track, shifted by a correction that
  // belongs to the bike.
  const Vector3 ahead = player().skeleton->boneHead->position() + Vector3{0, 0, 5};
  EXPECT_THAT(animator.lookAtPosition(), test::Near(ahead + bike.bikeSettings.lookCorrectionVector, 0.2f));
  EXPECT_FLOAT_EQ(animator.lookAtWeight(), 0.9f);
}

TEST_F(CharacterTest, AWorldShiftMovesTheRiderWithItsProbesAndCollider) {
  Ride();
  const float z = player().GetPositionZ();
  Events::WorldShiftBackBy.Call(20);
  // Read before any frame runs, so the collider must move with the event itself and not catch up
  // later.
  EXPECT_NEAR(player().characterCollider->GetPositionZ(), z - 20, 0.5f);
  harness.Step();
  // One frame later the rider is 20 back plus a single frame of riding. A probe left at its old
  // place would show up as a jump in this position.
  EXPECT_NEAR(player().GetPositionZ(), z - 20 + player().GetSpeed(), 0.01f);
}

}  // namespace
