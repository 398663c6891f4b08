/*
 * Checks how Base reads and writes colour, fade and transform values on an engine object that may
 * carry several visual components at once. Visuals builds such an object and keeps a reader per
 * component kind that looks at the component directly, so writes are not judged through Base's own
 * getters. ForEachWinner rebuilds the object with fewer and fewer kinds to prove an order of
 * precedence. The remaining tests cover missing visuals, anchored positions and interpolation.
 */
#include "framework/entities/base.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/support.h"

namespace {

using namespace engine;
using Velora::Entities::Base;

enum Kind { kSprite, kImage, kMesh, kText, kTextMesh, kCamera, kRawImage, kGroup, kKinds };

Base& MakeBase() { return GameObject::Create("object").AddComponent<Base>(); }

// An object with the given visual components, each in a colour of its own.
struct Visuals {
  explicit Visuals(const std::vector<Kind>& kinds) {
    for (int kind = 0; kind < kKinds; ++kind) {
      // Components are added in enum order whatever the order of the list, so a winner does not
      // owe its place to being listed, and added, first.
      if (std::count(kinds.begin(), kinds.end(), kind)) Add(static_cast<Kind>(kind));
    }
  }

  // Multiples of 1/16 are exact in a float, so EXPECT_EQ can compare them: kSprite gets 1/16,
  // kGroup 8/16 = 0.5.
  static Rgba StartColor(Kind kind) { return Rgba::White() * (static_cast<float>(kind + 1) / 16.0f); }

  template <class T>
  void AddColored(Kind kind, auto color) {
    // The reference binds to the component's own field, not to a copy, so the reader sees what
    // Base writes later.
    Rgba& value = base.gameObject().AddComponent<T>().*color = StartColor(kind);
    read[kind] = [&value] { return value; };
  }

  void Add(Kind kind) {
    GameObject& object = base.gameObject();
    if (kind == kSprite) AddColored<SpriteRenderer>(kind, &SpriteRenderer::color);
    if (kind == kImage) AddColored<Image>(kind, &Image::color);
    if (kind == kText) AddColored<UIText>(kind, &UIText::color);
    if (kind == kTextMesh) AddColored<TextMesh>(kind, &TextMesh::color);
    if (kind == kCamera) AddColored<Camera>(kind, &Camera::backgroundColor);
    if (kind == kRawImage) AddColored<RawImage>(kind, &RawImage::color);
    if (kind == kMesh) {
      auto& mesh = object.AddComponent<MeshRenderer>(nullptr, std::make_shared<Material>(StartColor(kind)));
      // The material is looked up on each read, because after SetColor the drawn material differs
      // from the shared one.
      read[kind] = [&mesh] { return mesh.drawnMaterial()->mainColor(); };
    }
    if (kind == kGroup) {
      float& alpha = object.AddComponent<CanvasGroup>().alpha = StartColor(kind).a;
      // A group has just an alpha here; wrapping the start colour round it lets groups be compared
      // like the other kinds.
      read[kind] = [&alpha] { return StartColor(kGroup).WithAlpha(alpha); };
    }
  }

