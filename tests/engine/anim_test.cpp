/*
 * Drives the animator, the skeletal animation player and the skeleton data parser, and checks the
 * states, poses and event times that come out. The fixtures build one object with its component; a
 * test changes it, steps the harness frame by frame and reads the result back. Skeleton text
 * reaches the parser directly or by way of a Resources path, becomes clips with events and keys,
 * and plays on numbered tracks whose listeners write to a timeline. The expected frame numbers
 * rest on 60 steps to a second, so a clip of 0.5 seconds ends on frame 30.
 */
#include "engine/anim/animator.h"
#include "engine/anim/skeletal.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using testing::ElementsAre;

class AnimatorTest : public testing::Test {
 protected:
  // Stores the frame number in the frame callback and hands it over in the IK pass, so the goal's
  // x shows which frame callback the last IK pass came after.
  struct Hands : Component {
    void OnFrame() override { target = static_cast<float>(Time::frameCount()); }
    void OnAnimatorIK() override {
      gameObject().RequireComponent<Animator>().SetIKPosition(IKGoal::RightHand, {target, 0, 0});
    }

    float target = 0;
  };

  // A transition pairs a parameter with the state it leads to: setting isBuying moves the animator
  // from Idle to Buy.
  AnimatorTest() {
    controller->defaultState = "Idle";
    controller->transitions = {{"isBuying", "Buy"}, {"UserClickRegistered", "Open"}};
    animator.SetController(controller);
    object.AddComponent<Hands>();
  }

  // Members are built in this order, so the harness exists before the first object is created and
  // is destroyed after the other members.
  Harness harness;
  GameObject& object = GameObject::Create("rig");
  Animator& animator = object.AddComponent<Animator>();
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
};

