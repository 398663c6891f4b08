/*
 * Builds the basic shapes of the scenery and spreads models along the roadside. Terrain, beams and
 * dashes are all divided into the same slices along z, so that they bend together. Random choices
 * come from Dice with fixed seeds, so the same calls in the same order give the same mesh; adding
 * or dropping a roll changes everything that is rolled after it.
 */
#include "content/track/scenery.h"

#include <algorithm>

namespace Velora::Content::Scenery {

namespace {

// Only vertices follow the world bend, so long surfaces are cut into slices.
constexpr int kSlices = 14;
// 84 / 14 gives slices of 6 units.
constexpr float kSliceDepth = kChunkDepth / kSlices;

// The end of a band on one cut. The first and the last cut are left as authored.
Vector3 BandEnd(const Band& band, int cut, Dice& dice) {
  // Rolled for the end cuts too, where the result is multiplied by 0, so each cut uses up two
  // rolls whatever its band's roughness.
  const Vector3 wander{dice.Range(-1, 1), dice.Range(-1, 1), 0};
  return Vector3{band.x, band.y, static_cast<float>(cut) * kSliceDepth} +
         wander * (cut % kSlices == 0 ? 0 : band.roughness);
}

Mesh Sweep(const std::vector<Band>& bands, Dice dice) {
  Mesh mesh;
  std::vector<Vector3> inner;
  for (int cut = 0; cut <= kSlices; ++cut) inner.push_back({0, 0, static_cast<float>(cut) * kSliceDepth});
  for (const Band& band : bands) {
    std::vector<Vector3> outer;
    for (int cut = 0; cut <= kSlices; ++cut) outer.push_back(BandEnd(band, cut, dice));
    for (int i = 0; i < kSlices; ++i) {
      // A faint change of shade from slice to slice gives a sense of speed.
      const Rgba color = (band.color * dice.Range(0.96f, 1)).WithAlpha(1);
      mesh.AddTriangle(inner[i], inner[i + 1], outer[i + 1], color);
      mesh.AddTriangle(inner[i], outer[i + 1], outer[i], color);
    }
    // The next band starts from the very points where this one ended, wander included, so no gap
    // opens between them.
    inner = std::move(outer);
  }
  return mesh;
}

}  // namespace

float Dice::Range(float from, float to) {
  // The arithmetic wraps around at 32 bits. The upper 24 bits become a fraction below 1 that a
  // float holds exactly, but the sum with `from` can still round up to `to`, which is why Fill
  // limits its choice of model.
  state_ = state_ * 1664525u + 1013904223u;
  return from + (to - from) * static_cast<float>(state_ >> 8) / (1 << 24);
}

Mesh Terrain(const std::vector<Band>& left, const std::vector<Band>& right) {
  // Both sides are given with positive x; the left one is mirrored here. The separate seeds keep
  // it from being a reflection of the right one.
  return Sweep(right, Dice(1)).Add(Sweep(left, Dice(2)), Rgba::White(), {{}, {}, {-1, 1, 1}});
}

Mesh Beam(float x, float y, float width, float height) {
  const Vector3 left{x - width / 2, y, 0}, across{width, 0, 0}, up{0, height, 0}, along{0, 0, kSliceDepth};
  const Vector3 outline[] = {left, left + up, left + up + across, left + across};
  Mesh mesh;
  for (int i = 0; i < kSlices; ++i) {
    // The three faces are the left side, the top and the right side. The bottom and the ends are
    // left open.
    for (int face = 0; face < 3; ++face) {
      const Vector3 step = along * static_cast<float>(i);
      const Vector3 from = outline[face] + step, to = outline[face + 1] + step;
      mesh.AddQuad(from, from + along, to + along, to);
    }
  }
  return mesh;
}

Mesh Patch(Vector3 center, float width, float depth) {
  return Mesh().Add(Mesh::Quad({width, depth}), Rgba::White(), {center, {90, 0, 0}});
}

Mesh Dashes(float x) {
  Mesh mesh;
  // Each dash is centred in its slice: the first runs from z 1.5 to 4.5, the next from 7.5. The
  // gap of 3 also holds across the joint of two chunks.
  for (int i = 0; i < kSlices; ++i)
    mesh.Add(Patch({x, kPaintHeight, (static_cast<float>(i) + 0.5f) * kSliceDepth}, 0.25f, 3));
  return mesh;
}

Mesh Block(Vector3 size, Vector3 base) {
  return Mesh().Add(Mesh::Box(size), Rgba::White(), {base + Vector3{0, size.y / 2, 0}, {}});
}

Mesh Rock(float radius) {
  const Mesh lump = Mesh::Lathe({{0.9f, -0.4f}, {1, 0.2f}, {0.6f, 0.75f}, {0, 0.9f}}, 5);
  return Mesh().Add(lump, Rgba::White(), {{}, {9, 0, 12}, Vector3{1, 1, 0.8f} * radius}).Faceted();
}

void Site::Fill(std::span<const Mesh> models, Area area, bool scattered) {
  // An area with a count of 0 adds nothing, but `models` must hold at least one model, or the
  // index below has no valid value.
  const float spacing = kChunkDepth / static_cast<float>(area.count);
  for (const Side side : {Side::Left, Side::Right}) {
    if (area.side != Side::Both && area.side != side) continue;
    const float mirror = side == Side::Left ? -1 : 1;
    for (int i = 0; i < area.count; ++i) {
      const auto choice = static_cast<size_t>(dice_.Range(0, static_cast<float>(models.size())));
      const Mesh& model = models[std::min(choice, models.size() - 1)];
      Vector3 position{mirror * dice_.Range(area.nearX, area.farX), area.y,
                       (static_cast<float>(i) + 0.5f) * spacing};
      float yaw = 0, scale = 1;
      if (scattered) {
        // At most 0.4 of the spacing either way, so a model's origin stays within its own stretch
        // of the road.
        position.z += dice_.Range(-0.4f, 0.4f) * spacing;
        yaw = dice_.Range(0, 360);
        scale = dice_.Range(0.75f, 1.25f);
      }
      // A model 4 units deep at scale 1 has a reach of 2 + 7 = 9 and is left out between z 57 and
      // 75. The test comes after all the rolls, so leaving one out does not move the models after
      // it.
      const float reach = model.bounds().size.z * scale / 2 + kCrossingHalfWidth;
      if (hasCrossing_ && std::abs(position.z - kCrossingZ) < reach) continue;
      mesh.Add(model, Rgba::White(), {position, {0, yaw, 0}, Vector3{mirror, 1, 1} * scale});
    }
  }
}

}  // namespace Velora::Content::Scenery