  // Initialised before the constructor body runs, which is why Add can already use it.
  Base& base = MakeBase();
  std::function<Rgba()> read[kKinds];
};

// Checks that each kind wins over all those after it.
void ForEachWinner(std::vector<Kind> order, void (*check)(Visuals&, Kind winner)) {
  // Dropping the front makes the next kind the expected winner: six kinds give six rounds, the
  // last with one component alone.
  for (; !order.empty(); order.erase(order.begin())) {
    SCOPED_TRACE(order.front());
    Visuals visuals(order);
    check(visuals, order.front());
  }
}

TEST(Base, LookAccessorsUseTheFirstKindPresent) {
  ForEachWinner({kText, kCamera, kImage, kSprite, kMesh, kRawImage}, [](Visuals& visuals, Kind winner) {
    EXPECT_EQ(visuals.base.GetColor(), Visuals::StartColor(winner));
  });
  ForEachWinner({kSprite, kImage, kMesh, kGroup, kText, kTextMesh, kRawImage},
                [](Visuals& visuals, Kind winner) {
                  EXPECT_EQ(visuals.base.GetFade(), Visuals::StartColor(winner).a);
                });
  // Writing ranks the group first, while reading above ranks it after the mesh. With all seven
  // present, SetFade(0.9) changes the group's alpha alone and GetFade still answers with the
  // sprite's 1/16.
  ForEachWinner({kGroup, kSprite, kImage, kMesh, kText, kTextMesh, kRawImage},
                [](Visuals& visuals, Kind winner) {
                  visuals.base.SetFade(0.9f);
                  for (int kind = 0; kind < kKinds; ++kind) {
                    if (!visuals.read[kind]) continue;
                    const Rgba start = Visuals::StartColor(static_cast<Kind>(kind));
                    EXPECT_EQ(visuals.read[kind](), kind == winner ? start.WithAlpha(0.9f) : start) << kind;
                  }
                });
}

TEST(Base, SetColorReachesEveryKindAndLeavesMeshesOpaqueAndTheirAssetAlone) {
  const std::vector<Kind> kinds = {kSprite, kImage, kMesh, kText, kTextMesh, kCamera, kRawImage};
  Visuals visuals(kinds);
  visuals.base.SetColor(1, 0.5f, 0, 0);
  for (Kind kind : kinds)
    EXPECT_EQ(visuals.read[kind](), (Rgba{1, 0.5f, 0, kind == kMesh ? 1.0f : 0})) << kind;
  EXPECT_EQ(visuals.base.gameObject().GetComponent<MeshRenderer>()->sharedMaterial()->mainColor(),
            Visuals::StartColor(kMesh));
}

TEST(Base, WithoutVisualsFallsBackOrThrows) {
  Base& base = MakeBase();
  // With no component to write to, these setters must return quietly, and the getters then give
  // their fallbacks instead of the values just passed.
  base.SetColor(Rgba::White());
  base.SetFade(1);
  base.SetProgress(1);
  EXPECT_EQ(base.GetColor(), Rgba::Clear());
  EXPECT_EQ(base.GetFade(), 0);
  EXPECT_EQ(base.GetProgress(), 0);
  EXPECT_THROW(base.SetFlipX(true), NullReferenceError);
}

TEST(Base, UIElementsArePlacedFromTheirAnchorAndKeepTheirDepth) {
  GameObject& parent = GameObject::Create("parent");
  PlaceRect(parent, {.size = {200, 200}});
  Base& base = AddRect(parent, "child", {.anchor = anchor::kTopRight}).AddComponent<Base>();
  base.SetPosition({1, 2, 3});
  base.SetPositionX(5);
  base.SetPosition(Vector2{base.GetPositionX(), 6});
  // The Vector3 getter reports depth 0, though the depth of 3 set first survives both later writes
  // and shows in GetPositionZ.
  EXPECT_EQ(base.GetPosition(), (Vector3{5, 6, 0}));
  EXPECT_EQ(base.GetPositionZ(), 3);
  // The top right anchor of a 200 by 200 parent lies at (100, 100), so (5, 6) from the anchor is
  // (105, 106) locally.
  EXPECT_EQ(base.transform().localPosition(), (Vector3{105, 106, 3}));
}

TEST(Base, LerpsClampTheirFactorAndTurnTheShortWay) {
  Base& base = MakeBase();
  // The factors clamp to 0, 0.5 and 1 per axis, which gives 0, 5 and 10.
  base.LerpPosition({10, 10, 10}, {-1, 0.5f, 2});
  EXPECT_EQ(base.GetPosition(), (Vector3{0, 5, 10}));
  base.LerpScaleY(3, 0.5f);
  EXPECT_EQ(base.GetScale(), (Vector3{1, 2, 1}));

  base.SetRotation(20, 30, 10);
  // From 10 to 350 the short way is -20 degrees; three quarters of that is -15, so z ends at -5,
  // read as 355.
  base.LerpRotationZ(350, 0.75f);
  EXPECT_THAT(base.GetRotation(), test::Near({20, 30, 355}));
  base.SetRotation(0, 350, 0);
  // From 350 to 30 is +40 the short way, and half of it passes through 0 to reach 10.
  base.LerpRotation({0, 30, 0}, 0.5f);
  EXPECT_THAT(base.GetRotation(), test::Near({0, 10, 0}));
}

}  // namespace
