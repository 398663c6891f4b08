/*
 * Registers the finish as a template, together with the small textures that dress its spectators.
 * RegisterFinish() makes one texture for each name in CrowdBot::kTextures and then registers
 * BuildFinish(), which puts the arch, the arrows and the crowd under one root and nests a gift box
 * there. The game components on the root and on the row of arrows receive pointers to the parts
 * they work with. Riders come from negative z, so the arrows, the crowd and its stand lie on that
 * side of the line.
 */
#include "content/track/track_objects.h"
#include "engine/anim/animator.h"
#include "engine/resources/templates.h"
#include "game/track/collectables.h"
#include "game/track/decor.h"
#include "game/track/generation_item.h"

// The finish is modelled in a chunk's units, with the line at z 0.
namespace Velora::Content::TrackObjects {

using namespace Application::Entities;
using namespace Scenery;
using engine::GameObject;

namespace {

constexpr float kPostX = kRoadEdge + 0.5f, kBannerY = 11, kSquare = 1;
constexpr int kArrowCount = 4, kSpectatorsPerSide = 4;
constexpr float kArrowSpacing = 4, kSpectatorSpacing = 2.6f;
// Above the road's own markings.
constexpr float kLineHeight = 3 * kPaintHeight;

// The rows of a spectator's texture.
enum Swatch { kTrousers, kShirt, kSkin, kSwatchCount };
// RegisterOutfits() reads this by index: rows follow the order of CrowdBot::kTextures and columns
// the order of Swatch. A name added there needs a row here.
constexpr Rgba kOutfits[CrowdBot::kTextures.size()][kSwatchCount] = {
    {Hex(0x2f4170), Hex(0xf0483e), Hex(0xf5c9a0)}, {Hex(0x33363f), Hex(0xffd23b), Hex(0x8d5a3b)},
    {Hex(0xe8e2d0), Hex(0x3b8be8), Hex(0xd9a074)}, {Hex(0x2f4170), Hex(0x4cc95a), Hex(0x6b4229)},
    {Hex(0x33363f), Hex(0xf06fc0), Hex(0xffdcb8)},
};

Mesh Arch() {
  // The cast drops any fraction of a square, so the chequers fill the road only when 2 * kRoadEdge
  // is a multiple of kSquare.
  constexpr int kColumns = static_cast<int>(2 * kRoadEdge / kSquare), kRows = 3;
  constexpr Rgba kPost = Hex(0xf0483e);
  Mesh arch;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const Rgba color = Hex((column + row) % 2 ? 0x22242b : 0xffffff);
      const float x = (static_cast<float>(column) + 0.5f) * kSquare - kRoadEdge;
      // One offset serves twice: as depth for the squares on the road and as height for those on
      // the banner. Row 2 lies at z 2 and hangs at 13.
      const float y = static_cast<float>(row) * kSquare;
      arch.Add(Patch({x, kLineHeight, y}, kSquare, kSquare), color);
      arch.Add(Block({kSquare, kSquare, 0.3f}, {x, kBannerY + y, 0}), color);
    }
  }
  for (const float side : {-1.0f, 1.0f}) {
    // The posts end at 14.5, half a unit above the banner, and their inner faces stand at
    // kRoadEdge, where the banner ends.
    arch.Add(Block({1, kBannerY + kRows * kSquare + 0.5f, 1}, {side * kPostX, 0, 0}), kPost);
    // The spectators' stand, for the locations without ground beside the road.
    constexpr float kStand = (kSpectatorsPerSide + 1) * kSpectatorSpacing;
    // Its top is at -0.7 + 1 = 0.3, the height at which AddCrowd() places the spectators. It is 13
    // long, from z -13 to 0, and they stand from -2.6 to -10.4.
    arch.Add(Block({2, 1, kStand}, {side * (kPostX + 0.5f), -0.7f, -kStand / 2}), Hex(0xdfe5ee));
  }
  return arch;
}

Mesh Arrow() {
  Mesh half;
  // The left half of a chevron; the copy scaled by -1 in x completes it, the two meeting at x 0.
  half.AddQuad({-3, 0, 0}, {-3, 0, 1.4f}, {0, 0, 3.4f}, {0, 0, 2});
  return Mesh().Add(half).Add(half, Rgba::White(), {{}, {}, {-1, 1, 1}});
}

