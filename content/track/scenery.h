#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

// Tools for modelling a chunk, in its own units: z runs from 0 to kChunkDepth and the road's top is at y 0.
namespace Velora::Content::Scenery {

using engine::Mesh;
using engine::Rgba;
using engine::Vector3;

inline constexpr float kChunkDepth = 84;
inline constexpr float kRoadEdge = 8;
inline constexpr float kHorizon = 260;  // in x: lost in the fog
inline constexpr float kPaintHeight = 0.03f;
// Where a street or a railway crosses: far enough into the chunk to be out of reach of any jump.
inline constexpr float kCrossingZ = 66;
inline constexpr float kCrossingHalfWidth = 7;

constexpr Rgba Hex(uint32_t rgb) {
  return {static_cast<float>(rgb >> 16 & 0xff) / 255.0f, static_cast<float>(rgb >> 8 & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1};
}

// Repeatable variety that leaves the game's random source alone.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed * 0x9e3779b9u + 1) {}
  float Range(float from, float to);

 private:
  uint32_t state_;
};

// A band of a cross-section, from the end of the band before it up to (x, y).
struct Band {
  float x = 0, y = 0;
  Rgba color;
  float roughness = 0;  // how far the band's end wanders along the chunk
};

// Sweeps cross-sections along the chunk, outward from the road's centre. Any two chunks meet without a seam.
Mesh Terrain(const std::vector<Band>& left, const std::vector<Band>& right);
inline Mesh Terrain(const std::vector<Band>& eachSide) { return Terrain(eachSide, eachSide); }
// A box as long as the chunk, cut so that it follows the world bend.
Mesh Beam(float x, float y, float width, float height);
// A level rectangle facing up.
Mesh Patch(Vector3 center, float width, float depth);
// A broken line along the road.
Mesh Dashes(float x);
// A box that stands on `base`.
Mesh Block(Vector3 size, Vector3 base = {});
// An irregular lump of about that radius, half sunk into the ground.
Mesh Rock(float radius);

// The roadside of one chunk, merged into one mesh. Models stand on their origin and are made for the right
// side of the road; those that would block a crossing are left out.
class Site {
 public:
  enum class Side { Left = 1, Right = 2, Both = 3 };

  struct Area {
    float nearX, farX;
    int count;  // on each side
    Side side = Side::Both;
    float y = 0;
  };

  Site(uint32_t seed, bool hasCrossing) : dice_(seed), hasCrossing_(hasCrossing) {}

  // Turned and sized at random.
  void Scatter(std::initializer_list<Mesh> models, Area area) { Fill(models, area, true); }
  // Evenly spaced and facing the road.
  void Line(std::initializer_list<Mesh> models, Area area) { Fill(models, area, false); }

  bool hasCrossing() const { return hasCrossing_; }

  Mesh mesh;

 private:
  void Fill(std::span<const Mesh> models, Area area, bool scattered);

  Dice dice_;
  bool hasCrossing_;
};

}  // namespace Velora::Content::Scenery
