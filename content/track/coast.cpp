// The city, the beach and the bridge.

#include "content/track/landscapes.h"

namespace Velora::Content::Scenery {

namespace {

using enum Site::Side;

constexpr Rgba kAsphalt = Hex(0x5b6070);
constexpr Rgba kPaint = Hex(0xf2f2ea);
constexpr Rgba kYellowPaint = Hex(0xf5c842);
constexpr Rgba kConcrete = Hex(0xb9bcc4);
constexpr Rgba kSand = Hex(0xf0dba0);
constexpr Rgba kSea = Hex(0x2f9fd0);
constexpr Rgba kTimber = Hex(0x8a6240);
constexpr Rgba kSteel = Hex(0xd9503c);

// Three lanes between solid lines, and what lies beyond them.
Mesh Highway(Rgba edgeLine, std::vector<Band> left, std::vector<Band> right) {
  for (std::vector<Band>* side : {&left, &right}) {
    side->insert(side->begin(), {{7.3f, 0, kAsphalt}, {7.6f, 0, edgeLine}, {kRoadEdge, 0, kAsphalt}});
  }
  return Terrain(left, right).Add(Dashes(-2.5f), kPaint).Add(Dashes(2.5f), kPaint);
}

// Rows of windows on the two walls that a rider sees.
Mesh Building(int floors, Rgba wall) {
  // kFace comes to 6.06, so the windows stand 0.06 in front of a wall at 6 instead of sharing its
  // plane.
  constexpr float kSide = 12, kFloor = 4, kFace = kSide / 2 + 0.06f;
  Mesh windows;
  for (int floor = 0; floor < floors; ++floor) {
    for (const float x : {-3.6f, 0.0f, 3.6f}) {
      windows.Add(Mesh::Quad({2.2f, 2.2f}), Hex(0xbfe3f5),
                  {{x, (static_cast<float>(floor) + 0.6f) * kFloor, -kFace}, {}});
    }
  }
  // Four floors give 17, which leaves some bare wall above the top windows, placed at 3.6 * 4 =
  // 14.4.
  const float height = static_cast<float>(floors) * kFloor + 1;
  // The windows already carry their colour, so the second copy goes in with white, turned a
  // quarter to cover the neighbouring wall.
  return Mesh()
      .Add(Block({kSide, height, kSide}), wall)
      .Add(Block({kSide + 0.8f, 0.7f, kSide + 0.8f}, {0, height, 0}), kConcrete)
      .Add(windows)
      .Add(windows, Rgba::White(), {{}, {0, 90, 0}});
}

Mesh StreetLamp() {
  constexpr Rgba kIron = Hex(0x3d4450);
  // The arm and the light reach toward -x, the side of the road: on a lamp at 9.6 the light ends
  // at 9.6 - 1.3 - 0.45 = 7.85.
  return Mesh()
      .Add(Block({0.3f, 8, 0.3f}), kIron)
      .Add(Block({1.8f, 0.25f, 0.25f}, {-0.75f, 8, 0}), kIron)
      .Add(Block({0.9f, 0.3f, 0.6f}, {-1.3f, 7.7f, 0}), Hex(0xfff2b8));
}

Mesh StreetTree() {
  return Mesh()
      .Add(Block({0.45f, 3, 0.45f}), kTimber)
      .Add(Mesh::Sphere(1.8f, 6).Faceted(), Hex(0x62b356), {{0, 4.2f, 0}, {}});
}

Mesh Parasol(Rgba cloth) {
  return Mesh()
      .Add(Block({0.15f, 3.4f, 0.15f}), kPaint)
      .Add(Mesh::Cone(2.2f, 0.9f, 0, 8).Faceted(), cloth, {{0, 3.6f, 0}, {}})
      .Add(Patch({1.6f, 0.06f, 0}, 1.4f, 3), cloth);
}

Mesh Sailboat() {
  return Mesh()
      .Add(Mesh::Prism({{-3.5f, 0}, {-4, 1.4f}, {5, 1.4f}, {3, 0}}, 2.6f), kTimber)
      .Add(Mesh::Prism({{-3, 2}, {1, 11}, {3.5f, 2}}, 0.15f), kPaint);
}

// The towers' feet, the deck's sides and the boats under the bridge all take this level, so they
// move together.
constexpr float kWaterLevel = -9;
constexpr float kCableX = 10.2f;

// One side of a span: a tower in the middle of the chunk, with its cable sagging toward both ends.
Mesh BridgeSpan() {
  constexpr float kTop = 30, kSag = 4, kHalf = kChunkDepth / 2;
  constexpr int kHangers = 14;
  // `along` runs from -1 to 1 over the chunk. Hanger 0 gives height 4 at z -kHalf, hanger 7 gives
  // 30 at z 0 and hanger 14 gives 4 again at kHalf. The equal ends let the cable join that of the
  // next chunk.
  const auto cable = [](int hanger) {
    const float along = 2.0f * static_cast<float>(hanger) / kHangers - 1, rise = 1 - std::abs(along);
    return Vector3{0, kSag + (kTop - kSag) * rise * rise, along * kHalf};
  };
  Mesh span = Block({1.8f, kTop + 1 - kWaterLevel, 2.4f}, {0, kWaterLevel, 0});
  // It covers x from -kCableX to 0, so from a tower standing at kCableX it reaches the middle of
  // the road and meets the beam from the other side.
  span.Add(Block({kCableX, 2, 1.6f}, {-kCableX / 2, kTop - 3, 0}));
  // Fourteen pieces of cable need fifteen points, hence cable(i + 1). The last point gets no
  // hanger, because the first hanger of a following span falls there.
  for (int i = 0; i < kHangers; ++i) {
    const Vector3 top = cable(i);
    span.Add(Mesh::Tube(top, cable(i + 1), 0.25f, 4)).Add(Mesh::Tube({0, 0, top.z}, top, 0.08f, 3));
  }
  return Mesh().Add(span, kSteel);
}

}  // namespace

Mesh Palm() {
  // Palm() stays out of the unnamed namespace because Egypt() plants it too. The two trunk tubes
  // share kBend, so the trunk has no break where it leans.
  constexpr Vector3 kBend{0.3f, 4.5f, 0}, kCrown{1.2f, 9, 0};
  constexpr int kLeaves = 7;
  Mesh leaf;
  const Vector3 left{-0.9f, 0.7f, 2}, right{0.9f, 0.7f, 2}, tip{0, -1, 4.4f};
  leaf.AddTriangle({}, left, right).AddTriangle(left, tip, right);
  leaf.AddTriangle({}, right, left).AddTriangle(left, right, tip);  // seen from below too
  Mesh palm;
  palm.Add(Mesh::Tube({}, kBend, 0.42f, 5), kTimber).Add(Mesh::Tube(kBend, kCrown, 0.32f, 5), kTimber);
  for (int i = 0; i < kLeaves; ++i)
    palm.Add(leaf, Hex(0x3fae52), {kCrown, {0, static_cast<float>(i) * 360.0f / kLeaves, 0}});
  return palm;
}

Mesh Rails(float x) {
  constexpr int kSleepers = 42;
  Mesh rails;
  // The half step at both ends keeps the spacing even across chunks: the last sleeper lies half a
  // gap before the seam and the next chunk's first one half a gap after it.
  for (int i = 0; i < kSleepers; ++i) {
    rails.Add(
        Patch({x, 3 * kPaintHeight, (static_cast<float>(i) + 0.5f) * kChunkDepth / kSleepers}, 3.6f, 0.7f),
        kTimber);
  }
  for (const float side : {-1.1f, 1.1f}) rails.Add(Beam(x + side, 0, 0.22f, 0.2f), kConcrete);
  return rails;
}

Landscape NewYork() {
  return {
      "NewYork",
      [] {
        const std::vector<Band> pavement = {
            {8.6f, 0, Hex(0xdcdee2)}, {15, 0, kConcrete}, {kHorizon, 0, Hex(0x8f949e)}};
        return Highway(kYellowPaint, pavement, pavement);
      },
      [](Site& site) {
        // A building is 12 wide, so at x 21 its front stands at 15, where the concrete band ends.
        // A smaller near value would push it onto the pavement.
        site.Line({Building(4, Hex(0xc9694f)), Building(6, Hex(0xe3c79a)), Building(5, Hex(0x7f9cb8)),
                   Building(3, Hex(0xd9935a)), Building(7, Hex(0x9a8aa8))},
                  {21, 23, 6});
        // These walls rise to 41 and 53 and the near row's to 29 at most, so they show above it.
        site.Line({Building(10, Hex(0x6f86a3)), Building(13, Hex(0xa9b4c2))}, {38, 56, 3});
        site.Line({StreetLamp()}, {9.6f, 9.6f, 3});
        site.Line({StreetTree()}, {12, 12, 4});
      },
  };
}

Landscape Beach() {
  return {
      "Beach",
      [] {
        // The left list comes first and falls to the sea at -0.6; the right one holds the railway
        // bed, from 9.3 to 18.8, and the hills. Sleepers 3.6 wide around 11.67 and 16.42 cover
        // 9.87 to 18.22, so both tracks fit on the bed.
        return Highway(kPaint,
                       {{24, 0, kSand},
                        {28, -0.5f, Hex(0xdcc283), 0.4f},
                        {29.5f, -0.6f, kPaint, 0.3f},
                        {44, -0.6f, Hex(0x5fd3d8)},
                        {kHorizon, -0.6f, kSea}},
                       {{9.3f, 0, kSand},
                        {18.8f, 0, Hex(0xb5a68a)},
                        {42, 0, kSand},
                        {62, 7, Hex(0xbcd07a), 2.5f},
                        {kHorizon, 12, Hex(0x7fbf62)}})
            // Under the trains that run beside the road.
            .Add(Rails(11.67f))
            .Add(Rails(16.42f));
      },
      [](Site& site) {
        site.Scatter({Palm()}, {12, 15, 4, Left});
        site.Scatter({Palm()}, {23, 40, 7, Right});
        site.Scatter({Parasol(Hex(0xf25c54)), Parasol(Hex(0x3f8fe0)), Parasol(kYellowPaint)},
                     {17, 22, 5, Left});
        // The water lies at -0.6, so -0.8 sinks the hulls by 0.2.
        site.Scatter({Sailboat()}, {40, 80, 2, Left, -0.8f});
      },
  };
}

Landscape Bridge() {
  return {
      "Bridge",
      [] {
        // Two bands at the same x make a vertical face: the deck ends at 11.2 and drops there to
        // the water.
        const std::vector<Band> deck = {
            {11.2f, 0, kConcrete}, {11.2f, kWaterLevel, kSteel}, {kHorizon, kWaterLevel, kSea}};
        return Highway(kPaint, deck, deck);
      },
      [](Site& site) {
        site.Line({Mesh().Add(Block({0.5f, 0.9f, 5.6f}), kPaint)}, {8.6f, 8.6f, 14});
        // A tower is 1.8 wide, so at kCableX it reaches 11.1 and stays within the deck's edge at
        // 11.2.
        site.Line({BridgeSpan()}, {kCableX, kCableX, 1});
        site.Scatter({Sailboat()}, {35, 100, 2, Both, kWaterLevel});
      },
  };
}

}  // namespace Velora::Content::Scenery
