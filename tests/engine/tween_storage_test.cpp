#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/properties.h"
#include "engine/tween/tween.h"
#include "tests/support/support.h"

namespace engine {
namespace {

class TweenStorageTest : public testing::Test {
 protected:
  Harness harness;
  Transform& body = GameObject::Create("body").transform();
};

// A frame in which no tween ends skips the sweep, so every way of ending must still get the storage back, and
// the captures with it.
TEST_F(TweenStorageTest, EveryWayOfEndingReleasesTheCaptures) {
  const struct {
    const char* how;
    void (*end)(Tween tween, GameObject& target);
  } cases[] = {
      {"killed", [](Tween tween, GameObject&) { tween.Kill(); }},
      {"completed by the kill", [](Tween tween, GameObject&) { tween.Kill(true); }},
      {"killed by id", [](Tween, GameObject&) { Tweens::KillById("doomed"); }},
      {"owner destroyed", [](Tween, GameObject& owner) { owner.Destroy(); }},
      {"owner back in its pool", [](Tween, GameObject& owner) { owner.ExpireTreeHandles(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    GameObject& target = GameObject::Create("target");
    const Handle<GameObject> handle = &target;
    const auto token = std::make_shared<int>();
    const Tween tween = Tweens::Sequence()
                            .Append(TweenMoveBy(target.transform(), {1, 0, 0}, Space::Local, 10))
                            .AppendCallback([token] {})
                            .OnKill([token] {})
                            .SetOwner(target)
                            .SetId("doomed");
    harness.Step(3);
    ASSERT_GT(token.use_count(), 1);
    c.end(tween, target);
    harness.Step(2);  // a destroy takes effect at the end of the frame
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(token.use_count(), 1);
    if (GameObject* left = handle.get()) left->Destroy();
    harness.Step();
  }
}

// Each step turns by the difference from the step before, which is kept; whole turns are dropped exactly.
TEST_F(TweenStorageTest, AnEndlessSpinStaysOnItsAngleThroughThousandsOfTurns) {
  const struct {
    Vector3 angles;  // a loop's turn
    float loop, frame;
    int frames;
    Vector3 expected;
  } cases[] = {
      {{0, 0, 90}, 1, 0.25f, 16005, {0, 0, 112.5f}},  // 4001 loops and a quarter
      {{0, 720, 0}, 1, 0.125f, 32010, {0, 180, 0}},
      {{-450, 0, 0}, 0.125f, 0.3125f, 1601, {-45, 0, 0}},  // two loops and a half a frame
      {{30, -60, 400}, 1, 0.25f, 16005, {157.5f, -315, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    body.SetLocalRotation({});
    const Tween spin = TweenRotateBy(body, c.angles, c.loop).SetLoops(Tween::kForever, LoopType::Incremental);
    for (int frame = 0; frame < c.frames; ++frame) harness.StepOnce(c.frame);
    const Quaternion expected = Quaternion::Euler(c.expected);
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
      EXPECT_THAT(body.localRotation() * axis, test::Near(expected * axis, 2e-3f));
    }
    spin.Kill();
  }
}

}  // namespace
}  // namespace engine
