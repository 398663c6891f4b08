/*
 * Runs tween builders on real components and checks the values they leave, at the end of the tween
 * or, for many poses, half-way. Entity makes an object with the components a test names and then a
 * Tweener, and The fetches one of them back. Builders passed in braces to Sequence play one after
 * another, so their durations add up. Time moves on through the steps of the harness.
 */
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/tweener.h"
#include "tests/support/support.h"

namespace Velora::Entities {
namespace {

using engine::GameObject;
using test::Near;

constexpr Rgba kRed{1, 0, 0, 0.5f};

class TweenerBuildersTest : public testing::Test {
 protected:
  template <class... Components>
  Tweener& Entity() {
    GameObject& object = GameObject::Create("entity");
    (object.AddComponent<Components>(), ...);
    return object.AddComponent<Tweener>();
  }
  template <class Component>
  static Component& The(Tweener& entity) {
    return entity.gameObject().RequireComponent<Component>();
  }

  engine::Harness harness;
};

TEST_F(TweenerBuildersTest, PosesUnderATurnedParent) {
  const auto yaw = [](float angle) { return Quaternion::Euler(0, angle, 0); };
  // The rows are read after 1 s, which is half of a 2 s tween; Rotate(1, 30) has finished by then.
  const struct {
    std::function<void(Tweener&)> build;
    Vector3 position;  // all local, half-way through
    Quaternion rotation;
    Vector3 scale = Vector3::One();
  } cases[] = {
      {[](Tweener& e) {
         e.Move(2, {2, 4, 6});
       },
       {1, 2, 3}},
      {[](Tweener& e) {
         e.MoveBy(2, {2, 0, 0}, true);
       },
       {1, 0, 0}},
      {[](Tweener& e) { e.MoveBy(2, 2, 4, false); }, {0, 2, 1}},
      {[](Tweener& e) {
         // From 0 to 300 degrees the short way is -60, so half-way is -30.
         e.Rotate(2, {0, 300, 0}, true);
       },
       {},
       yaw(-30)},
      {[](Tweener& e) { e.Rotate(2, 0, 130, 0, false); }, {}, yaw(20)},
      {[&](Tweener& e) { e.Rotate(2, yaw(10)); }, {}, yaw(-40)},
      {[](Tweener& e) { e.Rotate(1, 30); }, {}, Quaternion::Euler(0, -90, 30)},
      {[](Tweener& e) {
         e.RotateBy(2, {400, 0, 0});
       },
       {},
       Quaternion::Euler(200, 0, 0)},
      {[](Tweener& e) {
         // 1 s holds three and a third rounds of 0.3 s, and 90 degrees a round makes 300.
         e.Sequence({e.RotateBy(0.3f, 90), e.Loops(LoopType::Incremental)});
       },
       {},
       Quaternion::Euler(0, 0, 300)},
      {[](Tweener& e) { e.Scale(2, 3, 5, 7); }, {}, {}, {2, 3, 4}},
      {[](Tweener& e) { e.Sequence({e.ScaleBy(2, 2)}), e.ScaleBy(2, 4, 0, 0); }, {}, {}, {4, 2, 2}},
      {[](Tweener& e) {
         // Half of 2.8 is 1.4, which the last argument, true, rounds to the whole number 1.
         e.RBMove({0, 2.8f, 0}, 2, true);
       },
       {0, 1, 0}},
      {[](Tweener& e) { e.RBMoveX(1, 0, false), e.RBMoveY(2, 0, false), e.RBMoveZ(6, 2, false); },
       {-3, 2, 1}},
      {[](Tweener& e) {
         // The body starts at a world yaw of 90 and 390 equals 30, so the short way is -60 and
         // half of it -30.
         e.RBRotate({0, 390, 0}, 2, RotateMode::Shortest);
       },
       {},
       yaw(-30)},
      {[](Tweener& e) {
         // Here the full difference counts: 390 less 90 is 300, and half of it 150.
         e.RBRotate({0, 390, 0}, 2, RotateMode::Beyond360);
       },
       {},
       yaw(150)},
  };
  GameObject& parent = GameObject::Create("parent");
  // Turning the parent separates local from world values. The world offset (1, 2, 0), half of
  // MoveBy(2, 2, 4, false), reads as (0, 2, 1) locally, and a world yaw of 130 is a local 40, or
  // 20 half-way.
  parent.transform().SetRotation(yaw(90));
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Tweener& e = parent.AddChild("entity").AddComponent<Tweener>();
    e.gameObject().AddComponent<engine::RigidBody>(engine::RigidBody::Kind::Kinematic);
    c.build(e);
    harness.StepSeconds(1);
    // Rotating a vector compares the turns themselves, as a quaternion and its negative are the
    // same rotation.
    const Vector3 probe{1, 2, 3};
    EXPECT_THAT(e.GetPosition(), Near(c.position));
    EXPECT_THAT(e.transform().localRotation() * probe, Near(c.rotation * probe));
    // ScaleBy adds and does not multiply: at half time its two sequences give 1 + 1 + 2 on x and 1
    // + 1 on y and z.
    EXPECT_THAT(e.GetScale(), Near(c.scale));
  }
}

TEST_F(TweenerBuildersTest, RectanglesMoveByTheirAnchorsAndResizeByTheirEdges) {
  GameObject& parent = GameObject::Create("parent");
  engine::PlaceRect(parent, {.size = {400, 400}});
  Tweener& e = engine::AddRect(parent, "entity", {.anchor = engine::anchor::kTop}).AddComponent<Tweener>();
  const auto& rect = The<engine::RectTransform>(e);

  e.Sequence({e.Move(0.1f, 10, -20, 3), e.Size(0.1f, 30, 40)});
  harness.StepSeconds(0.2f);
  EXPECT_EQ(rect.anchoredPosition3D(), (Vector3{10, -20, 3}));
  EXPECT_EQ(rect.sizeDelta(), (Vector2{30, 40}));

  // The two sequences run at the same time, so the tweens of offsetMax's x and y overlap and
  // neither may overwrite the other's axis.
  e.Sequence({e.OffsetMaxX(0.1f, 1), e.OffsetMinY(0.1f, -4)});
  e.Sequence({e.OffsetMaxY(0.1f, 2), e.OffsetMinX(0.1f, -3)});
  harness.StepSeconds(0.2f);
  EXPECT_LT((rect.offsetMax() - Vector2{1, 2}).Length(), 1e-3f);
  EXPECT_LT((rect.offsetMin() - Vector2{-3, -4}).Length(), 1e-3f);
}

TEST_F(TweenerBuildersTest, FadeAndColorTakeTheFirstSuitableComponentOnly) {
  using namespace engine;
  Tweener& grouped = Entity<Image, CanvasGroup>();
  Tweener& sprite = Entity<UIText, SpriteRenderer>();
  Tweener& label = Entity<RawImage, UIText>();
  Tweener& line = Entity<RawImage, LineRenderer>();
  Tweener& view = Entity<MeshRenderer, engine::Camera>();
  // What decides is the kind of component, not the order of adding: UIText loses to SpriteRenderer
  // but wins over RawImage. Color and Fade may also pick different targets, as with Image and
  // CanvasGroup.
  for (Tweener* e : {&grouped, &sprite, &label, &line, &view})
    e->Sequence({e->Color(0.1f, kRed), e->Fade(0.1f, 0.25f)});
  harness.StepSeconds(0.2f);

  const Rgba white = Rgba::White();
  EXPECT_EQ(The<Image>(grouped).color, kRed);
  EXPECT_EQ(The<CanvasGroup>(grouped).alpha, 0.25f);
  EXPECT_EQ(The<SpriteRenderer>(sprite).color, kRed.WithAlpha(0.25f));
  EXPECT_EQ(The<UIText>(sprite).color, white);
  EXPECT_EQ(The<UIText>(label).color, kRed.WithAlpha(0.25f));
  EXPECT_EQ(The<RawImage>(label).color, white);
  EXPECT_EQ(The<LineRenderer>(line).endColor, kRed);
  EXPECT_EQ(The<LineRenderer>(line).material()->mainColor(), white.WithAlpha(0.25f));
  EXPECT_EQ(The<engine::Camera>(view).backgroundColor, kRed);
  EXPECT_EQ(The<MeshRenderer>(view).material()->mainColor(), white.WithAlpha(0.25f));

  line.Fade(0.1f, 1, 0.75f);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(The<LineRenderer>(line).startColor, white.WithAlpha(0.75f));
}

TEST_F(TweenerBuildersTest, OnlySharedColorChangesTheMaterialAsset) {
  const auto asset = std::make_shared<engine::Material>();
  Tweener& e = Entity<engine::MeshRenderer>();
  auto& renderer = The<engine::MeshRenderer>(e);
  renderer.SetSharedMaterial(asset);
  e.Sequence({e.Color(0.1f, kRed), e.SharedColor(0.1f, Rgba::Clear())});
  e.Sequence({e.Color(*std::make_shared<engine::Material>(), 1, kRed)});  // gone before the tween starts
  harness.StepSeconds(0.1f);
  // Color has now finished on the renderer's own copy of the material, while the asset keeps its
  // green of about 1.
  EXPECT_NEAR(asset->mainColor().g, 1, 1e-4f);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(asset->mainColor(), Rgba::Clear());
  EXPECT_EQ(renderer.material()->mainColor(), kRed);
}

TEST_F(TweenerBuildersTest, AColourTweenDoesNotReachTheMaterialThatReplacesItsOwn) {
  Tweener& e = Entity<engine::MeshRenderer>();
  auto& renderer = The<engine::MeshRenderer>(e);
  e.Sequence({e.Color(1, Rgba::Clear())});
  harness.StepSeconds(0.5f);
  // The tween is half done; from here on it must leave the new material red.
  renderer.SetSharedMaterial(std::make_shared<engine::Material>(kRed));
  EXPECT_EQ(e.GetColor(), kRed);
  harness.StepSeconds(1);
  EXPECT_EQ(e.GetColor(), kRed);
}

TEST_F(TweenerBuildersTest, FadeMaterialsRunsOutsideTheSequence) {
  Tweener& e = Entity<engine::MeshRenderer>();
  Tweener& doomed = Entity<engine::MeshRenderer>();
  const Tween earlier = e.Scale(0, 2);
  // The fade joins no sequence, so the tween returned is still the earlier one, from Scale.
  EXPECT_EQ(e.FadeMaterials(1, 0, true), earlier);
  e.Sequence();
  e.Sequence({e.Delay(0.5f), e.FadeMaterials(The<engine::Renderer>(doomed), 1, 0, false)});
  doomed.gameObject().Destroy();
  harness.StepSeconds(0.6f);
  // Neither the stop nor a time scale of 0 holds the first fade up: it is outside the sequence,
  // and its last argument, true, makes it ignore the scale.
  e.StopTweens();
  engine::Time::SetTimeScale(0);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(e.GetFade(), 0);
}

TEST_F(TweenerBuildersTest, SingleValuesOfOtherComponents) {
  Tweener& e = Entity<engine::Camera, engine::Image, engine::AudioSource>();
  // Four tweens of 0.1 s in a row, so the last one ends at 0.4 s.
  e.Sequence({e.Field(0.1f, 30), e.Progress(0.1f, 0.25f), e.Pitch(0.1f, 2), e.Volume(0.1f, 0.5f)});
  harness.StepSeconds(0.4f);
  EXPECT_EQ(The<engine::Camera>(e).fieldOfView, 30);
  EXPECT_EQ(The<engine::Image>(e).fillAmount(), 0.25f);
  EXPECT_EQ(The<engine::AudioSource>(e).pitch(), 2);
  EXPECT_EQ(The<engine::AudioSource>(e).volume(), 0.5f);
}

TEST_F(TweenerBuildersTest, AMissingComponentGivesNullOrANullReferenceError) {
  Tweener& e = Entity();
  for (Tween tween : {e.Fade(1, 0), e.Fade(1, 0, 1), e.FadeMaterials(1, 0, false), e.Color(1, kRed),
                      e.Pitch(1, 0), e.Volume(1, 0)}) {
    // A null tween accepts SetEase and stays null, so callers can chain without a check.
    EXPECT_FALSE(tween.SetEase(Ease::InSine));
  }
  const std::function<void()> failing[] = {
      [&] { e.RBMove({}, 1, false); }, [&] { e.Field(1, 0); },      [&] { e.Progress(1, 0); },
      [&] { e.Size(1, 0, 0); },        [&] { e.OffsetMinX(1, 0); }, [&] { e.SharedColor(1, kRed); },
  };
  for (const auto& build : failing) EXPECT_THROW(build(), engine::NullReferenceError);
  // None of the failed builders has left a sequence open.
  EXPECT_FALSE(e.Sequence());
}

}  // namespace
}  // namespace Velora::Entities
