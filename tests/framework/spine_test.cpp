/*
 * Plays a small skeleton through the Spine entity and records what it reports. Event names and the
 * words from completion actions go into one list, heard, so their order can be checked against the
 * times in kSkeleton. Most tests start or queue animations, let time pass and compare that list.
 */
#include "framework/entities/spine.h"

#include "tests/support/support.h"

namespace Velora::Packages::Spine {
namespace {

using testing::ElementsAre;

// Idle lasts 1 s and raises Press at 0.25 s; In lasts 0.5 s and raises nothing. The times in the
// tests follow from these numbers.
constexpr const char* kSkeleton = R"(
skins: [gold]
animations:
  - {name: In, duration: 0.5}
  - {name: Idle, duration: 1, events: [{name: Press, time: 0.25}]}
)";

class SpineTest : public testing::Test {
 protected:
  SpineTest() {
    object.Wake();
    Events::SpineEvent += [this](const std::string& name) { heard.push_back(name); };
  }

  engine::Harness harness;
  // Created dormant so that both components are attached before the constructor body wakes it.
  // Members are built in the order they are declared, so this order matters.
  engine::GameObject& object = engine::GameObject::CreateDormant("spine");
  Entities::Spine& spine = object.AddComponent<Entities::Spine>();
  engine::SkeletonGraphic& graphic =
      object.AddComponent<engine::SkeletonGraphic>(engine::SkeletonData::Parse(kSkeleton, "test"));
  std::vector<std::string> heard;
};

TEST_F(SpineTest, RaisesEachSkeletalEventOnceAndOnlyAfterAStart) {
  spine.AddAnimation("Idle");
  harness.StepSeconds(1);
  EXPECT_THAT(heard, ElementsAre());
  spine.StartAnimation("Idle", true);
  // Starting twice must not double the events: in 2 s the loop passes Press at 0.25 s and 1.25 s,
  // which gives two.
  spine.StartAnimation("Idle", true);
  harness.StepSeconds(2);
  EXPECT_THAT(heard, ElementsAre("Press", "Press"));
}

TEST_F(SpineTest, TheLatestActionRunsAtEveryCompletionAndMayStartTheNextAnimation) {
  spine.StartAnimation("In", [this] { heard.push_back("replaced"); });
  // This action takes over at once, even for In, which is still playing. "done" comes at 0.5 s
  // when In ends, Press at 0.75 s and "done" again at 1.5 s when Idle ends.
  spine.AddAnimation("Idle", [this] { heard.push_back("done"); });
  harness.StepSeconds(3);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("done", "Press", "done"));

  spine.StartAnimation("In", [this, note = std::string("handed over to the loop")] {
    // Replaces the very action that is running. note is read after this call, so the closure has
    // to stay alive until it returns.
    spine.StartAnimation("Idle", true);
    heard.push_back(note);
  });
  // Idle starts at 0.5 s and completes its first round at 1.5 s. That round adds no second note,
  // as the new start carried no action.
  harness.StepSeconds(1.6f);
  EXPECT_THAT(heard, ElementsAre("handed over to the loop", "Press"));
}

TEST_F(SpineTest, AClosureWithoutCapturesIsAnActionNotTheLoopFlag) {
  static int completions = 0;
  // A lambda without captures can turn into a function pointer and from there into a bool. Taken
  // as the loop flag, it would never run and the count would stay 0.
  spine.StartAnimation("In", [] { ++completions; });
  harness.StepSeconds(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(SpineTest, PausingSkipsAnEmptyTrack) {
  spine.StartAnimation("Idle");
  spine.StartAnimation(1, "Idle", true);
  // Leaves track 1 without an animation, so pausing and resuming must step over it to reach track
  // 0.
  spine.StopAnimation(1);
  spine.PauseAnimations();
  harness.StepSeconds(1);
  EXPECT_THAT(heard, ElementsAre());
  spine.ResumeAnimations();
  harness.StepSeconds(2);
  EXPECT_THAT(heard, ElementsAre("Press"));
}

TEST_F(SpineTest, ASkinResetsTheSlotsAndAResetEverything) {
  const engine::Skeleton& skeleton = *graphic.skeleton();
  spine.StartAnimation("Idle", true);
  // One step applies the animation to both slots and bones, so the checks below can tell which of
  // them SetSkin clears.
  harness.Step();
  spine.SetSkin("gold");
  EXPECT_EQ(skeleton.skin(), "gold");
  EXPECT_EQ(skeleton.slots.animation, nullptr);
  EXPECT_NE(skeleton.bones.animation, nullptr);
  spine.Reset();
  // A further step shows that Reset also took the animation off its track; otherwise it would be
  // applied again.
  harness.Step();
  EXPECT_EQ(skeleton.bones.animation, nullptr);
}

TEST_F(SpineTest, DrivesAWorldSkeletonAndIgnoresOneWithoutData) {
  engine::GameObject& world = engine::GameObject::Create("world");
  world.AddComponent<engine::SkeletonAnimation>(engine::SkeletonData::Parse(kSkeleton, "test"));
  // A graphic without data sits on the same object. The entity must pass it over and drive the
  // world skeleton instead.
  world.AddComponent<engine::SkeletonGraphic>(nullptr);
  world.AddComponent<Entities::Spine>().StartAnimation("Idle");
  harness.StepSeconds(1);
  EXPECT_THAT(heard, ElementsAre("Press"));
}

}  // namespace
}  // namespace Velora::Packages::Spine
