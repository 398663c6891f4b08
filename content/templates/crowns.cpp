/*
 * Builds the two crown meshes from primitives and hangs a crown over a rider's head. Add() does
 * the work for both kinds, and the mesh path and component class tell them apart. It loads the
 * meshes by path, so RegisterCrowns() has to run before a rider gets a crown.
 */
#include "content/templates/crowns.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "game/race/crown.h"

namespace Velora::Content {

using Application::Entities::Crown;
using engine::Mesh;

namespace {

constexpr std::string_view kCrownMesh = "Meshes/Crowns/crown";
constexpr std::string_view kTokenMesh = "Meshes/Crowns/token";
constexpr Vector3 kOverHead{0, 2.3f, 0};

constexpr Rgba kGold{1, 0.8f, 0.15f, 1};
constexpr Rgba kRuby{0.9f, 0.12f, 0.2f, 1};
constexpr Rgba kViolet{0.45f, 0.3f, 0.95f, 1};

std::shared_ptr<Mesh> CrownMesh() {
  constexpr int kPoints = 5;
  constexpr float kRadius = 0.2f;
  auto mesh = std::make_shared<Mesh>();
  mesh->Add(Mesh::Cone(kRadius, 0.12f, kRadius + 0.04f, 2 * kPoints), kGold);
  mesh->Add(Mesh::Cone(kRadius - 0.03f, 0.08f, 0.07f, kPoints), kRuby, {{0, 0.1f, 0}, {}});
  for (int i = 0; i < kPoints; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kPoints;
    // The same angle places the spike and turns it: the first stands towards +z and the others
    // follow 72 degrees apart, with the thin side facing outward.
    const Vector3 outward{std::sin(degrees * engine::kDegToRad), 0, std::cos(degrees * engine::kDegToRad)};
    mesh->Add(Mesh::Cone(0.11f, 0.24f, 0, 4), kGold,
              {outward * (kRadius + 0.04f) + Vector3{0, 0.16f, 0}, {15, degrees, 0}, {1, 1, 0.35f}});
  }
  return mesh;
}

// The duel's prize: a token standing on its edge, with a diamond on each face.
std::shared_ptr<Mesh> TokenMesh() {
  auto mesh = std::make_shared<Mesh>();
  const Mesh::Pose onEdge{{0, 0.1f, 0}, {90, 0, 0}};
  // The thicknesses step up from 0.06 to 0.08 to 0.1, so the violet disc and the diamond each
  // stand 0.01 proud on both faces.
  mesh->Add(Mesh::Cylinder(0.28f, 0.06f), kGold, onEdge).Add(Mesh::Cylinder(0.22f, 0.08f), kViolet, onEdge);
  mesh->Add(Mesh::Box({0.18f, 0.18f, 0.1f}), kGold, {onEdge.position, {0, 0, 45}});
  return mesh;
}

template <class T>
Crown& Add(engine::GameObject& rider, std::string_view name, std::string_view mesh) {
  engine::GameObject& holder = rider.AddChild(name, kOverHead);
  engine::GameObject& visual = holder.AddChild("Visual");
  visual.AddComponent<engine::MeshRenderer>(engine::Resources::Load<Mesh>(mesh));
  Crown& crown = holder.AddComponent<T>();
  crown.crown = &visual.AddComponent<Entities::Node>();
  // Hides just the mesh child; the holder with the Crown component stays active.
  visual.SetActive(false);
  return crown;
}

}  // namespace

Crown& AddCrown(engine::GameObject& rider) { return Add<Crown>(rider, "Crown", kCrownMesh); }

Crown& AddTokenCrown(engine::GameObject& rider) {
  return Add<Application::Entities::TokenCrown>(rider, "TokenCrown", kTokenMesh);
}

void RegisterCrowns() {
  engine::Resources::Register(kCrownMesh, &CrownMesh);
  engine::Resources::Register(kTokenMesh, &TokenMesh);
}

}  // namespace Velora::Content
