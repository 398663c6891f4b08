/*
 * Registers the templates of the three kinds of pickup. One function template serves them all: the
 * component class is its type argument, the model and the collider's radius are values. A builder
 * fetches its mesh through SharedMesh under the template's own name, so clones share one copy.
 */
#include "content/track/track_objects.h"
#include "engine/physics/collider.h"
#include "engine/resources/templates.h"
#include "game/flow/layers.h"
#include "game/track/collectables.h"

namespace Velora::Content::TrackObjects {

using namespace Application::Entities;
using namespace Scenery;
using engine::GameObject;

namespace {

// Generous, so that a fast rider cannot step over a pickup between two frames.
constexpr float kReach = 1.1f;

Mesh CoinModel() {
  const Mesh::Pose upright{{0, 0.1f, 0}, {90, 0, 0}};
  return Mesh()
      .Add(Mesh::Cylinder(0.7f, 0.16f), Hex(0xffb81c), upright)
      .Add(Mesh::Cylinder(0.5f, 0.22f), Hex(0xffe45c), upright);
}

Mesh GemModel() {
  return Mesh().Add(Mesh::Lathe({{0, -0.6f}, {0.8f, 0.35f}, {0.45f, 0.8f}, {0, 0.8f}}, 6).Faceted(),
                    Hex(0xe94bf0));
}

Mesh GiftModel() {
  constexpr Rgba kPaper = Hex(0xf0405a), kRibbon = Hex(0xffd93b);
  Mesh gift;
  gift.Add(Mesh::Box({1.6f, 1.4f, 1.6f}), kPaper).Add(Block({1.8f, 0.35f, 1.8f}, {0, 0.45f, 0}), kPaper);
  for (const float side : {0.0f, 1.0f}) {
    // The strip stands just clear of the paper: 1.56 high around y 0.06, it reaches 0.84, over the
    // lid's top at 0.8. The second one is turned by 90 degrees to cross it.
    gift.Add(Mesh::Box({0.35f, 1.56f, 1.84f}), kRibbon, {{0, 0.06f, 0}, {0, side * 90, 0}});
    gift.Add(Mesh::Torus(0.25f, 0.1f, 8), kRibbon, {{side * 0.6f - 0.3f, 1.05f, 0}, {90, 0, 0}});
  }
  return gift;
}

template <class T>
void RegisterPickup(const std::string& name, Mesh (*model)(), float reach) {
  // The captures are copies, because `name` refers to an argument that is gone by the time a later
  // clone is built.
  engine::Templates::Register("Prefabs/Track/" + name, [=](GameObject& root) {
    root.SetLayer(Application::Layer::kPickups);
    root.AddComponent<T>();
    AddLook(root, SharedMesh(name, model));
    root.AddComponent<engine::SphereCollider>(reach).SetTrigger(true);
  });
}

}  // namespace

void RegisterPickups() {
  RegisterPickup<Coin>("Coin", CoinModel, kReach);
  RegisterPickup<Gem>("Gem", GemModel, kReach);
  RegisterPickup<GiftBox>("GiftBox", GiftModel, 1.5f * kReach);
}

}  // namespace Velora::Content::TrackObjects
