/*
 * Steps a harness through time and checks where tweens put a body and which callbacks they run. A
 * tween made during a frame starts in the following one and reads its start value then; the Tween
 * that is returned is a handle that can outlast the tween itself. In the fixture, MoveX drives the
 * body, x() reads the result, and Note and Watched gather callback names in `notes`, so that
 * positions and the order of events are tested together.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/properties.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(EaseTest, CurvesHaveTheirKnownShapes) {
  // InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and OutCirc at 0.2 is sqrt(1 - 0.8^2) = 0.6. Back
  // and Elastic curves overshoot, so results below 0 or above 1 are expected.
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.2f, 0.75f},
      {Ease::OutCirc, 0.2f, 0.6f},
      {Ease::OutBack, 0.5f, 1.0877f},
      {Ease::InOutBack, 0.25f, -0.09968f},
      {Ease::OutElastic, 0.15f, 1.35355f},
      {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
      {Ease::OutBounce, 2.625f / 2.75f, 0.984375f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);

  // InOutBounce has to stay the last enumerator, or curves after it go unchecked. The ends must be
  // exact for a tween to land on its target; the small steps find gaps where two pieces of a curve
  // meet.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0), 0) << i;
    EXPECT_EQ(Evaluate(ease, 1), 1) << i;
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Evaluate(ease, static_cast<float>(step) / 1000.0f),
                  Evaluate(ease, static_cast<float>(step + 1) / 1000.0f), 0.05f)
          << i << " jumps";
    }
  }
}

class TweenTest : public testing::Test {
 protected:
  Tween MoveX(float to, float seconds) {
    return TweenTo<&Transform::localPosition, &Transform::SetLocalPosition>(body, Vector3{to, 0, 0}, seconds);
  }
  float x() const { return body.localPosition().x; }
  Tween::Callback Note(const char* text) {
    return [this, text] { notes.push_back(text); };
  }
  Tween Watched(Tween tween) { return tween.OnComplete(Note("complete")).OnKill(Note("kill")); }

  Harness harness;
  Transform& body = GameObject::Create("body").transform();
  std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsInTheFrameAfterItsCreationFromTheValueItFindsThen) {
  Tween tween;
  Loop::Post([&] { tween = MoveX(10, 1); });  // runs ahead of this frame's tween update
  harness.Step();
  EXPECT_EQ(x(), 0);
  EXPECT_TRUE(tween.IsPlaying());

  // The tween has not read its start value yet, so it runs from 4, and half way to 10 is 7.
  body.SetLocalPosition({4, 0, 0});
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(x(), 7, 1e-4f);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(x(), 10);
  EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, EntriesRunInOrderAndCarryLeftoverTime) {
  Watched(Tweens::Sequence()
              .Append(MoveX(1, 0.05f))
              .AppendCallback([this] { notes.push_back(x() == 1 ? "arrived" : "early"); })
              .AppendInterval(0.05f)
              .Append(MoveX(5, 0.2f).SetEase(Ease::InQuad))
              .AppendCallback(Note("last")));
  // One frame of 0.2 seconds covers the first move and the pause, 0.05 each, and leaves 0.1 for
  // the last move. That is half its time and, with InQuad, a quarter of its way: 1 + 4 * 0.25 = 2.
  harness.StepOnce(0.2f);
  EXPECT_NEAR(x(), 2, 1e-4f);
  harness.StepOnce(0.2f);
  EXPECT_THAT(notes, ElementsAre("arrived", "last", "complete", "kill"));
}

TEST_F(TweenTest, LoopTypes) {
  const struct {
    LoopType type;
    bool additive;
    std::vector<float> expected;  // every half second
  } cases[] = {
      {LoopType::Restart, false, {0, 2, 0, 0, 2, 0, 0, 2, 4}},
      {LoopType::Restart, true, {0, 2, 0, 0, 2, 0, 0, 2, 4}},
      {LoopType::Yoyo, false, {0, 2, 4, 2, 0, 0, 0, 2, 4}},
      {LoopType::Yoyo, true, {0, 2, 4, 2, 0, 0, 0, 2, 4}},
      {LoopType::Incremental, false, {0, 2, 4, 4, 6, 8, 8, 10, 12}},
      {LoopType::Incremental, true, {0, 2, 4, 4, 6, 8, 8, 10, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    body.SetLocalPosition({});
    notes.clear();
    const Tween move = c.additive ? TweenMoveBy(body, {4, 0, 0}, Space::Local, 1) : MoveX(4, 1);
    Watched(Tweens::Sequence().AppendCallback(Note("loop")).AppendInterval(0.5f).Append(move))
        .SetLoops(3, c.type);
    // Half a second of waiting and one of moving make three samples a loop. At the third, Restart
    // is already back at 0 and Incremental goes on from 4, while Yoyo turns round at 4 and moves
    // at once, as its wait now comes last.
    for (float expected : c.expected) {
      harness.StepSeconds(0.5f);
      EXPECT_NEAR(x(), expected, 1e-3f);
    }
    EXPECT_THAT(notes, ElementsAre("loop", "loop", "loop", "complete", "kill"));
  }
}

TEST_F(TweenTest, RestartReappliesTheStartValuesOfTheFirstLoop) {
  Tweens::Sequence().Append(MoveX(2, 1)).Append(MoveX(10, 1)).SetLoops(Tween::kForever);
  harness.StepSeconds(2.5f);
  // Half a second into the second loop, the first move runs from 0 to 2 again, not from the 10
  // where the body stood. A second later the other move is half way from 2 to 10.
  EXPECT_NEAR(x(), 1, 1e-3f);
  harness.StepSeconds(1);
  EXPECT_NEAR(x(), 6, 1e-3f);
}

TEST_F(TweenTest, DegenerateLengthsNeitherHangNorBreakTheSequence) {
  Tweens::Sequence().AppendCallback(Note("tick")).SetLoops(Tween::kForever);
  Tweens::Sequence().AppendInterval(1e-20f).SetLoops(Tween::kForever);
  Tweens::Sequence().AppendInterval(std::numeric_limits<float>::infinity()).AppendCallback(Note("never"));
  Tweens::Sequence().AppendInterval(-5).Append(MoveX(3, std::numeric_limits<float>::quiet_NaN()));
  harness.Step();
  Time::SetTimeScale(0);
  harness.Step(2);
  // An endless sequence of no length runs once a frame, even at time scale 0. With a length of
  // 1e-20, a frame holds far too many loops to run one by one. The negative and NaN lengths count
  // as none, so the move is done at once.
  EXPECT_THAT(notes, ElementsAre("tick", "tick", "tick"));
  EXPECT_EQ(x(), 3);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  const struct {
    bool complete;
    int loops;
    float x;
    std::vector<std::string> notes;
  } cases[] = {
      {false, 1, 1, {"kill"}},
      {true, 1, 8, {"complete", "kill"}},
      {true, 2, 0, {"complete", "kill"}},
      {true, Tween::kForever, 1, {"kill"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    body.SetLocalPosition({});
    notes.clear();
    const TweenSequence sequence = Tweens::Sequence().Append(MoveX(2, 1)).AppendCallback(Note("skipped"));
    Watched(sequence.Append(MoveX(8, 1))).SetLoops(c.loops, LoopType::Yoyo);
    harness.StepSeconds(0.5f);
    // Completing jumps to the end of the final loop, past the callback between: 8 after one loop,
    // 0 after a Yoyo's way back. An endless sequence has no such end, so it stays at 1 and is
    // merely killed. The second Kill finds the tween gone and adds no note.
    sequence.Kill(c.complete);
    sequence.Kill(true);
    harness.StepSeconds(2);
    EXPECT_NEAR(x(), c.x, 1e-4f);
    EXPECT_EQ(notes, c.notes);
  }
}

TEST_F(TweenTest, KillByIdTakesExactMatchesAndSparesWhatTheirCallbacksStart) {
  Tween successor;
  const Tween value = Watched(Tweens::Value(0, 1, 1, [](float) {})).SetId("timer");
  const Tween sequence =
      Tweens::Sequence().SetId("timer").OnKill([&] { successor = MoveX(1, 1).SetId("timer"); });
  const Tween other = MoveX(1, 1).SetId("Timer");
  const Tween unnamed = MoveX(1, 1);
  // The successor takes the same id during this call and has to survive it. Ids differ by case,
  // and the empty id below must not match tweens without one.
  Tweens::KillById("timer");
  Tweens::KillById("");
  EXPECT_FALSE(value.IsAlive() || sequence.IsAlive());
  EXPECT_TRUE(other.IsAlive() && unnamed.IsAlive() && successor.IsAlive());
  EXPECT_THAT(notes, ElementsAre("kill"));
}

TEST_F(TweenTest, AStaleHandleCannotReachTheTweenThatReusesItsStorage) {
  const Tween stale = MoveX(1, 0);
  harness.Step();
  const Tween fresh = MoveX(5, 1);
  stale.SetId("stale").Kill();
  // A handle whose tween is gone still converts to true, so it takes IsAlive to tell.
  EXPECT_TRUE(stale && !stale.IsAlive());
  EXPECT_TRUE(fresh.IsPlaying() && !fresh.HasId("stale"));
}

TEST_F(TweenTest, PauseAllHoldsWhatExistsAndPlayAllResumesOwnerPausesToo) {
  const Tween held = Tweens::Sequence().AppendCallback(Note("held"));
  held.Pause();
  Tweens::Sequence().AppendCallback(&Tweens::PauseAll);
  const Tween unscaled = MoveX(1, 1).SetUnscaledTime();
  // PauseAll runs inside this step and also stops the tween on unscaled time. "later" is made
  // afterwards, so it runs; PlayAll then resumes even `held`, which was paused by itself.
  harness.Step();
  Tweens::Sequence().AppendCallback(Note("later"));
  harness.Step(5);
  EXPECT_FALSE(unscaled.IsPlaying());
  EXPECT_EQ(x(), 0);

  Tweens::PlayAll();
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(x(), 0.5f, 1e-4f);
  EXPECT_THAT(notes, ElementsAre("later", "held"));
}

TEST_F(TweenTest, TimeScalesMultiplyAndTheUnscaledSwitchWorksAfterTheStart) {
  const Tween tween = Tweens::Sequence().Append(MoveX(10, 10)).SetTimeScale(4);
  Time::SetTimeScale(0.5f);
  // One second at 0.5 * 4 covers 2 of the 10. At time scale 0 nothing moves; on unscaled time the
  // tween's own 4 still counts, so the last second adds 4.
  harness.StepSeconds(1);
  Time::SetTimeScale(0);
  harness.StepSeconds(1);
  EXPECT_NEAR(x(), 2, 1e-4f);
  tween.SetUnscaledTime();
  harness.StepSeconds(1);
  EXPECT_NEAR(x(), 6, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayKillTheirSequenceBuildManyTweensAndThrow) {
  const TweenSequence sequence = Tweens::Sequence();
  sequence.AppendCallback([] { throw std::runtime_error("broken"); });
  sequence.AppendCallback([&] {
    sequence.Kill();
    // These are made while the sequence is being run, so its storage may have to grow in the
    // middle of a callback. They start in the next frame and add 1 each.
    for (int i = 0; i < 500; ++i) TweenMoveBy(body, {1, 0, 0}, Space::Local, 0);
  });
  Watched(sequence.AppendCallback(Note("after the kill")));
  harness.Step();
  EXPECT_EQ(x(), 0);
  harness.Step();
  EXPECT_EQ(x(), 500);
  EXPECT_THAT(notes, ElementsAre("kill"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("broken"));
}

TEST_F(TweenTest, ATargetThatGoesEndsItsTweensQuietly) {
  GameObject& doomed = GameObject::Create("doomed");
  const Tween destroyed = Watched(TweenScaleBy(doomed.transform(), {1, 1, 1}, 1));
  const Tween pooled = Watched(MoveX(60, 1));
  Tweens::Sequence().Append(MoveX(60, 1)).AppendInterval(1).AppendCallback(Note("goes on"));
  doomed.Destroy();
  harness.Step();
  body.gameObject().ExpireTreeHandles();
  body.SetLocalPosition({});
  // The sequence loses its move with the target but keeps its timing, so its callback still comes
  // after two seconds. The body staying at 0 shows that no tween writes to it any more.
  harness.StepSeconds(1.5f);
  EXPECT_FALSE(destroyed.IsAlive() || pooled.IsAlive());
  EXPECT_EQ(x(), 0);
  EXPECT_THAT(notes, IsEmpty());
  harness.StepSeconds(0.5f);
  EXPECT_THAT(notes, ElementsAre("goes on"));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthFadesAndEndsWhereItBegan) {
  const Vector3 rest{5, 6, 7};
  body.SetLocalPosition(rest);
  TweenShake(body, {.strength = {2, 2, 0}, .vibrato = 20}, 1);
  float widest[2] = {};
  for (int frame = 0; frame < 60; ++frame) {
    harness.Step();
    // Frames 0 to 29 count for the first half, 30 to 59 for the second. The whole distance is held
    // to 2; a limit of 2 on each axis would allow 2.83.
    widest[frame / 30] = std::max(widest[frame / 30], Distance(body.localPosition(), rest));
    ASSERT_EQ(body.localPosition().z, rest.z);
  }
  EXPECT_THAT(widest[0], testing::AllOf(testing::Gt(1.2f), testing::Le(2.001f)));
  EXPECT_LT(widest[1], 1.2f);
  EXPECT_THAT(body.localPosition(), test::Near(rest));
}

}  // namespace
}  // namespace engine