TEST_F(AnimatorTest, ATriggerIsUsedUpAndABoolHoldsItsState) {
  animator.SetTrigger("isBuying");
  harness.Step();
  EXPECT_EQ(animator.state(), "Buy");
  EXPECT_FALSE(animator.GetBool("isBuying"));

  // A second at half speed moves the state's own time by 0.5.
  animator.SetBool("UserClickRegistered", true);
  animator.speed = 0.5f;
  harness.StepSeconds(1);
  EXPECT_EQ(animator.state(), "Open");
  EXPECT_NEAR(animator.stateTime(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, DeactivationAndANewControllerRewindButDisablingDoesNot) {
  // 16777217 is 2^24 + 1, the first whole number a float cannot hold: kept as a float, the count
  // would read back as 16777216.
  const struct {
    std::function<void()> change;
    const char* state;
    int count;
  } steps[] = {
      {[&] { animator.SetController(controller); }, "Ride", 16777217},
      {[&] { animator.SetEnabled(false); }, "Ride", 16777217},
      {[&] { object.SetActive(false); }, "Idle", 0},
      {[&] { animator.SetController(nullptr); }, "", 0},
  };
  for (const auto& step : steps) {
    // Undoes the row that disables the animator. The object itself stays inactive from the third
    // row on, so the last row runs on an inactive object.
    animator.SetEnabled(true);
    animator.Play("Ride");
    animator.SetInteger("count", 16777217);
    step.change();
    EXPECT_EQ(animator.state(), step.state);
    EXPECT_EQ(animator.GetInteger("count"), step.count);
  }
}

TEST_F(AnimatorTest, TheIKPassFollowsTheFrameCallbacksWhileEnabledAndAllocatesNothing) {
  // Two frames of warm-up, so the counted one is frame 3 and leaves 3 in the goal. Were the IK
  // pass to run before the frame callbacks, it would leave 2.
  harness.Step(2);
  EXPECT_EQ(test::CountAllocations([&] {
              animator.SetFloat("speed.normal", 0.25f);
              animator.SetBool("onTrampoline", true);
              harness.Step();
            }),
            0);
  // In frame 4 Hands still stores its new number, but a disabled animator runs no IK pass, so the
  // goal keeps 3.
  animator.SetEnabled(false);
  harness.Step();
  EXPECT_EQ(animator.goal(IKGoal::RightHand).position.x, 3);
  EXPECT_EQ(animator.GetFloat("speed.normal"), 0.25f);
}

class SkeletalTest : public testing::Test {
 protected:
  // Static because the member initialisers below call it. The events of In are listed out of time
  // order on purpose: start must still fire before land.
  static std::shared_ptr<SkeletonData> Data() {
    Resources::RegisterText("Skeletons/hint", R"(
animations:
  - {name: In, duration: 0.5, events: [{name: land, time: 0.5}, {name: start, time: 0}]}
  - {name: Idle, duration: 0.2, events: [{name: tick, time: 0.1}]}
)");
    return SkeletonData::Load("Skeletons/hint");
  }

  void Listen() {
    state.event.Attach(object, [this](const TrackEntry&, const SkeletalEvent& event) { Note(event.name); });
    state.complete.Attach(object, [this](const TrackEntry& entry) { Note(entry.animation->name); });
  }
  // Writes the frame number and the name, as in "30 land", so one list shows both when things
  // fired and in which order.
  void Note(const std::string& what) { timeline.push_back(std::to_string(Time::frameCount()) + " " + what); }

  Harness harness;
  GameObject& object = GameObject::Create("hint");
  SkeletonGraphic& graphic = object.AddComponent<SkeletonGraphic>(Data());
  AnimationState& state = *graphic.animationState();
  std::vector<std::string> timeline;
};

TEST_F(SkeletalTest, FiresEventsAndCompletionsAtTheAuthoredTimes) {
  Listen();
  // In lasts 30 frames. Its event at 0.5 sits right on the end and fires before the completion;
  // Idle then starts at frame 30 and ticks 6 frames later, at 36, and completes at 42.
  state.SetAnimation(0, "In", false);
  state.AddAnimation(0, "Idle", true);
  harness.Step(55);
  EXPECT_THAT(timeline,
              ElementsAre("1 start", "30 land", "30 In", "36 tick", "42 Idle", "48 tick", "54 Idle"));
}

TEST_F(SkeletalTest, ALongFrameSkipsNothingAndAQueueWaitsForThePassToEnd) {
  Listen();
  state.SetAnimation(0, "Idle", true);
  // 0.32 seconds cover one pass of 0.2 and 0.12 of the next: a tick at 0.1, the end at 0.2 and a
  // second tick at 0.3, all within frame 1.
  harness.StepOnce(0.32f);
  state.AddAnimation(0, "In", false);
  // The two short frames bring the time to 0.42. The pass ends at 0.4, so the queued In starts
  // there and already stands at 0.02.
  harness.StepOnce(0.05f);
  harness.StepOnce(0.05f);
  EXPECT_THAT(timeline, ElementsAre("1 tick", "1 Idle", "1 tick", "3 Idle", "3 start"));
  EXPECT_NEAR(state.GetCurrent(0)->time, 0.02f, 1e-4f);
}

TEST_F(SkeletalTest, FollowsTheTimeScalesAndRestsWhileInactive) {
  Listen();
  state.SetAnimation(0, "Idle", false);
  object.SetActive(false);
  harness.Step(10);
  object.SetActive(true);
  Time::SetTimeScale(0.5f);
  graphic.timeScale = 0.5f;
  // The three scales multiply: 0.5 * 0.5 * 2 = 0.5. After the 10 inactive frames, the tick at 0.1
  // takes 0.2 seconds, or 12 frames, and comes on frame 22.
  state.GetCurrent(0)->timeScale = 2;
  harness.Step(100);
  EXPECT_THAT(timeline, ElementsAre("22 tick", "34 Idle"));
}

TEST_F(SkeletalTest, AStartingLoopPlaysWithoutAllocating) {
  // Created dormant so that the starting animation and its loop flag are set before Wake. The
  // fixture's own graphic has already registered the skeleton text.
  GameObject& other = GameObject::CreateDormant("other");
  auto& looping = other.AddComponent<SkeletonGraphic>(SkeletonData::Load("Skeletons/hint"));
  looping.startingAnimation = "Idle";
  looping.startingLoop = true;
  other.Wake();
  int passes = 0;
  looping.animationState()->complete.Attach(other, [&](const TrackEntry&) { ++passes; });
  // The first second is the warm-up and the next one is counted. Together they hold 2 / 0.2 = 10
  // passes.
  harness.StepSeconds(1);
  EXPECT_EQ(test::CountAllocations([&] { harness.StepSeconds(1); }), 0);
  EXPECT_EQ(passes, 10);
}

TEST_F(SkeletalTest, UnknownNamesFailAndKeepWhatPlays) {
  state.SetAnimation(0, "In", false);
  // The throw has to come before the track is touched, which the last line confirms.
  EXPECT_THAT([&] { state.SetAnimation(0, "Out", false); }, test::ThrowsText("hint has no animation Out"));
  EXPECT_THAT([&] { graphic.skeleton()->SetSkin("gold"); }, test::ThrowsText("hint has no skin gold"));
  EXPECT_THROW(state.AddAnimation(-1, "In", false), std::invalid_argument);
  EXPECT_EQ(state.GetCurrent(0)->animation->name, "In");
}

TEST(SkeletonData, ReadsTheShapeAndItsKeys) {
  Resources::Register("Sprites/star", [] { return std::make_shared<Sprite>(); });
  // The keys are out of time order and each names only some channels. A single number for scale
  // applies to both axes.
  const auto data = SkeletonData::Parse(R"(
shape: {sprite: Sprites/star, size: [120, 60], color: [1, 0.5, 0]}
animations:
  - name: Pulse
    duration: 1
    keys:
      - {time: 1, scale: 1, alpha: 0}
      - {time: 0, scale: [2, 0.5], offset: [0, 10], alpha: 1}
      - {time: 0.5, rotation: 90, scale: 3}
  - {name: Still, duration: 1}
)",
                                        "star.yaml");
  EXPECT_EQ(data->shape.kind, SkeletalShape::Kind::Sprite);
  EXPECT_EQ(data->shape.sprite, Resources::Load<Sprite>("Sprites/star"));
  EXPECT_EQ(data->shape.size, (Vector2{120, 60}));
  EXPECT_EQ(data->shape.color, (Rgba{1, 0.5f, 0, 1}));

  const SkeletalClip& pulse = data->RequireAnimation("Pulse");
  // A channel runs between the keys that name it. At 0.25 the scale is halfway from (2, 0.5) to
  // (3, 3), while alpha, missing from the middle key, is a quarter of the way from 1 to 0.
  // Rotation has one key and holds 90 throughout.
  const struct {
    float time;
    SkeletalPose pose;
  } cases[] = {
      {0, {{0, 10}, {2, 0.5f}, 90, 1}},
      {0.25f, {{0, 10}, {2.5f, 1.75f}, 90, 0.75f}},
      {0.75f, {{0, 10}, {2, 2}, 90, 0.25f}},
      {1, {{0, 10}, {1, 1}, 90, 0}},
  };
  for (const auto& [time, pose] : cases) EXPECT_EQ(pulse.Sample(time), pose) << time;
  EXPECT_EQ(data->RequireAnimation("Still").Sample(0.5f), SkeletalPose{}) << "no keys: the setup pose";

  const auto plain = SkeletonData::Parse("animations: [{name: A, duration: 1}]", "plain.yaml");
  EXPECT_EQ(plain->shape.kind, SkeletalShape::Kind::None);
  EXPECT_EQ(SkeletonData::Parse("shape: {primitive: ellipse}\nanimations: []", "dot.yaml")->shape.kind,
            SkeletalShape::Kind::Ellipse);
}

TEST_F(SkeletalTest, TheGraphicTakesThePoseOfItsLastTrack) {
  Resources::RegisterText("Skeletons/bounce", R"(
shape: {primitive: rectangle}
animations:
  - {name: Up, duration: 1, keys: [{time: 0, offset: [0, 0]}, {time: 1, offset: [0, 100]}]}
  - {name: Spin, duration: 1, keys: [{time: 0, rotation: 0}, {time: 1, rotation: 360}]}
)");
  GameObject& other = GameObject::CreateDormant("bouncer");
  auto& bouncer = other.AddComponent<SkeletonGraphic>(SkeletonData::Load("Skeletons/bounce"));
  bouncer.startingAnimation = "Up";
  other.Wake();
  EXPECT_EQ(bouncer.pose(), SkeletalPose{}) << "not posed before the first frame";

  // A frame moves Up by 100 / 60, about 1.7, so a tolerance of 1 catches a start that is one frame
  // off.
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(bouncer.pose().offset.y, 50, 1);
  harness.StepSeconds(1);
  EXPECT_EQ(bouncer.pose().offset.y, 100) << "a finished animation holds its last pose";

  // Track 1 replaces the pose of track 0 and does not add to it: the offset falls back from 100 to
  // zero. A quarter of a turn is 90 degrees.
  bouncer.animationState()->SetAnimation(1, "Spin", true);
  harness.StepSeconds(0.25f);
  EXPECT_NEAR(bouncer.pose().rotation, 90, 4);
  EXPECT_EQ(bouncer.pose().offset, Vector2{}) << "one track poses at a time";
  EXPECT_EQ(test::CountAllocations([&] { harness.StepSeconds(1); }), 0);
  EXPECT_EQ(graphic.pose(), SkeletalPose{}) << "data without keys";
}

TEST(SkeletonData, MalformedShapesAndKeysNameTheFault) {
  // Each row pairs a text with a part of the message it must cause. The `.nan` row is a number to
  // YAML and is refused all the same.
  const std::pair<const char*, const char*> cases[] = {
      {"shape: {sprite: Sprites/none}\nanimations: []", "no sprite at Sprites/none"},
      {"shape: {primitive: star}\nanimations: []", "primitive star is neither"},
      {"shape: {}\nanimations: []", "needs a `primitive`"},
      {"shape: {sprite: a, primitive: ellipse}\nanimations: []", "not both"},
      {"shape: {primitive: ellipse, size: 3}\nanimations: []", "`size` needs two numbers"},
      {"shape: {primitive: ellipse, color: [1, x, 1]}\nanimations: []", "`color` is not a number"},
      {"shape: [ellipse]\nanimations: []", "`shape` is not a map"},
      {"animations: [{name: A, duration: 1, keys: [{time: 2, alpha: 0}]}]", "a key lies outside animation A"},
      {"animations: [{name: A, duration: 1, keys: [{alpha: 0}]}]", "needs a `time`"},
      {"animations: [{name: A, duration: 1, keys: [{time: 0, scale: [1, 2, 3]}]}]", "`scale` needs two"},
      {"animations: [{name: A, duration: 1, keys: [{time: 0, rotation: .nan}]}]",
       "`rotation` is not a number"},
      {"animations: [{name: A, duration: 1, keys: 3}]", "`keys` is not a list"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { SkeletonData::Parse(row.first, "bad.yaml"); },
                testing::AllOf(test::ThrowsText("bad.yaml"), test::ThrowsText(row.second)))
        << row.first;
  }
}

TEST(SkeletonData, MalformedDataNamesTheFileAndTheFault) {
  // The first row is broken YAML. The second is valid YAML without a map, so it gets past the
  // reader and fails on the missing list.
  const std::pair<const char*, const char*> cases[] = {
      {"animations: [", "line"},
      {"just text", "no `animations`"},
      {"animations: 3", "`animations` is not a list"},
      {"animations: [{name: A}]", "line 1 needs a `duration`"},
      {"animations: [{name: A, duration: long}]", "line 1"},
      {"animations: [{name: A, duration: 0}]", "A needs a duration"},
      {"animations: [{name: A, duration: 1, events: [{name: e, time: 2}]}]", "e lies outside animation A"},
      {"animations: [{name: A, duration: 1}, {name: A, duration: 2}]", "A is listed twice"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { SkeletonData::Parse(row.first, "bad.yaml"); },
                testing::AllOf(test::ThrowsText("bad.yaml"), test::ThrowsText(row.second)));
  }
  // A missing skeleton throws, whereas AudioClip::Load gives null for a missing path.
  EXPECT_THAT([] { SkeletonData::Load("Skeletons/none"); }, test::ThrowsText("Skeletons/none"));
}

}  // namespace
}  // namespace engine
