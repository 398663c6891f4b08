// The rider tuning against the authored ramps.
#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/race/tutorial_manager.h"
#include "tests/game/race/rider_fixture.h"

namespace {

using namespace Velora::Application;

struct Ramp {
  const char* preset;
  float x;  // of the line to take
  // Full turns made when the finger stays down from the take-off until the landing or crash.
  int heldFlips;
};

constexpr Ramp kLow{"ramp.low", -1.5f, 1}, kMiddle{"ramp.middle", 0, 1}, kHigh{"ramp.high", 1.2f, 2};
// The twin ramp appears twice because its two sides differ: the right line gives one flip, the
// left one two.
constexpr Ramp kRamps[] = {kLow, kMiddle, kHigh, {"ramp.twin", 1.65f, 1}, {"ramp.twin", -1.65f, 2}};

class RampsTest : public test::RiderTest {
 protected:
  // On a road with this ramp in every chunk that may have one.
  void RideToward(const Ramp& ramp) {
    const auto preset =
        Velora::Records::LoadAsset<PresetInfo>(std::string("Presets/Contents/") + ramp.preset);
    preset->isNotSpawnedNearStartAndFinish = false;
    EditSettings([] { settings().generationContentStartEpsilon = 70; });
    Ride({preset});
    // Sets the steering target directly, so that the finger can stay where it is.
    player().targetX = ramp.x;
  }

  // Lets go so that the flip runs out after `flips` turns, and takes hold again on the ground.
  void Jump(int flips) {
    AwaitTakeOff();
    // The turn slows evenly to zero after the release, so it covers half of what full speed would.
    // With a power of 6 and a time of 0.5 that is 6 * 60 * 0.5 / 2 = 90 degrees: one flip is let
    // go at 270, and for none the bound is negative and the finger lifts at once.
    const float runOut = settings().playerFlipPower * 60 * player().flipInterpolationTimeFinish / 2;
    for (float turned = 0;
         turned < static_cast<float>(360 * flips) - runOut && !player().isFirstGroundTouching;)
      turned += StepFlip();
    harness.PointerUp();
    AwaitLandingOrCrash();
    harness.PointerDown(kTouchPoint);
  }
};

TEST_F(RampsTest, AHeldFingerFlipsOnceOrOffAHighRampTwice) {
  for (const Ramp& ramp : kRamps) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << ramp.preset << " at " << ramp.x);
      RideToward(ramp);
      AwaitTakeOff();
      AwaitLandingOrCrash();
      EXPECT_EQ(Count("PlayerFlipped"), ramp.heldFlips);
    });
  }
}

TEST_F(RampsTest, HoldingOnPastTheFlipCrashes) {
  RideToward(kMiddle);
  AwaitTakeOff();
  AwaitLandingOrCrash();
  EXPECT_EQ(player().GetState(), Rider::Crash);
}

// After the first, the ramps are met boosted and in a wheelie.
TEST_F(RampsTest, ReleasingInTimeLandsRampAfterRamp) {
  constexpr int kJumps = 12;
  for (const Ramp& ramp : kRamps) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << ramp.preset << " at " << ramp.x);
      RideToward(ramp);
      int flips = 0;
      for (int jump = 0; jump < kJumps; ++jump) {
        // Goes through each number of flips the ramp allows, including none: 1, 2, 0, 1 and so on
        // for two held flips, 1, 0, 1, 0 for one.
        const int wanted = (jump + 1) % (ramp.heldFlips + 1);
        Jump(wanted);
        flips += wanted;
        ASSERT_EQ(player().GetState(), Rider::Normal) << "jump " << jump;
      }
      EXPECT_EQ(Count("PlayerFlipped"), flips);
      EXPECT_EQ(Count("PlayerFallStarted"), kJumps);
      EXPECT_EQ(Count("PlayerLanded"), kJumps);
    });
  }
}

TEST_F(RampsTest, FollowingTheHintsWinsTheTutorialWithoutACrash) {
  // Stored before the race starts, since the level read from it decides whether the tutorial runs.
  Storage::SetInt(Managers::CounterManager::levelStorageKey, 0);
  StartRace();
  const auto waitUntilFrozen = [this] {
    ASSERT_TRUE(harness.StepUntil([] { return engine::Time::timeScale() == 0; }, kPatience));
    // Another second of frames shows that the game waits for the finger and does not go on by
    // itself.
    harness.StepSeconds(1);
  };
  Record(
      {"TutorialReleaseHintShowRequest", "TutorialFlipHintShowRequest", "PlayerCrashed", "PlayerFinished"});

  waitUntilFrozen();
  harness.PointerUp();
  // Lets time run again after the release; otherwise the next wait could end on the same freeze.
  harness.Step(5);
  waitUntilFrozen();
  harness.PointerDown(kTouchPoint);
  harness.StepUntil([this] { return Count("PlayerFinished") > 0; }, 3 * kPatience);

  EXPECT_EQ(TakeEvents(),
            (Names{"TutorialReleaseHintShowRequest", "TutorialFlipHintShowRequest", "PlayerFinished"}));
  EXPECT_GE(Count("PlayerFlipBoost"), 2);
}

}  // namespace
