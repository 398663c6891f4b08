/*
 * Checks the base the rest of the engine stands on: maths, random ranges, transforms, the frame
 * loop with its routines, handles, templates, resources and the log. Probe components and routines
 * write to one shared list of calls, and a test steps the loop and compares that list with the
 * expected order. Errors thrown inside callbacks are collected by the test support and taken out
 * separately. The resource tests work on real folders, a fixture and a temporary one.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;

// One list for probes and routines alike, so their order among each other can be checked too.
std::vector<std::string> calls;

// Leaves the list empty, so the next check sees just what happened since.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Probe : Component {
  void Note(const std::string& what) { calls.push_back(gameObject().name() + "." + what); }

  void OnAwake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  // Notes the call before running the hook, so a hook that throws still leaves its trace in the
  // list.
  void OnFrame() override {
    Note("frame");
    if (onFrame) onFrame();
  }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::function<void()> onFrame;
  // Set by a template to a probe on its own child, to show that a clone points at its own part and
  // not at the template's.
  Probe* wired = nullptr;
};

Routine NoteEveryFrame() {
  // Waits first, so starting the routine notes nothing until the loop resumes it.
  for (;;) {
    co_await NextFrame{};
    calls.push_back("routine");
  }
}

// Both parameters are taken by value because the routine outlives the call: a reference to a
// temporary string would dangle after the first wait. The throw at the end shows that a failing
// routine is reported.
Routine NoteAfter(Routine::Wait wait, std::string note) {
  co_await wait;
  calls.push_back(note);
  throw std::runtime_error(note + " failed");
}

TEST(Math, EulerAnglesFollowTheLeftHandedConvention) {
  EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Near({1, 0, 0}));
  EXPECT_THAT(Quaternion::Euler(-90, 0, 0) * Vector3::Forward(), Near({0, 1, 0}));
  // Turning z first takes right to up, and x then takes up to forward, (0, 0, 1). In the other
  // order the result would be (0, 1, 0).
  EXPECT_THAT(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Near({0, 0, 1})) << "z turns before x";
  EXPECT_THAT(Quaternion::LookRotation({1, 1, 0}).EulerAngles(), Near({315, 90, 0}));

  // Angles read back from 0 up to 360. A pitch of 120 comes back as 60 with the other two turned
  // by 180. At a pitch of 90 or -90, y and z turn about the same axis, so z reads 0 and y takes
  // both: 50 - 20 = 30, or 50 + 20 = 70.
  const std::pair<Vector3, Vector3> readBack[] = {
      {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
      {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},        {{-90, 50, 20}, {270, 70, 0}},
  };
  for (const auto& [written, read] : readBack)
    EXPECT_THAT(Quaternion::Euler(written).EulerAngles(), Near(read));
}

TEST(Math, ConversionsAreDefinedForEveryInput) {
  // Halves go to the even neighbour: 0.5 to 0, but 1.5 and 2.5 both to 2.
  EXPECT_THAT((std::vector{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}),
              ElementsAre(0, 2, 2, -2));
  // A plain cast of NaN or of a value beyond int is undefined in C++, so these need a fixed
  // answer.
  EXPECT_EQ(TruncateToInt(NAN), INT32_MIN);
  EXPECT_EQ(TruncateToInt(3e9), INT32_MIN);
}

TEST(Random, IntegerRangesExcludeTheirSecondBound) {
  Random::Seed(3);
  std::set<int> up, down;
  for (int i = 0; i < 100; ++i) {
    up.insert(Random::Range(-1, 2));
    // With the bounds reversed it is still the second one that is left out: 2 can come up, -1
    // cannot. Equal bounds give that bound.
    down.insert(Random::Range(2, -1));
  }
  EXPECT_THAT(up, ElementsAre(-1, 0, 1));
  EXPECT_THAT(down, ElementsAre(0, 1, 2));
  EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(Transform, WorldPoseFollowsAncestorsAndSurvivesReparenting) {
  GameObject& parent = GameObject::Create("parent");
  Transform& child = parent.AddChild("child", {0, 0, 10}).transform();
  // Reads the world position before the parent moves, so a stale stored value would show in the
  // next check.
  EXPECT_THAT(child.position(), Near({0, 0, 10}));

  parent.transform().SetLocalPosition({1, 2, 3});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  // (0, 0, 10) halves to (0, 0, 5), turns to (5, 0, 0) and moves by (1, 2, 3) to (6, 2, 3).
  EXPECT_THAT(child.position(), Near({6, 2, 3}));
  EXPECT_THAT(parent.transform().InverseTransformPoint({6, 2, 3}), Near({0, 0, 10}));

  // With true the world pose stays put and the local values are worked out anew: without a parent
  // they equal the world's.
  child.SetParent(nullptr, true);
  EXPECT_THAT(child.localPosition(), Near({6, 2, 3}));
  EXPECT_THAT(child.localEulerAngles(), Near({0, 90, 0}));
  EXPECT_THAT(child.localScale(), Near({0.5f, 0.5f, 0.5f}));

  child.SetParent(&parent.transform(), true);
  EXPECT_THAT(child.localPosition(), Near({0, 0, 10}));
  EXPECT_THAT(child.localScale(), Near({1, 1, 1}));
  // An object under its own child would close a cycle, and walking up the ancestors would never
  // end.
  EXPECT_THROW(parent.transform().SetParent(&child, false), std::invalid_argument);
}

TEST(Loop, RunsCallbacksInTheFixedOrder) {
  Harness harness;
  Loop::AddSystem(Stage::Tweens, [] { calls.push_back("tweens"); });
  Loop::AddSystem(Stage::Physics, [] { calls.push_back("physics"); });
  Probe& probe = GameObject::Create("a").AddComponent<Probe>();
  EXPECT_THAT(TakeCalls(), ElementsAre("a.awake", "a.enable"));

  StartRoutine(probe, NoteEveryFrame());
  // Posted work runs at the start of the next frame. The object b wakes there, but its first-frame
  // callback waits one frame more.
  Loop::Post([] { GameObject::Create("b").AddComponent<Probe>(); });
  const Handle<Probe> handle = &probe;
  // Destroying takes effect at the end of the frame: a still gets all its callbacks in this step,
  // and the handle expires after them. Its routine ends with it, as the second step shows.
  probe.gameObject().Destroy();
  harness.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("b.awake", "b.enable", "a.first", "physics", "a.frame", "routine",
                                       "tweens", "a.late", "a.disable", "a.destroy"));
  EXPECT_FALSE(handle);
  harness.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("b.first", "physics", "b.frame", "tweens", "b.late"));
}

TEST(Loop, ActivationCascadesAndAFailingCallbackStopsNoOther) {
  Harness harness;
  GameObject& root = GameObject::Create("root");
  Probe& first = GameObject::Create("first").AddComponent<Probe>();
  Probe& child = root.AddChild("child").AddComponent<Probe>();
  GameObject::Create("last").AddComponent<Probe>();
  StartRoutine(child, NoteEveryFrame());
  harness.Step();
  // Drops the start-up calls, which the first loop test covers.
  TakeCalls();

  // Switches root off in the middle of a frame. The child is disabled at once and misses its frame
  // and late callbacks, and the exception that follows keeps neither last nor the late stage from
  // running.
  first.onFrame = [&] {
    root.SetActive(false);
    throw std::runtime_error("broken");
  };
  harness.Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("first.frame", "child.disable", "last.frame", "first.late", "last.late"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("broken"));

  // Without this the hook would switch root off again. Once back on, the child runs after last,
  // gets no second first-frame call, and its routine does not resume.
  first.SetEnabled(false);
  root.SetActive(true);
  harness.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("first.disable", "child.enable", "last.frame", "child.frame",
                                       "last.late", "child.late"));
}

TEST(Loop, WallClockWaitsIgnoreTheTimeScale) {
  Harness harness;
  StartTask(NoteAfter(WaitSeconds(0.99f), "scaled"));
  StartTask(NoteAfter(WaitMilliseconds(1000), "wall"));
  Time::SetTimeScale(0.5f);
  // 1000 milliseconds of wall clock end on step 60. 0.99 seconds at half speed take 1.98, or 118.8
  // steps, so the scaled wait ends on step 119.
  harness.Step(59);
  EXPECT_THAT(calls, IsEmpty());
  harness.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("wall"));
  harness.Step(58);
  EXPECT_THAT(calls, IsEmpty());
  harness.Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("scaled"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("wall failed", "scaled failed"));
}

TEST(Loop, TogglingAndMovingObjectsAllocatesNothingOnceWarm) {
  struct Spinner : Component {
    void OnFrame() override { transform().Rotate({1, 0, 0}); }
  };
  Harness harness;
  GameObject& root = GameObject::Create("root");
  root.AddChild("child").AddComponent<Spinner>();
  const auto cycle = [&] {
    root.SetActive(false);
    root.SetActive(true);
    harness.Step();
  };
  EXPECT_GT(test::CountAllocations(cycle), 0) << "the counter must see the warm-up";
  // A second uncounted round, in case some buffer grows on the second use.
  cycle();
  EXPECT_EQ(test::CountAllocations(cycle), 0);
}

TEST(GameObject, RetaggingAPooledObjectAllocatesNothingOnceItsTagsAreKnown) {
  Harness harness;
  GameObject& first = GameObject::Create("first");
  GameObject& second = GameObject::Create("second");
  EXPECT_EQ(first.tag(), "Untagged");
  first.SetTag("TrampolineMiddle");  // longer than a string holds in place
  EXPECT_EQ(test::CountAllocations([&] {
              second.SetTag("TrampolineMiddle");
              first.SetTag("Untagged");
              first.SetTag("TrampolineMiddle");
            }),
            0);
  EXPECT_EQ(first.tag(), "TrampolineMiddle");
  EXPECT_EQ(second.tag(), "TrampolineMiddle");
  // By now second has carried the tag for longer, yet first is found: the search does not go by
  // who was tagged earliest.
  EXPECT_EQ(Scene::FindWithTag("TrampolineMiddle"), &first);
}

TEST(Handle, ReadsAsNullAfterExpiryAndNeverReachesASlotsNextObject) {
  Harness harness;
  GameObject& pooled = GameObject::Create("pooled");
  const Handle<Transform> child = &pooled.AddChild("child").transform();
  // Expires the handles into a tree that lives on, as when an object goes back to a pool. A handle
  // taken afterwards works.
  pooled.ExpireTreeHandles();
  EXPECT_FALSE(child);

  const Handle<GameObject> handle = &pooled;
  EXPECT_EQ(handle.get(), &pooled);
  pooled.Destroy();
  harness.Step();
  // Creates as many objects as were destroyed, so freed slots can be taken again. The old handle
  // must throw rather than reach one of them.
  GameObject::Create("next").AddChild("child");
  EXPECT_THROW(handle->name(), NullReferenceError);
}

TEST(Templates, ClonesAreWiredToThemselvesAndReferencesStayOutOfTheScene) {
  Templates::Register("Prefabs/B/Thing", [](GameObject& root) {
    root.AddComponent<Probe>().wired = &root.AddChild("part").AddComponent<Probe>();
  });
  Templates::Register("Prefabs/A", [](GameObject& root) { root.AddComponent<Probe>(); });
  Templates::Register("PrefabsOther/C", [](GameObject& root) { root.AddComponent<Probe>(); });

  // One reference for each template, though Thing holds two probes, and in order of path, not of
  // registration: A comes first and Thing second. PrefabsOther shares the first letters but is
  // another folder.
  const auto references = Templates::LoadAll<Probe>("Prefabs");
  ASSERT_EQ(references.size(), 2u);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(Scene::FindAll<Probe>(Inactive::Include), IsEmpty());

  Probe& clone = Templates::Instantiate(*references[1]);
  EXPECT_THAT(calls, ElementsAre("Thing(Clone).awake", "Thing(Clone).enable", "part.awake", "part.enable"));
  EXPECT_EQ(clone.wired->gameObject().parent(), &clone.gameObject());
  // The clone is an object in the scene and not a template, so it cannot be instantiated.
  EXPECT_THROW(Templates::Instantiate(clone), std::invalid_argument);
}

TEST(Resources, FindsFilesByPathInsideTheRootOnly) {
  Resources::SetRoot(test::FixturePath("resources"));
  EXPECT_THAT(Resources::List("Texts"), ElementsAre("Texts/a.note", "Texts/deep/b"));
  const auto text = Resources::Load<TextAsset>("Texts/a.note");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->name, "a.note");
  EXPECT_EQ(text->text, "first\n");
  EXPECT_FALSE(Resources::Load<TextAsset>("Texts/missing"));
  // A path that leaves the root is a caller's mistake and throws, while a path that is merely
  // missing gives null.
  for (const char* path : {"../boot_order", "Texts/../../boot_order", "/etc/passwd"}) {
    EXPECT_THROW(Resources::Load<TextAsset>(path), std::invalid_argument) << path;
  }
  EXPECT_THAT([] { Resources::SetRoot("/no/such/folder"); }, test::ThrowsText("/no/such/folder"));
}

// A folder or a broken link in a file's place is reported when it is loaded, as what it is, not passed over.
TEST(Resources, WhatTakesAFilesPlaceButCannotBeReadFailsToLoadByName) {
  const std::filesystem::path root = test::TempPath("resources");
  // A folder whose name ends like a file's. It is listed as a resource, while the plain folder
  // deep is searched for files.
  std::filesystem::create_directories(root / "Settings/a.yaml");
  std::filesystem::create_directories(root / "Settings/deep");
  std::ofstream(root / "Settings/deep/c.txt") << "read";
  // The target does not exist. Making such a link succeeds; reading through it fails.
  std::filesystem::create_symlink(root / "nowhere", root / "Settings/b.json");
  Resources::SetRoot(root);
  EXPECT_THAT(Resources::List("Settings"), ElementsAre("Settings/a", "Settings/b", "Settings/deep/c"));
  EXPECT_THAT([] { Resources::Load<TextAsset>("Settings/a"); },
              testing::ThrowsMessage<std::runtime_error>(
                  testing::StrEq("Settings/a.yaml is not a readable file: it is a folder")));
  EXPECT_THAT(
      [] { Resources::Load<TextAsset>("Settings/b"); },
      testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Settings/b.json is not a readable file")));
  EXPECT_TRUE(Resources::Load<TextAsset>("Settings/deep/c"));
}

TEST(Log, LeavesStandardOutputToTheProgram) {
  // Without a sink the log writes to standard error, where the capture picks it up. Errors get a
  // prefix and notes do not.
  Log::SetSink(nullptr);
  testing::internal::CaptureStderr();
  Log::Info("note");
  Log::Error("fault");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "note\nerror: fault\n");
}

}  // namespace
}  // namespace engine
