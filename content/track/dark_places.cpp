// The moon and the cave.

#include "content/track/landscapes.h"

namespace Velora::Content::Scenery {

namespace {

constexpr Rgba kDust = Hex(0xb4b6c2);
constexpr Rgba kHull = Hex(0xf0f2f7);
constexpr Rgba kNeon = Hex(0x4fe3ff);
constexpr Rgba kStone = Hex(0x9a8270);
constexpr Rgba kProp = Hex(0xb07a48);

Mesh Crater(float radius) {
  // The profile runs inward at unit radius: ground at 1, crest 0.22 high at 0.78, foot at 0.55.
  // The floor reaches 0.6, so its edge is hidden under the rim's inner slope and leaves no gap.
  const Mesh rim = Mesh::Lathe({{1, 0}, {0.78f, 0.22f}, {0.55f, 0.02f}}, 9).Faceted();
  const Mesh crater = Mesh().Add(rim, kDust).Add(Mesh::Ring(0, 0.6f, 9), Hex(0x747788), {{0, 0.03f, 0}, {}});
  // Height scales with the radius, so Crater(8) has a crest at 1.76. White keeps the colours given
  // above.
  return Mesh().Add(crater, Rgba::White(), {{}, {}, Vector3::One() * radius});
}

Mesh Dome() {
  return Mesh()
      .Add(Mesh::Lathe({{6, 0}, {5.4f, 2.8f}, {3.2f, 5}, {0, 5.8f}}, 10).Faceted(), kHull)
      .Add(Block({3, 2.6f, 2.6f}, {-6, 0, 0}), Hex(0xf08a3c))
      .Add(Mesh::Tube({0, 5, 0}, {0, 9, 0}, 0.12f, 4), kHull);
}

Mesh Rocket() {
  constexpr Rgba kTrim = Hex(0xe5483c);
  Mesh rocket;
  // The hull ends at y 11 with radius 1.8. The nose is 4 high and placed by its centre, so 13 puts
  // its base, of the same radius and side count, exactly there.
  rocket.Add(Mesh::Lathe({{1.2f, 1.5f}, {2, 5}, {1.8f, 11}}, 8), kHull);
  rocket.Add(Mesh::Cone(1.8f, 4, 0, 8), kTrim, {{0, 13, 0}, {}});
  // The fins reach down to y 0 while the hull starts at 1.5, so the rocket stands on them.
  for (const float yaw : {0.0f, 120.0f, 240.0f}) {
    rocket.Add(Mesh::Prism({{1.2f, 2}, {1.8f, 6}, {4, 0}}, 0.3f), kTrim, {{}, {0, yaw, 0}});
  }
  return rocket;
}

// It points down when `height` is negative.
Mesh Spike(float radius, float height) {
  // The unit cone is stretched to `height` and moved by half of it, which keeps its base at y 0.
  // With -9 the centre is at -4.5 and the tip at -9.
  return Mesh().Add(Mesh::Cone(radius, 1, 0, 5), kStone, {{0, height / 2, 0}, {}, {1, height, 1}}).Faceted();
}

Mesh Crystals(Rgba color) {
  // Drawn unlit, so the shards are told apart by their shades.
  const Mesh shard = Mesh::Lathe({{0.25f, 0}, {0.45f, 1.8f}, {0, 2.6f}}, 4);
  // WithAlpha(1) keeps the darker shards opaque, whatever the scaling does to alpha.
  return Mesh()
      .Add(shard, color)
      .Add(shard, (color * 0.75f).WithAlpha(1), {{0.3f, 0, 0}, {0, 0, -32}, Vector3::One() * 0.7f})
      .Add(shard, (color * 0.55f).WithAlpha(1), {{-0.3f, 0, 0}, {20, 0, 28}, Vector3::One() * 0.6f});
}

// Above the camera at the top of the highest jump.
constexpr float kCaveRoof = 38;
constexpr float kPitPropX = 10;

Mesh PitProp() {
  constexpr float kHeight = 27;
  // The beam is 11.5 long around x -4.25, so it runs from -10 to 1.5. With the post at kPitPropX
  // it ends over the middle of the road, where the opposite prop's beam meets it.
  return Mesh()
      .Add(Block({1, kHeight, 1}), kProp)
      .Add(Block({kPitPropX + 1.5f, 1.2f, 1.2f}, {(1.5f - kPitPropX) / 2, kHeight, 0}), kProp);
}

// The opening that crossing traffic comes out of.
Mesh SideTunnel() {
  constexpr float kWidth = 2 * kCrossingHalfWidth;
  // The black block is 0.2 longer than the frame, so it shows 0.1 in front of both ends; being 2
  // narrower and 1 lower, it leaves the timber visible around the opening.
  return Mesh().Add(Block({14, 6, kWidth + 2}), kProp).Add(Block({14.2f, 5, kWidth}), Hex(0x000000));
}

}  // namespace

Landscape Moon() {
  return {
      "Moon",
      [] {
        return Terrain({{kRoadEdge, 0, Hex(0x646b88)},
                        {9, 0, Hex(0x3b4058)},
                        {55, 0, kDust},
                        {80, 11, kDust, 5},
                        {kHorizon, 4, kDust}})
            .Add(Dashes(0), kHull);
      },
      [](Site& site) {
        // The near value leaves room for the widest crater: radius 4 at 14.5 reaches in to 10.5,
        // still outside the band that ends at 9.
        site.Scatter({Crater(3), Crater(4), Mesh().Add(Rock(1.5f), kDust)}, {14.5f, 18, 5});
        site.Scatter({Dome(), Rocket(), Crater(7)}, {28, 34, 2});
        site.Scatter({Crater(8), Mesh().Add(Rock(4), kDust)}, {44, 52, 3});
      },
      [](Site& site) {
        for (const float x : {-kRoadEdge, kRoadEdge}) site.mesh.Add(Beam(x, 0, 0.3f, 0.12f), kNeon);
        site.Line({Mesh().Add(Mesh::Sphere(0.35f, 6), Hex(0xffb347))},
                  {9.6f, 9.6f, 6, Site::Side::Both, 0.3f});
      },
  };
}

Landscape Cave() {
  return {
      "Cave",
      [] {
        // The outline goes out to x 26 and then folds back to 0 as it climbs, so the two sides
        // close into a roof over the road.
        return Terrain({{kRoadEdge, 0, Hex(0xb89c7c)},
                        {17, 0, Hex(0x86705e)},
                        {22, 5, kStone, 1.5f},
                        {26, 14, kStone, 2},
                        {24, 26, kStone, 2},
                        {13, kCaveRoof - 3, kStone, 2},
                        {0, kCaveRoof, kStone}})
            .Add(Dashes(0), Hex(0xd9c4a3));
      },
      [](Site& site) {
        // The tunnels are 14 long, so at x 24 their mouths lie at 17, where the level floor ends
        // and the wall begins. A chunk without a crossing keeps its wall whole.
        if (site.hasCrossing()) {
          for (const float x : {-24.0f, 24.0f})
            site.mesh.Add(SideTunnel(), Rgba::White(), {{x, 0, kCrossingZ}, {}});
        }
        site.Line({PitProp()}, {kPitPropX, kPitPropX, 2});
        site.Scatter({Spike(1.2f, 5), Spike(1.8f, 9), Mesh().Add(Rock(2), kStone)}, {13, 19, 8});
        // The roof slopes down to 35 at x 13, so spikes hung from kCaveRoof have their bases
        // buried in it. Their tips come down to 29 and 26.
        site.Scatter({Spike(1.5f, -9), Spike(2, -12)}, {6, 15, 5, Site::Side::Both, kCaveRoof});
      },
      [](Site& site) {
        site.Scatter({Crystals(kNeon), Crystals(Hex(0xc77dff)), Crystals(Hex(0x6dffb0))}, {10, 16, 7});
        // A lamp 0.6 wide at 9.2 touches the post's inner face at 9.5. Its count and x follow the
        // line of props, so change them together.
        site.Line({Mesh().Add(Block({0.6f, 0.9f, 0.6f}), Hex(0xffd27a))},
                  {kPitPropX - 0.8f, kPitPropX - 0.8f, 2, Site::Side::Both, 6});
      },
  };
}

}  // namespace Velora::Content::Scenery