Mesh Spectator() {
  Mesh spectator;
  // Gives a whole part one colour by pointing its vertices at the middle of one texture row:
  // kShirt gets (1 + 0.5) / 3 = 0.5. One mesh can thus wear any of the outfits. The unary plus
  // turns the enumerator into an int before the division.
  const auto add = [&](Swatch swatch, const Mesh& part) {
    std::vector<engine::Vertex> vertices = part.vertices();
    for (engine::Vertex& vertex : vertices)
      vertex.uv = {0.5f, (static_cast<float>(swatch) + 0.5f) / +kSwatchCount};
    spectator.AddTriangles(vertices, part.indices());
  };
  add(kShirt, Block({0.85f, 1, 0.45f}, {0, 1.2f, 0}));
  add(kSkin, Mesh().Add(Mesh::Sphere(0.34f, 8), Rgba::White(), {{0, 2.55f, 0}, {}}));
  for (const float side : {-1.0f, 1.0f}) {
    add(kTrousers, Block({0.34f, 1.2f, 0.38f}, {side * 0.22f, 0, 0}));
    add(kSkin, Mesh::Tube({side * 0.45f, 2.05f, 0}, {side * 0.9f, 2.95f, 0.15f}, 0.12f));
  }
  return spectator;
}

void RegisterOutfits() {
  for (size_t i = 0; i < CrowdBot::kTextures.size(); ++i) {
    // `i` is captured by value, since the loader may run after the loop has ended.
    engine::Resources::Register(CrowdBot::kTextures[i], [i] {
      auto texture = std::make_shared<engine::Texture>(1, kSwatchCount);
      // Without this, neighbouring rows could blend into each other.
      texture->smooth = false;
      for (int row = 0; row < kSwatchCount; ++row) texture->SetPixel(0, row, kOutfits[i][row]);
      return texture;
    });
  }
}

void AddArrows(GameObject& row) {
  auto& preset = row.AddComponent<ArrowsPreset>();
  preset.defaultColor = Hex(0xff9a1f);
  preset.highlightColor = Hex(0xfffbd0);
  for (int i = 0; i < kArrowCount; ++i) {
    // The arrows are stored from the farthest to the nearest, at z -17, -13, -9 and -5. The extra
    // kSquare keeps the last tip, 3.4 further on, clear of the chequers.
    GameObject& arrow = row.AddChild(
        "Arrow", {0, kLineHeight, static_cast<float>(i - kArrowCount) * kArrowSpacing - kSquare});
    preset.arrows.push_back(&arrow.AddComponent<Node>());
    AddLook(arrow, SharedMesh("Arrow", Arrow));
  }
}

void AddCrowd(GameObject& crowd) {
  for (const float side : {-1.0f, 1.0f}) {
    for (int i = 1; i <= kSpectatorsPerSide; ++i) {
      GameObject& spectator = crowd.AddChild(
          "Spectator", {side * (kPostX + 0.3f), 0.3f, static_cast<float>(-i) * kSpectatorSpacing});
      spectator.transform().SetLocalEulerAngles({0, -side * 135, 0});  // toward the riders coming in
      spectator.AddComponent<engine::Animator>();
      AddLook(spectator, SharedMesh("Spectator", Spectator));
      spectator.AddComponent<CrowdBot>();
    }
  }
}

void BuildFinish(GameObject& root) {
  root.AddComponent<GenerationItemFinish>().giftBox =
      &engine::Templates::Nest("Prefabs/Track/GiftBox", root).RequireComponent<GiftBox>();
  AddLook(root.AddChild("Arch"), SharedMesh("Arch", Arch));
  AddArrows(root.AddChild("Arrows"));
  AddCrowd(root.AddChild("Crowd"));
}

}  // namespace

void RegisterFinish() {
  RegisterOutfits();
  engine::Templates::Register("Prefabs/Track/GenerationItemFinish", BuildFinish);
}

}  // namespace Velora::Content::TrackObjects
