/*
 * Covers the life of Tweener sequences: builders called in one frame join an open sequence, while
 * those given to Sequence in braces form a closed one with its own name, loops and callbacks. Note
 * records a text when its callback runs and Timer builds a named sequence of one second, so notes
 * tells which sequences ran to their end and in what order. Further tests cover stopping, pausing,
 * callbacks that stop more tweens, and memory use.
 */
#include "framework/entities/tweener.h"

#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "framework/core/events.h"
#include "framework/managers/tweens_manager.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace Velora::Entities {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A template is needed here: in plain code an invalid call inside requires is an error and not
// false.
template <class Entity>
constexpr bool kTakesUnbracedBuilders = requires(Entity entity) {
  entity.Sequence(Tween{}, Tween{});
};
static_assert(!kTakesUnbracedBuilders<Tweener>, "the builders would run in an unspecified order");

class TweenerTest : public testing::Test {
 protected:
  Tween::Callback Note(const char* text) {
    return [this, text] { notes.push_back(text); };
  }
  TweenSequence Timer(std::string_view name, const char* text) {
    return e.Sequence({e.Delay(1, Note(text)), e.Name(name)});
  }

  engine::Harness harness;
  engine::GameObject& object = engine::GameObject::Create("entity");
  Tweener& e = object.AddComponent<Tweener>();
  std::vector<std::string> notes;
};

TEST_F(TweenerTest, AnOpenSequenceChainsItsFrameAndRefusesLaterFrames) {
  EXPECT_FALSE(e.Sequence());
  e.Move(1, 2, 0, 0);
  // Chained behind the first Move: after 1.5 s x is done and y is half-way, at 2.
  e.Move(1, 2, 4, 0);
  harness.StepSeconds(0.5f);
  // By now the sequence takes no more: the delay's callback never runs, while the scale runs by
  // itself.
  e.Delay(0.1f, Note("lost"));
  e.Scale(1, 3);
  harness.StepSeconds(1);
  EXPECT_THAT(e.GetPosition(), test::Near({2, 2, 0}));
  EXPECT_EQ(e.GetScaleX(), 3);

  e.StopTweens();
  e.Finish(Note("lost after the stop"));
  EXPECT_THAT(e.GetTweens(), IsEmpty());
  // The stopped sequence still counts as open and swallows builders until this call closes it.
  EXPECT_TRUE(e.Sequence());
  EXPECT_FALSE(e.Sequence());
  e.Sequence({e.Finish(Note("new sequence"))});
  harness.StepSeconds(3);
  EXPECT_THAT(notes, ElementsAre("new sequence"));
}

TEST_F(TweenerTest, ClosedSequencesRunSideBySideWithTheirOwnModifiers) {
  e.Sequence({e.MoveBy(1, 1, 0, true), e.Loops(LoopType::Incremental)});
  e.Sequence({e.Scale(1, 2), e.Loops(2, LoopType::Yoyo), e.Complete(Note("replaced")),
              e.Complete(Note("complete")), e.Kill(Note("kill"))});
  e.Sequence({e.Delay(1, 1), e.Finish(Note("second")), e.Loops()});
  harness.Step(59);
  EXPECT_THAT(notes, IsEmpty());
  harness.Step(61);
  // At 2 s the older sequence reports first, with Complete before Kill; its second Complete has
  // replaced the first.
  EXPECT_THAT(notes, ElementsAre("second", "complete", "kill", "second"));
  EXPECT_NEAR(e.GetPositionX(), 2, 1e-4f);
  EXPECT_EQ(e.GetScaleX(), 1);
}

TEST_F(TweenerTest, OnlyClosedSequencesOfTheUILayerIgnoreTheTimeScale) {
  engine::Time::SetTimeScale(0);
  Timer("", "world");
  // A sequence keeps the rule of the layer it was made under, so the timer made before this line
  // stays halted.
  object.SetLayer(engine::Layers::kUI);
  Timer("", "closed");
  e.Delay(1, Note("open"));
  harness.StepSeconds(2);
  EXPECT_THAT(notes, ElementsAre("closed"));
}

TEST_F(TweenerTest, StopTweenEndsEveryMatchNewestFirst) {
  e.Sequence({e.Move(1, 5, 0, 0), e.Name("a"), e.Complete(Note("older"))});
  e.Sequence({e.Delay(1), e.Name("a"), e.Complete(Note("newer"))});
  const TweenSequence other = Timer("A", "other");
  e.StopTween("a", true);
  // The argument true completes what it stops, hence the callbacks and the final position; names
  // match by exact case, so A is spared.
  EXPECT_THAT(notes, ElementsAre("newer", "older"));
  EXPECT_EQ(e.GetPositionX(), 5);
  EXPECT_THAT(e.GetTweens(), ElementsAre(other));
}

