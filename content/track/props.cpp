/*
 * Registers the barrier, the barrel, the box and the stack of boxes, along with the painted
 * materials of the boxes. Each builder adds the game component first and then, through
 * AddLooseBody, the layer, rigid body, hull and renderer that turn a mesh into a loose prop. The
 * stack differs: its root gets no body here, and five children get one each. Builders load the
 * materials by path, so these have to be registered before a box is built.
 */
#include "game/track/props.h"

#include <cmath>

#include "content/track/track_objects.h"
#include "engine/physics/rigid_body.h"
#include "engine/resources/templates.h"
#include "game/flow/layers.h"

// Props are modelled in a chunk's units and stand on their origin.
namespace Velora::Content::TrackObjects {

using namespace Application::Entities;
using namespace Scenery;
using engine::GameObject;
using engine::Material;
using engine::Resources;
using engine::Templates;

namespace {

constexpr float kBoxSize = 1.2f;
constexpr int kBoxTextureSize = 32;
constexpr const char* kCardboard = "Materials/Track/box";
constexpr const char* kCrate = "Materials/Track/crate";
constexpr const char* kSciFi = "Materials/Track/sciFi";

// Clear of the loose boxes that records put around the stack's origin: their touch would split it.
constexpr Vector3 kStackedBoxes[] = {
    {-1.3f, 0, 1.6f}, {0, 0, 1.6f}, {1.3f, 0, 1.6f}, {-0.65f, 1.22f, 1.6f}, {0.65f, 1.22f, 1.6f}};

// A striped board on two feet.
Mesh Trestle(Rgba feet, Rgba stripe, Rgba otherStripe) {
  constexpr int kStripes = 5;
  constexpr float kStripeWidth = 0.6f;
  Mesh trestle;
  for (const float x : {-1.2f, 1.2f}) {
    trestle.Add(Mesh::Prism({{-0.45f, 0}, {0, 1.5f}, {0.45f, 0}}, 0.2f), feet, {{x, 0, 0}, {}});
  }
  // Stripes are numbered from the middle one: i - 2 runs from -2 to 2, which puts their centres at
  // -1.2 to 1.2 and the board's ends at -1.5 and 1.5. With an odd count both ends get `stripe`.
  for (int i = 0; i < kStripes; ++i) {
    trestle.Add(
        Block({kStripeWidth, 0.6f, 0.4f}, {static_cast<float>(i - kStripes / 2) * kStripeWidth, 0.9f, 0}),
        i % 2 ? otherStripe : stripe);
  }
  return trestle;
}

Mesh SandstoneWall() {
  return Mesh()
      .Add(Block({3, 0.9f, 0.9f}), Hex(0xdcb673))
      .Add(Block({2.7f, 0.25f, 0.75f}, {0, 0.9f, 0}), Hex(0x2f8fb5))
      .Add(Block({2.9f, 0.35f, 0.85f}, {0, 1.15f, 0}), Hex(0xecd096));
}

Mesh BarrelModel() {
  Mesh barrel;
  barrel.Add(Mesh::Cylinder(0.6f, 1.6f), Hex(0xe5483c), {{0, 0.8f, 0}, {}});
  for (const float y : {0.45f, 1.15f})
    barrel.Add(Mesh::Cylinder(0.63f, 0.18f), Hex(0xf5f5f0), {{0, y, 0}, {}});
  return barrel;
}

// `paint` gets the distances of a point from the two centre lines of a face, 0..0.5.
void RegisterBoxMaterial(const char* path, Rgba (*paint)(float x, float y)) {
  Resources::Register(path, [paint] {
    auto material = std::make_shared<Material>();
    material->SetTexture("_MainTex",
                         engine::Texture::Paint(kBoxTextureSize, kBoxTextureSize, [&](Vector2 uv) {
                           // Folding the face around its centre lets a pattern be written for one
                           // quarter and mirrored into the other three: uv.x 0.1 and 0.9 both give
                           // 0.4.
                           return paint(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f));
                         }));
    return material;
  });
}

void RegisterBoxMaterials() {
  // The border is tested first, so the tape, a strip 0.18 of the face wide, stops at the dark edge
  // instead of running over it.
  RegisterBoxMaterial(kCardboard, [](float x, float y) {
    return Hex(std::max(x, y) > 0.46f ? 0xb98a50 : x < 0.09f ? 0xf3e2bb : 0xd9a866);
  });
  // Because x and y are folded, the one test |x - y| < 0.07 draws both diagonals, and the planks
  // form a cross inside the frame.
  RegisterBoxMaterial(kCrate, [](float x, float y) {
    return Hex(std::max(x, y) > 0.38f || std::abs(x - y) < 0.07f ? 0xc08a4a : 0x85562d);
  });
  // x + y is constant along a diamond around the centre, so sums between 0.16 and 0.28 make a
  // glowing outline: (0.1, 0.1) is on it, (0, 0) is inside.
  RegisterBoxMaterial(kSciFi, [](float x, float y) {
    return Hex(std::max(x, y) > 0.38f ? 0xdfe5ee : std::abs(x + y - 0.22f) < 0.06f ? 0x35e6ff : 0x3b4560);
  });
}

engine::MeshRenderer& AddLooseBody(GameObject& object, const std::shared_ptr<Mesh>& mesh) {
  object.SetLayer(Application::Layer::kBox);
  object.AddComponent<engine::RigidBody>();
  AddHull(object, *mesh);
  // The renderer is returned so that a caller can replace the material or keep a pointer to it.
  return AddLook(object, mesh);
}

void AddCardboardBody(GameObject& object) {
  AddLooseBody(object, SharedMesh("Box", [] { return Block(Vector3::One() * kBoxSize); }))
      .SetSharedMaterial(Resources::Load<Material>(kCardboard));
}

void BuildBarrier(GameObject& root) {
  auto& barrier = root.AddComponent<Barrier>();
  barrier.regularMesh =
      SharedMesh("Barrier", [] { return Trestle(Hex(0x8b919e), Hex(0xff7a1f), Hex(0xffffff)); });
  barrier.egyptMesh = SharedMesh("Barrier.egypt", SandstoneWall);
  barrier.moonMesh =
      SharedMesh("Barrier.moon", [] { return Trestle(Hex(0xdfe5ee), Hex(0x35e6ff), Hex(0x3b4560)); });
  barrier.caveMesh =
      SharedMesh("Barrier.cave", [] { return Trestle(Hex(0x85562d), Hex(0xffd23b), Hex(0x33302e)); });
  // The hull is measured from the regular mesh. The sandstone wall fills the same 3 by 1.5 by 0.9
  // box, and the other two are the same trestle in other colours, so one collider fits all four; a
  // new look should keep that outline.
  barrier.meshFilter = &AddLooseBody(root, barrier.regularMesh);
}

void BuildBarrel(GameObject& root) {
  root.AddComponent<Barrel>();
  AddLooseBody(root, SharedMesh("Barrel", BarrelModel));
}

void BuildBox(GameObject& root) {
  auto& box = root.AddComponent<Box>();
  box.boxMaterial = Resources::Load<Material>(kCardboard);
  box.crateMaterial = Resources::Load<Material>(kCrate);
  box.sciFiMaterial = Resources::Load<Material>(kSciFi);
  AddCardboardBody(root);
}

void BuildStack(GameObject& root) {
  root.SetLayer(Application::Layer::kBox);
  root.AddComponent<BoxPreset>();
  // Neighbours are 1.3 apart and 1.2 wide, and the upper row starts at 1.22, so the boxes begin
  // with small gaps and not inside each other. The upper two sit over the joints of the lower
  // three.
  for (const Vector3 position : kStackedBoxes) {
    GameObject& box = root.AddChild("Box", position);
    // Not a Box, which would change its look as the stack splits.
    box.AddComponent<InteractableItem>();
    AddCardboardBody(box);
  }
}

}  // namespace

void RegisterProps() {
  RegisterBoxMaterials();
  Templates::Register("Prefabs/Track/Barrier", BuildBarrier);
  Templates::Register("Prefabs/Track/Barrel", BuildBarrel);
  Templates::Register("Prefabs/Track/Box", BuildBox);
  Templates::Register("Prefabs/Track/BoxPreset", BuildStack);
}

}  // namespace Velora::Content::TrackObjects
