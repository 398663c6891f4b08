// The forest and the two deserts.

#include "content/track/landscapes.h"

namespace Velora::Content::Scenery {

namespace {

constexpr Rgba kWood = Hex(0x7a5236);
constexpr Rgba kRedRock = Hex(0xc4693f);
constexpr Rgba kSandstone = Hex(0xe6c684);
constexpr Rgba kGold = Hex(0xffcf40);
constexpr Rgba kLapis = Hex(0x2f74b8);

// Two ruts in a bare track, and what lies beyond it.
Mesh DirtRoad(Rgba dirt, std::vector<Band> verge) {
  // The ruts are a darker shade of the same dirt, kept opaque by WithAlpha(1). `verge` is a copy,
  // and the road goes in front of it because bands run outward.
  const Rgba rut = (dirt * 0.88f).WithAlpha(1);
  verge.insert(verge.begin(), {{2.6f, 0, dirt}, {4.2f, 0, rut}, {kRoadEdge, 0, dirt}});
  return Terrain(verge);
}

Mesh Fir(Rgba needles) {
  Mesh fir = Mesh().Add(Block({0.8f, 2.5f, 0.8f}), kWood);
  // The tiers shrink and overlap: radius 3.4 from y 2 to 7, 2.6 from 4.8 to 9.8, and 1.8 from 7.6
  // to 12.6. The lowest starts below the trunk's top at 2.5, which hides the trunk's end.
  for (int tier = 0; tier < 3; ++tier) {
    const float step = static_cast<float>(tier);
    fir.Add(Mesh::Cone(3.4f - 0.8f * step, 5, 0, 6).Faceted(), needles, {{0, 4.5f + 2.8f * step, 0}, {}});
  }
  return fir;
}

Mesh Toadstool() {
  return Mesh()
      .Add(Block({0.35f, 0.8f, 0.35f}), Hex(0xf3ead6))
      .Add(Mesh::Cone(0.8f, 0.5f, 0.25f, 6), Hex(0xe0453a), {{0, 1, 0}, {}});
}

Mesh Cactus() {
  Mesh cactus = Mesh::Tube({}, {0, 6, 0}, 0.55f);
  // The level part of an arm runs 0.35, its own radius, above the elbow, so its underside is flush
  // with the foot of the upright part.
  for (const Vector3 elbow : {Vector3{1.5f, 2.4f, 0}, Vector3{-1.4f, 3.2f, 0}}) {
    cactus.Add(Mesh::Tube({0, elbow.y + 0.35f, 0}, elbow + Vector3{0, 0.35f, 0}, 0.35f, 4));
    cactus.Add(Mesh::Tube(elbow, elbow + Vector3{0, 2.2f, 0}, 0.38f, 5));
  }
  return Mesh().Add(cactus, Hex(0x4f9a4a));
}

Mesh Mesa() {
  // The foot is sunk to y -1, so no gap shows under it. The last two points share a height and
  // close the top flat.
  return Mesh().Add(Mesh::Lathe({{17, -1}, {11, 7}, {9.5f, 22}, {0, 22}}, 7).Faceted(), kRedRock);
}

// A shop with a false front and a porch toward the road.
Mesh Saloon(Rgba boards) {
  constexpr Rgba kOpening = Hex(0x33241a);
  Mesh shop;
  // The front is 9 high against the shop's 6 and faces -x. The sign and the door stick out 0.15
  // from it, and the side window 0.1 from the wall at z -5, so they don't share a plane with the
  // boards.
  shop.Add(Block({8, 6, 10}), boards).Add(Block({0.5f, 9, 10.4f}, {-4, 0, 0}), boards);
  shop.Add(Block({3, 0.3f, 10.4f}, {-5.6f, 4.2f, 0}), kWood);
  shop.Add(Block({0.2f, 1.6f, 6}, {-4.3f, 6.3f, 0}), Hex(0xf3e6c4));
  shop.Add(Block({0.2f, 3.2f, 2.2f}, {-4.3f, 0, 0}), kOpening).Add(Block({3, 2, 0.2f}, {0, 2, -5}), kOpening);
  for (const float z : {-4.9f, 4.9f}) shop.Add(Block({0.3f, 4.2f, 0.3f}, {-6.8f, 0, z}), kWood);
  return shop;
}

Mesh Fence() {
  Mesh fence = Block({0.15f, 0.25f, 6}, {0, 1.1f, 0});
  for (const float z : {-2.6f, 2.6f}) fence.Add(Block({0.3f, 1.7f, 0.3f}, {0, 0, z}));
  return Mesh().Add(fence, kWood);
}

// Square in plan, with its sides along the axes.
Mesh Taper(float radius, float height, float topRadius, float baseY = 0) {
  // The radius reaches to a corner, and the turn of 45 degrees brings the sides in line with the
  // axes. Radius 26 gives sides about 18.4 from the centre.
  return Mesh().Add(Mesh::Cone(radius, height, topRadius, 4).Faceted(), Rgba::White(),
                    {{0, baseY + height / 2, 0}, {0, 45, 0}});
}

// The gold cap starts at y 22 with the radius at which the sandstone ends, and has nearly the same
// slope, so the edges run on unbroken.
Mesh Pyramid() { return Mesh().Add(Taper(26, 22, 3.5f), kSandstone).Add(Taper(3.5f, 3.4f, 0, 22), kGold); }

Mesh Obelisk() {
  return Mesh()
      .Add(Block({2.6f, 1, 2.6f}), kLapis)
      .Add(Taper(1.3f, 10, 0.8f, 1), kSandstone)
      .Add(Taper(0.8f, 1.2f, 0, 11), kGold);
}

Mesh Column(float height) {
  // The blue ring is 0.06 wider than the shaft, or it would vanish inside it. It is measured from
  // the top, so a column of height 3 has it from 1.8 to 2.4.
  return Mesh()
      .Add(Mesh::Tube({}, {0, height, 0}, 0.8f, 8), Hex(0xf2dfb0))
      .Add(Mesh::Tube({0, height - 1.2f, 0}, {0, height - 0.6f, 0}, 0.86f, 8), kLapis)
      .Add(Block({2.2f, 0.6f, 2.2f}, {0, height, 0}), kSandstone);
}

}  // namespace

Landscape Forest() {
  return {
      "Forest",
      [] {
        return DirtRoad(Hex(0xa9825a), {{9, 0, Hex(0x8fae55)},
                                        {42, 0, Hex(0x5fa548)},
                                        {66, 12, Hex(0x4a8f42), 3},
                                        {kHorizon, 26, Hex(0x3c7a3e)}});
      },
      [](Site& site) {
        // Both firs are built once and serve the near and the far belt.
        const Mesh dark = Fir(Hex(0x2c7a48)), light = Fir(Hex(0x4c9c4a));
        site.Scatter({dark, light}, {14, 20, 7});
        site.Scatter({dark, light, Fir(Hex(0xd9a23c))}, {23, 42, 10});
        // The undergrowth stays between the verge, which ends at 9, and the first trunks at 14.
        site.Scatter({Toadstool(), Mesh().Add(Rock(1), Hex(0x9aa0a0)), Mesh().Add(Rock(1.3f), Hex(0x3f9145))},
                     {10.2f, 12.5f, 7});
      },
  };
}

Landscape WildWest() {
  return {
      "WildWest",
      [] {
        return DirtRoad(Hex(0xb98552), {{9, 0, Hex(0xcf9c60)}, {kHorizon, 0, Hex(0xe0b070)}});
      },
      [](Site& site) {
        site.Line({Fence()}, {9.6f, 9.6f, 7});
        site.Scatter({Cactus(), Cactus(), Mesh().Add(Rock(1.4f), kRedRock)}, {12.5f, 15, 4});
        // The porch reaches 7.1 toward the road, so at x 24 it ends at 16.9, behind the strip up
        // to 15 where the cacti are scattered.
        site.Line({Saloon(Hex(0xb5523f)), Saloon(Hex(0x5f8f96)), Saloon(Hex(0xc79a5a)), Cactus()},
                  {24, 26, 3});
        // A mesa's foot has radius 17, so at 55 it comes in to 38, well behind the shops.
        site.Scatter({Mesa()}, {55, 95, 2});
      },
  };
}

Landscape Egypt() {
  return {
      "Egypt",
      [] {
        constexpr Rgba kDune = Hex(0xe8c273);
        return Terrain({{7.2f, 0, Hex(0xc2a572)},
                        {7.6f, 0, kGold},
                        {8.4f, 0, kLapis},
                        {70, 0, kDune},
                        {100, 6, kDune, 4},
                        {kHorizon, 3, kDune}})
            .Add(Dashes(0), kSandstone);
      },
      [](Site& site) {
        site.Line({Column(6.5f), Column(6.5f), Column(3), Obelisk()}, {11, 11, 6});
        site.Scatter({Palm(), Palm(), Mesh().Add(Block({2.5f, 1.6f, 3.5f}), kSandstone)}, {16, 24, 4});
        // With sides 18.4 from its centre, a pyramid at 46 comes in to about 27.6, which keeps it
        // behind the palms and blocks placed up to 24.
        site.Line({Pyramid()}, {46, 75, 1});
      },
  };
}

}  // namespace Velora::Content::Scenery