TEST_F(TweenerTest, PressFeedbackOutlivesAPlainStopButNotDeactivation) {
  Timer(Tweener::kButtonAnimation, "deactivated");
  object.SetActive(false);
  object.SetActive(true);

  Timer(Tweener::kButtonAnimation, "spared");
  Timer("other", "stopped");
  // With these arguments the press feedback is spared, whereas the deactivation above ended it.
  e.StopTweens(false, false);
  e.StopTween("button.animation");
  harness.StepSeconds(1);
  EXPECT_THAT(notes, ElementsAre("spared"));
}

TEST_F(TweenerTest, GetTweenAndSpeedsFindOnlyPlayingSequences) {
  const TweenSequence playing = Timer("a", "fast");
  e.Sequence({e.Delay(0), e.Name("a")});
  e.PauseSequence(Timer("a", "paused"));
  harness.Step();
  EXPECT_EQ(e.GetTweens().size(), 3u);
  // Three sequences share the name; one has finished and one is paused, so just the playing one is
  // found.
  EXPECT_EQ(e.GetTween("a"), playing);

  e.SetTweenSpeed("a", 2);
  e.SetTweenSpeed("missing", 2);
  e.PauseTweens();
  EXPECT_FALSE(e.GetTween("a"));
  e.ResumeTweens();
  harness.StepSeconds(0.5f);
  EXPECT_THAT(notes, ElementsAre("fast"));
  // The paused timer has kept normal speed and has half a second left, which one step at 30 times
  // the speed covers.
  e.SetTweensSpeed(30);
  harness.Step();
  EXPECT_THAT(notes, ElementsAre("fast", "paused"));
}

TEST_F(TweenerTest, ACallbackMayDeactivateItsOwnerWhileKillCallbacksStopMore) {
  // Deactivation ends both sequences from inside a Finish callback, so the later Finish callbacks
  // stay silent, and the StopTweens in a Kill callback comes while that is under way.
  e.Sequence(
      {e.Finish([this] { object.SetActive(false); }), e.Finish(Note("too late")), e.Kill(Note("first"))});
  e.Sequence({e.Finish(Note("too late")), e.Kill([this] { e.StopTweens(); })});
  harness.Step(2);
  EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(TweenerTest, NothingCallsIntoADestroyedEntity) {
  int steps = 0;
  Timer(Tweener::kButtonAnimation, "forgotten");
  e.GetSequence();
  e.StopTweens();
  e.Value(1, 0, 1, [&steps](float) { ++steps; });  // refused, so out of the entity's reach
  object.Destroy();
  harness.StepSeconds(2);
  EXPECT_EQ(steps, 1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TweenerTest, ASteadyStreamOfSequencesAllocatesNothing) {
  const auto run = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      e.Sequence({e.Scale(0.05f, 2), e.Shake(0.05f, 1, 10, 90, true),
                  e.Delay(0.05f, [this, i] { e.SetScaleX(static_cast<float>(i)); })});
      // A name beyond the short-string buffer would cost an allocation with every copy into a
      // string.
      e.StopTween("a name too long for a short string");
      e.Sequence({e.Value(1, 0, 1, [this](float y) { e.SetScaleY(y); }),
                  e.Name("a name too long for a short string")});
      harness.Step();
    }
  };
  run(60);
  EXPECT_EQ(test::CountAllocations([&] { run(600); }), 0);
  // Finished sequences have to be dropped along the way, or 660 frames would leave far more than
  // 32.
  EXPECT_LE(e.GetTweens().size(), 32u);
}

TEST_F(TweenerTest, TheFirstSequencesOfAFreshEntityAllocateNothing) {
  e.Sequence({e.Scale(0.05f, 2)});
  harness.Step(10);  // the tween library's own first use
  Tweener& fresh = engine::GameObject::Create("fresh").AddComponent<Tweener>();
  EXPECT_EQ(test::CountAllocations([&fresh] {
              for (int i = 0; i < 4; ++i) fresh.Sequence({fresh.Scale(0.05f, 2)});
            }),
            0);
}

TEST_F(TweenerTest, ATimerRenewedAfterEachRunIsWarmFromItsSecondRun) {
  const auto renew = [this](int times) {
    for (int i = 0; i < times; ++i) {
      e.StopTween("timer");
      e.Sequence({e.Delay(0), e.Name("timer")});
      harness.Step();
    }
  };
  renew(2);
  EXPECT_EQ(test::CountAllocations([&] { renew(20); }), 0);
}

TEST_F(TweenerTest, TweensManagerHoldsTweensWhileOutOfFocusThenPlaysThemAll) {
  Managers::TweensManager::EnsureInit();
  Timer("", "running");
  e.PauseSequence(Timer("", "paused by its owner"));
  Events::ApplicationPaused.Call(false);
  harness.StepSeconds(2);
  EXPECT_THAT(notes, IsEmpty());
  // Resuming makes no exception for the timer its owner had paused.
  Events::ApplicationResumed.Call();
  harness.StepSeconds(1);
  EXPECT_THAT(notes, ElementsAre("running", "paused by its owner"));
}

}  // namespace
}  // namespace Velora::Entities
