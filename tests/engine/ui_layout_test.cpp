/*
 * Checks canvas layout by building small object trees and comparing rects, positions, screen
 * points and draw lists with worked numbers. The canvas is 1080 by 1920 units with its origin in
 * the middle, while screen points count from the bottom left corner. A rect's place follows from
 * its parent's rect, its anchor and its own offsets, so the tests change one of these and read the
 * outcome through another. Where the display size changes, a harness step comes before anything is
 * read.
 */
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/ui.h"

namespace engine {
namespace {

using testing::ElementsAre;
using UILayout = test::CanvasTest;

RectTransform& RectOf(GameObject& object) { return object.RequireComponent<RectTransform>(); }

TEST_F(UILayout, AnchoredAndLocalPositionAreOneValue) {
  GameObject& box = AddRect(canvas, "box", {.position = {0.1f, -20}, .anchor = anchor::kTopLeft});
  // Compared exactly, because the anchored value has to be kept as given. Working it out again
  // from -539.9 would lose the low bits of 0.1.
  EXPECT_EQ(RectOf(box).anchoredPosition(), (Vector2{0.1f, -20}));
  // The top left anchor is at (-540, 960), so x is -540 + 0.1 and y is 960 - 20.
  EXPECT_THAT(box.transform().localPosition(), test::Near({-539.9f, 940, 0}));

  box.transform().SetLocalPosition({0, 0, 3});
  EXPECT_EQ(RectOf(box).anchoredPosition3D(), (Vector3{540, -960, 3}));
  // A new size must not disturb a position that was set through the transform.
  RectOf(box).SetSizeDelta({10, 10});
  EXPECT_EQ(box.transform().localPosition(), (Vector3{0, 0, 3}));

  RectOf(box).SetAnchoredPosition3D({40, 0, 7});
  EXPECT_EQ(box.transform().localPosition(), (Vector3{-500, 960, 7}));
}

TEST_F(UILayout, OffsetsMoveOneEdgeOnly) {
  GameObject& panel = AddStretched(canvas, "panel", {.left = 10, .bottom = 20, .right = 30, .top = 40});
  GameObject& cap = AddRect(panel, "cap", {.anchor = anchor::kTop});
  // The edges were 10, 20, 30 and 40 units inside the canvas. Only the top one moves, to 900 below
  // the canvas top, which leaves 1080 - 10 - 30 = 1040 by 1920 - 20 - 900 = 1000.
  RectOf(panel).SetOffsetMax({-30, -900});

  EXPECT_EQ(RectOf(panel).offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(RectOf(panel).rect(), (Rect{-520, -500, 1040, 1000}));
  // The panel now spans x 10 to 1050 and y 20 to 1020, and the cap sits in the middle of its top
  // edge.
  EXPECT_EQ(Canvas::ScreenPosition(cap), (Vector2{530, 1020}));
}

TEST_F(UILayout, AnchorsFollowTheDisplayAtMatchedHeight) {
  GameObject& panel = AddStretched(canvas, "panel");
  GameObject& corner = AddBox(panel, "corner", {.anchor = anchor::kTopRight});
  // The corner of the panel is at (540, 960), so this amounts to an anchored position of (-100,
  // -100). That distance has to survive the resize.
  corner.transform().SetLocalPosition({440, 860, 0});
  // The panel is inactive while the display changes, so its layout has to be right once it is
  // active again.
  panel.SetActive(false);

  // Height decides the scale: 960 / 1920 = 0.5. The canvas stays 1920 units high and becomes 720 /
  // 0.5 = 1440 wide.
  Display::SetSize(720, 960);
  harness.Step();
  panel.SetActive(true);

  EXPECT_EQ(RectOf(panel).rect().width, 1440);
  // The box is at (720 - 100, 960 - 100) = (620, 860) from the centre, which is (360 + 310, 480 +
  // 430) in pixels.
  EXPECT_EQ(Canvas::ScreenPosition(corner), (Vector2{670, 910}));
  // The box is 100 units wide, so 25 pixels on each side of 670. The right edge falls at 695,
  // between the two probes.
  EXPECT_NE(Canvas::Raycast({694, 910}), nullptr);
  EXPECT_EQ(Canvas::Raycast({696, 910}), nullptr);
}

TEST_F(UILayout, ReparentingKeepsTheAnchoredOrTheWorldPosition) {
  GameObject& panel = AddRect(canvas, "panel", {.position = {100, 0}, .size = {400, 200}});
  GameObject& loose = GameObject::Create("loose");
  StretchRect(loose);
  GameObject& edge = AddRect(loose, "edge", {.position = {5, 0}, .anchor = anchor::kLeft});

  // With false the child keeps its anchors and offsets, so the stretched rect takes on the size of
  // its new parent.
  loose.transform().SetParent(&panel.transform(), false);
  EXPECT_EQ(RectOf(loose).rect(), RectOf(panel).rect());
  // The left edge of the panel is at 100 - 200 = -100, plus the offset of 5.
  EXPECT_THAT(edge.transform().position(), test::Near({-95, 0, 0}));

  // With true the world position is kept and the anchored one is worked out anew: -95 - (-540) =
  // 445.
  edge.transform().SetParent(&canvas.transform(), true);
  EXPECT_THAT(edge.transform().position(), test::Near({-95, 0, 0}));
  EXPECT_EQ(RectOf(edge).anchoredPosition(), (Vector2{445, 0}));
}

TEST_F(UILayout, NativeSizeIsThatOfTheShownSprite) {
  Image& image = AddStretched(canvas, "icon").AddComponent<Image>();
  image.sprite = std::make_shared<Sprite>(std::make_shared<Texture>(8, 8));
  image.overrideSprite = std::make_shared<Sprite>(std::make_shared<Texture>(32, 16));
  // The rect was stretched over the canvas, so the sprite's size must replace the stretched size
  // instead of being added to it. The override's 32 by 16 wins over the 8 by 8 beneath.
  image.SetNativeSize();
  EXPECT_EQ(RectOf(image.gameObject()).rect(), (Rect{-16, -8, 32, 16}));
}

TEST_F(UILayout, VisibleGraphicsComeBackToFrontWithQuadAndColour) {
  GameObject& back = AddBox(canvas, "back");
  back.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& inner = AddBox(back, "inner", {.position = {100, 0}, .size = {20, 10}});
  inner.AddComponent<CanvasGroup>().alpha = 0.5f;
  inner.transform().SetLocalScale({2, 2, 2});
  inner.RequireComponent<Image>().color = {1, 0.5f, 0, 1};
  // A duration of 0 means the tint is fully applied by the time the graphics are collected.
  inner.RequireComponent<Image>().CrossFadeColor({0.5f, 0.5f, 1, 0.5f}, 0, true);
  AddBox(canvas, "inactive").SetActive(false);
  AddBox(canvas, "disabled").RequireComponent<Image>().SetEnabled(false);
  AddBox(canvas, "clear").RequireComponent<Image>().color.a = 0;
  AddBox(canvas, "front");
  Display::SetSize(540, 960);
  harness.Step();

  std::vector<VisibleGraphic> visible;
  Canvas::CollectVisible(visible);
  // The first call has already grown the vector, so the second must manage with its capacity. It
  // also has to replace the old entries, or each name would turn up twice below.
  EXPECT_EQ(test::CountAllocations([&] { Canvas::CollectVisible(visible); }), 0);

  for (const VisibleGraphic& item : visible) Note(item.graphic->gameObject().name());
  ASSERT_EQ(TakeTrace(), "back inner front");
  // Colour times tint gives {0.5, 0.25, 0, 0.5}. Both groups then scale the alpha alone: 0.5 * 0.5
  // * 0.5 = 0.125.
  EXPECT_EQ(visible[1].color, (Rgba{0.5f, 0.25f, 0, 0.125f}));
  // The scale is 0.5, so the centre is at (270 + 50, 480). The size is 20 by 10, doubled by the
  // local scale and halved again by the display. Corners run from the bottom left up and round to
  // the bottom right.
  EXPECT_THAT(visible[1].quad,
              ElementsAre(Vector2{310, 475}, Vector2{310, 485}, Vector2{330, 485}, Vector2{330, 475}));
}

TEST_F(UILayout, PreviewsEachRenderIntoTheirOwnTextureHeadless) {
  Camera& camera = GameObject::Create("preview camera").AddComponent<Camera>();
  // Disabled, so that the harness step below adds no render and the counts come from the explicit
  // calls alone.
  camera.SetEnabled(false);
  std::vector<RawImage*> previews;
  for (int i = 0; i < 3; ++i) {
    auto& preview = AddRect(canvas, "preview", {.position = {200.0f * static_cast<float>(i), 0}})
                        .AddComponent<RawImage>();
    preview.texture = std::make_shared<RenderTexture>(512, 512);
    previews.push_back(&preview);
  }
  const Rgba backgrounds[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < previews.size(); ++i) {
      camera.targetTexture = std::static_pointer_cast<RenderTexture>(previews[i]->texture);
      camera.backgroundColor = backgrounds[i];
      // The second pass points the camera at each texture but renders just the middle one.
      // Assigning a target or a background must leave a finished image as it is.
      if (pass == 0 || i == 1) camera.Render();
    }
  }
  camera.targetTexture = nullptr;
  harness.Step();

  const int renders[] = {1, 2, 1};
  for (size_t i = 0; i < previews.size(); ++i) {
    const auto& texture = static_cast<const RenderTexture&>(*previews[i]->texture);
    EXPECT_EQ(texture.renderCount(), renders[i]) << i;
    // The far corner is read, so the clear has to reach the whole texture. Each background
    // differs, which would expose a texture shared between previews.
    EXPECT_EQ(texture.ReadPixels()->GetPixel(511, 511), backgrounds[i]) << i;
    EXPECT_TRUE(texture.pixels().empty()) << "its image lives in the back-end";
  }
  std::vector<VisibleGraphic> visible;
  Canvas::CollectVisible(visible);
  ASSERT_EQ(visible.size(), 3);
  EXPECT_EQ(visible[2].graphic, previews[2]);
}

TEST_F(UILayout, CrossFadeRunsOnItsOwnClockAndIsReplacedByTheNext) {
  Image& unscaled = AddBox(canvas, "unscaled").RequireComponent<Image>();
  Image& scaled = AddBox(canvas, "scaled").RequireComponent<Image>();
  // With time stopped, only the fade that was told to ignore the time scale may advance.
  Time::SetTimeScale(0);
  unscaled.CrossFadeColor(Rgba::Clear(), 1, true);
  scaled.CrossFadeColor(Rgba::Clear(), 1, false);

  harness.StepSeconds(0.25f);
  // A quarter of the way from alpha 1 to 0. The fade acts on the tint and leaves the colour itself
  // white.
  EXPECT_NEAR(unscaled.tint().a, 0.75f, 1e-3f);
  EXPECT_EQ(unscaled.color, Rgba::White());
  EXPECT_EQ(scaled.tint(), Rgba::White());

  // Destroyed in mid-fade, so the steps that follow must cope with a fade whose target is gone.
  scaled.gameObject().Destroy();
  // The first fade still has 0.75 s to run. If it were not dropped, it would end on clear within
  // the next second and overwrite the red.
  unscaled.CrossFadeColor({1, 0, 0, 1}, 0.1f, true);
  harness.StepSeconds(1);
  EXPECT_EQ(unscaled.tint(), (Rgba{1, 0, 0, 1}));
}

}  // namespace
}  // namespace engine
