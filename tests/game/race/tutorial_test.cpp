/*
 * Plays the tutorial level and checks that hints stop time until the player makes the gesture they
 * ask for. The fixture saves level 0 before it starts the race, because the tutorial depends on
 * it, and then records the show and hide requests. Tests feed pointer input or raise game events
 * by hand and compare the step (0 drag, 1 release, 2 flip, 3 after a crash), the requests and the
 * time scale.
 */
#include "engine/core/time.h"
#include "game/race/tutorial_manager.h"
#include "tests/game/race/field_fixture.h"

namespace test {
namespace {

using engine::Time;
using Velora::Application::Managers::TutorialManager;

class TutorialTest : public FieldTest {
 protected:
  TutorialTest() {
    Storage::SetInt("values.level", 0);
    StartRace();
    Record({"TutorialDragHintShowRequest", "TutorialDragHintHideRequest", "TutorialReleaseHintShowRequest",
            "TutorialReleaseHintHideRequest", "TutorialFlipHintShowRequest", "TutorialFlipHintHideRequest"});
  }

  void Press() { harness.PointerDown(kTouchPoint); }
  // Lets the time scale settle.
  void Expect(int step, const std::string& hint, float timeScale) {
    SCOPED_TRACE(hint);
    harness.StepSeconds(0.6f);
    EXPECT_EQ(TutorialManager::tutorialStep(), step);
    // Exactly one request may have come since the last TakeEvents, so callers must drain whatever
    // else they caused.
    EXPECT_EQ(TakeEvents(), Names{"Tutorial" + hint + "Request"});
    EXPECT_FLOAT_EQ(Time::timeScale(), timeScale);
  }
  bool ReachStep(int step) {
    return harness.StepUntil([step] { return TutorialManager::tutorialStep() == step; }, 900);
  }
};

TEST_F(TutorialTest, EachHintFreezesTimeUntilThePlayerObeys) {
  EXPECT_TRUE(bots().empty());
  EXPECT_EQ(CharactersManager::GetPlayerPosition(), 1);

  harness.PointerUp();
  Expect(0, "DragHintShow", 0);
  const engine::Vector3 frozen = player().GetPosition();
  harness.StepSeconds(1);
  EXPECT_THAT(player().GetPosition(), Near(frozen));
  Press();
  Expect(0, "DragHintHide", 1);

  ASSERT_TRUE(ReachStep(1));
  Expect(1, "ReleaseHintShow", 0);
  harness.PointerUp();
  // Three frames only: the rider must still be in the air when the next press brings the hint
  // back.
  harness.Step(3);
  EXPECT_EQ(TakeEvents(), Names{"TutorialReleaseHintHideRequest"});
  Press();
  Expect(1, "ReleaseHintShow", 0);
  harness.PointerUp();
  harness.Step();
  // Drops the hide request of this release, so that the next Expect sees the flip hint alone.
  TakeEvents();

  ASSERT_TRUE(ReachStep(2));
  Expect(2, "FlipHintShow", 0);
  Press();
  // Two frames of holding are too short for the flip: the hint hides on the press and returns on
  // the release.
  harness.Step(2);
  harness.PointerUp();
  harness.Step();
  EXPECT_EQ(TakeEvents(), (Names{"TutorialFlipHintHideRequest", "TutorialFlipHintShowRequest"}));
  Press();
  ASSERT_TRUE(harness.StepUntil([] { return player().IsGrounded(); }, 300));
  harness.StepSeconds(0.6f);
  EXPECT_EQ(Time::timeScale(), 1);
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Complete; }, 900));
  EXPECT_EQ(Count("PlayerCrashed"), 0);
}

TEST_F(TutorialTest, TheFirstJumpGoesOnInSlowMotionUntilTheLanding) {
  player().SetEnabled(false);  // hangs in the air
  player().isGrounded = false;
  Events::PlayerFallStarted.Call();
  Expect(1, "ReleaseHintShow", 0);
  harness.PointerUp();
  // Letting go gives half speed, not full speed; the landing below restores 1 and asks for the
  // hint to hide once more.
  Expect(1, "ReleaseHintHide", 0.5f);
  Events::PlayerLanded.Call();
  Expect(1, "ReleaseHintHide", 1);
}

TEST_F(TutorialTest, ComingBackRestoresTheFreezeAndACrashEndsTheHints) {
  harness.PointerUp();
  Expect(0, "DragHintShow", 0);
  // Stands for a time scale that was changed while the application was away; the resume must bring
  // the hint's freeze back.
  Time::SetTimeScale(1);
  Events::ApplicationResumed.Call();
  EXPECT_EQ(Time::timeScale(), 0);

  player().SetState(RiderState::Crash);
  // A crash jumps from step 0 straight to 3, past the release and the flip.
  Expect(3, "FlipHintHide", 1);
  harness.Tap(kTouchPoint);
  EXPECT_EQ(TakeEvents(), Names{});

  Events::RequestReset();
  EXPECT_EQ(TutorialManager::tutorialStep(), 0);
}

TEST_F(TutorialTest, NoHintComesOnceItIsFinished) {
  Events::TutorialFinishRequest.Call();
  harness.PointerUp();
  harness.StepSeconds(0.5f);
  EXPECT_EQ(TakeEvents(), Names{});
  EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace test
