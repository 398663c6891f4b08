/*
 * Registers factories for the meshes of the locations, the ramps, the pad and the crossings, and
 * for the two materials they are drawn with. Registration only stores how to make a resource under
 * its path; the modelling happens when a factory runs. Each location gets a road, two decorations
 * and one with room for a crossing, plus two sets of lights if it has any. The seeds are fixed, so
 * a factory gives the same layout each time it runs.
 */
#include "content/track/track_art.h"

#include <string>

#include "content/track/landscapes.h"
#include "engine/render/material.h"

namespace Velora::Content {

namespace {

using namespace Scenery;

constexpr Rgba kMarking = Hex(0xffffff);

// Ramps and pads are unit boxes with their top at y 0, running from z 0 to 1. A record gives one the same
// transform as its collider; a ramp is tilted, with most of it below the ground.
Mesh Slab(Rgba color) {
  constexpr int kArrows = 4;
  constexpr float kDepth = 1.0f / kArrows, kAbove = 0.006f;
  Mesh arrow;
  // Half of an arrow, pointing along +z; the loop below adds it twice, once with x mirrored, to
  // complete the shape.
  arrow.AddQuad({-0.3f, 0, 0.15f}, {-0.3f, 0, 0.45f}, {0, 0, 0.85f}, {0, 0, 0.55f});
  Mesh slab;
  for (int i = 0; i < kArrows; ++i) {
    const float z = static_cast<float>(i) * kDepth;
    slab.Add(Block({1, 1, kDepth}, {0, -1, (static_cast<float>(i) + 0.5f) * kDepth}), color);
    for (const float side : {-1.0f, 1.0f}) {
      // Raised a little, or the arrow would lie in the same plane as the slab's top and flicker.
      // Scaling z by 0.25 fits it into its slice: the second arrow runs from 0.2875 to 0.4625.
      slab.Add(arrow, kMarking, {{0, kAbove, z}, {}, {side, 1, kDepth}});
    }
  }
  return slab;
}

Mesh Street() {
  constexpr float kHeight = 2 * kPaintHeight, kWidth = 2 * kCrossingHalfWidth - 2;
  Mesh street;
  for (const float side : {-1.0f, 1.0f}) {
    // Each half covers x 8 to 260 on its side: 252 wide around 134. The road itself is left free
    // between them.
    street.Add(Patch({side * (kHorizon + kRoadEdge) / 2, kHeight, kCrossingZ}, kHorizon - kRoadEdge, kWidth),
               Hex(0x5b6070));
    for (float x = -6; x <= 6; x += 2) {
      // Seven bars on either side of the street, around z 58 and 74, make the pedestrian
      // crossings.
      street.Add(Patch({x, kHeight, kCrossingZ + side * (kCrossingHalfWidth + 1)}, 1.1f, 3.5f), kMarking);
    }
  }
  return street;
}

Mesh Railway() {
  Mesh railway;
  for (const float x : {-1.5f, -0.5f, 0.5f}) {
    // Rails run along z for one chunk, so a quarter turn lays them along x, starting at the given
    // position. The three pieces cover -126 to -42, -42 to 42 and 42 to 126.
    railway.Add(Rails(0), Rgba::White(), {{x * kChunkDepth, 0, kCrossingZ}, {0, 90, 0}});
  }
  Mesh sign = Block({0.25f, 5, 0.25f});
  for (const float roll : {-35.0f, 35.0f}) {
    sign.Add(Mesh::Box({2.8f, 0.45f, 0.1f}), Hex(0xe5483c), {{0, 4.4f, -0.2f}, {0, 0, roll}});
  }
  for (const float x : {-9.0f, 9.0f})
    railway.Add(sign, kMarking, {{x, 0, kCrossingZ - kCrossingHalfWidth}, {}});
  return railway;
}

template <class Make>
void RegisterMesh(const std::string& path, Make make) {
  engine::Resources::Register("Meshes/Track/" + path, [make] { return std::make_shared<Mesh>(make()); });
}

void RegisterSite(const std::string& path, void (*fill)(Site&), uint32_t seed, bool hasCrossing = false) {
  RegisterMesh(path, [=] {
    // A new Site for each run, so that the dice start again from the seed.
    Site site(seed, hasCrossing);
    fill(site);
    return site.mesh;
  });
}

void RegisterLandscape(const Landscape& landscape) {
  const std::string folder = std::string(landscape.name) + "/";
  RegisterMesh(folder + "road", landscape.road);
  RegisterSite(folder + "decoration.0", landscape.decorate, 1);
  RegisterSite(folder + "decoration.1", landscape.decorate, 2);
  RegisterSite(folder + "decoration.crossing", landscape.decorate, 3, true);
  // Locations without lights get no such paths at all.
  if (!landscape.lights) return;
  RegisterSite(folder + "lights", landscape.lights, 4);
  RegisterSite(folder + "lights.crossing", landscape.lights, 5, true);
}

void RegisterMeshes() {
  for (const auto landscape : {NewYork, Beach, Bridge, Forest, WildWest, Egypt, Moon, Cave}) {
    RegisterLandscape(landscape());
  }
  RegisterMesh("Common/ramp.low", [] { return Slab(Hex(0x4cc95a)); });
  RegisterMesh("Common/ramp.middle", [] { return Slab(Hex(0xffa62b)); });
  RegisterMesh("Common/ramp.high", [] { return Slab(Hex(0xf0483e)); });
  RegisterMesh("Common/pad", [] { return Slab(Hex(0x19c8f0)); });
  RegisterMesh("Common/street", Street);
  RegisterMesh("Common/railway", Railway);
}

void RegisterMaterial(const char* path, bool lit) {
  engine::Resources::Register(path, [lit] {
    auto material = std::make_shared<engine::Material>();
    material->lit = lit;
    return material;
  });
}

}  // namespace

void RegisterTrackArt() {
  RegisterMeshes();
  // AddLook loads this material by its path for the objects on the track, so the two strings must
  // match.
  RegisterMaterial("Materials/Track/scenery", true);
  RegisterMaterial("Materials/Track/glow", false);
}

}  // namespace Velora::Content
