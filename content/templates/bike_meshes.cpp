/*
 * Builds the parts of bikes and other rides as coloured meshes put together from tubes, boxes and
 * other primitives. The bodies start from Saddle and are laid out around the RiderFit points, such
 * as the crank, the axles and the steering pivot, so a change to those points moves the geometry
 * with it. Handlebars are built around the steering pivot, and wheels and pedals around their own
 * centre, so each has to be placed by whoever uses it.
 */
#include "content/templates/bike_meshes.h"

#include "game/race/rider_pose.h"

namespace Velora::Content::BikeMeshes {

using engine::Mesh;
using engine::Rgba;
using engine::Vector3;
using namespace Application::Entities::RiderFit;

namespace {

constexpr Rgba kPaint = Rgba::White();
constexpr Rgba kRubber{0.12f, 0.12f, 0.14f};
constexpr Rgba kSteel{0.75f, 0.77f, 0.8f};
constexpr Rgba kGold{1, 0.78f, 0.2f};
// Derived from the hips, so the seat follows the rider's pose.
constexpr Vector3 kSaddle = kHips - Vector3{0, 0.12f, 0.02f};
constexpr Vector3 kSeatJoint{0, 0.7f, -0.22f};
// Relative to the steering pivot, which is the origin of a handlebar mesh.
constexpr Vector3 kGrip = kRightGrip - kSteerPivot;
constexpr Vector3 kAcross{0, 0, 90};  // lays a round primitive's axis along x
constexpr float kSides[] = {-1, 1};
constexpr int kTubeSides = 5;

// Joins each point to the one before it, so three points make two tubes. The path needs at least
// one point, as the loop starts from the second.
void AddTubes(Mesh& mesh, std::initializer_list<Vector3> path, float radius, Rgba color) {
  for (const Vector3* point = path.begin() + 1; point != path.end(); ++point) {
    mesh.Add(Mesh::Tube(point[-1], *point, radius, kTubeSides), color);
  }
}

Mesh Saddle(Rgba postColor) {
  Mesh mesh;
  mesh.Add(Mesh::Box({0.16f, 0.06f, 0.28f}), kRubber, {kSaddle});
  AddTubes(mesh, {kSaddle, kSeatJoint, kCrank}, 0.03f, postColor);
  return mesh;
}

// A bar that dips by `rise` between the grips.
Mesh Bar(float rise, Rgba color) {
  // A negative `rise` puts the clamp above the grips, as the third handlebar style does with
  // -0.07.
  const Vector3 clamp{0, kGrip.y - rise, kGrip.z};
  Mesh mesh;
  AddTubes(mesh, {{}, clamp}, 0.028f, color);
  for (const float side : kSides) {
    // Only x is mirrored, so both grips keep the same height and reach. `out` points away from the
    // middle on either side.
    const Vector3 grip = kGrip * Vector3{side, 1, 1}, out{side * 0.07f, 0, 0};
    AddTubes(mesh, {clamp, clamp + out, grip - out}, 0.02f, color);
    AddTubes(mesh, {grip - out, grip + out}, 0.03f, kRubber);
  }
  return mesh;
}

}  // namespace

Mesh Frame(int style) {
  constexpr Vector3 kLowHead = kSteerPivot + Vector3{0, -0.1f, 0.02f};
  Mesh mesh = Saddle(kPaint);
  for (const float side : kSides) {
    // The stays reach the axle 0.07 to each side, which matches the ends of the wheel's hub, 0.14
    // long.
    AddTubes(mesh, {kSeatJoint, kRearAxle + Vector3{side * 0.07f, 0, 0}, kCrank}, 0.022f, kPaint);
  }
  AddTubes(mesh, {kCrank, kLowHead, kSteerPivot}, 0.038f, kPaint);
  // A style outside 0 to 2 falls to the blade, while Handlebar and Wheel index a table and need a
  // style from 0 to kStyles - 1.
  switch (style) {
    case 0:  // diamond
      AddTubes(mesh, {kSeatJoint, kSteerPivot}, 0.032f, kPaint);
      break;
    case 1:  // step-through, with a rack
      AddTubes(mesh, {{0, 0.48f, -0.12f}, {0, 0.52f, 0.12f}, kSteerPivot}, 0.03f, kPaint);
      mesh.Add(Mesh::Box({0.18f, 0.03f, 0.42f}), kPaint, {{0, 0.7f, -0.5f}});
      break;
    case 2:  // cruiser, with a tank
      AddTubes(mesh, {kSeatJoint, {0, 0.8f, 0.05f}, kSteerPivot}, 0.032f, kPaint);
      // Turned by 90 degrees about x, so that the capsule lies along the bike.
      mesh.Add(Mesh::Capsule(0.08f, 0.42f, 6), kPaint, {{0, 0.77f, 0.14f}, {90, 0, 0}});
      break;
    default:  // one solid blade
      // The outline is given as z and y: its last corner, -0.22 and 0.7, is the seat joint.
      mesh.Add(Mesh::Prism({{-0.05f, 0.32f}, {0.41f, 0.72f}, {0.4f, 0.82f}, {-0.22f, 0.7f}}, 0.06f), kPaint);
  }
  return mesh;
}

Mesh BareHandlebar() { return Bar(0.06f, kSteel); }

Mesh Handlebar(int style) {
  constexpr struct {
    float rise;
    Rgba color;
  } kBars[kStyles] = {{0.03f, kSteel}, {0.2f, kSteel}, {-0.07f, kRubber}, {0.12f, kGold}};
  const auto [rise, color] = kBars[style];
  Mesh mesh = Bar(rise, color);
  for (const float side : kSides) {
    const Vector3 out{side * 0.065f, 0, 0};
    // The fork legs start at the pivot, spread to the sides and end level with the front axle,
    // which is converted to the mesh's own origin.
    AddTubes(mesh, {{}, out + Vector3{0, -0.12f, 0.03f}, kFrontAxle - kSteerPivot + out}, 0.02f, color);
  }
  return mesh;
}

Mesh Wheel(int style) {
  constexpr struct {
    float tyre;
    int spokes;  // each right across the wheel
    float spokeWidth;
    Rgba color;
  } kWheels[kStyles] = {{0.045f, 4, 0.018f, kSteel},
                        {0.06f, 2, 0.08f, kGold},
                        {0.035f, 3, 0.05f, {0.9f, 0.25f, 0.2f}},
                        {0.05f, 3, 0.2f, {0.95f, 0.95f, 0.95f}}};
  const auto [tyre, spokes, spokeWidth, color] = kWheels[style];
  // The tyre is 2 * tyre deep, so the outer radius stays kWheelRadius in each style and a thicker
  // tyre only shrinks the rim.
  const float rim = kWheelRadius - 2 * tyre;
  Mesh mesh;
  // The profile pairs a radius with an offset along the axle, and repeats its first point to close
  // the ring.
  mesh.Add(Mesh::Lathe({{rim, -tyre / 2},
                        {rim + tyre, -tyre},
                        {kWheelRadius, 0},
                        {rim + tyre, tyre},
                        {rim, tyre / 2},
                        {rim, -tyre / 2}},
                       14),
           kRubber, {{}, kAcross});
  for (int spoke = 0; spoke < spokes; ++spoke) {
    // A spoke crosses the whole wheel, so half a turn is shared out: 4 spokes stand at 0, 45, 90
    // and 135 degrees and show as 8 arms.
    mesh.Add(Mesh::Box({0.025f, 2 * rim, spokeWidth}), color,
             {{}, {180.0f * static_cast<float>(spoke) / static_cast<float>(spokes), 0, 0}});
  }
  return mesh.Add(Mesh::Cylinder(0.04f, 0.14f, 6), kSteel, {{}, kAcross});
}

// The right crank points up.
Mesh Pedals() {
  Mesh mesh;
  mesh.Add(Mesh::Cylinder(0.08f, 0.09f, 8), kSteel, {{}, kAcross});
  for (const float side : kSides) {
    // `side` scales the whole vector, not just x, so the left crank points down while the right
    // one points up.
    mesh.Add(Mesh::Box({0.02f, kCrankRadius, 0.03f}), kSteel, {Vector3{0.06f, kCrankRadius / 2, 0} * side});
    mesh.Add(Mesh::Box({0.11f, 0.03f, 0.04f}), kRubber, {Vector3{0.11f, kCrankRadius, 0} * side});
  }
  return mesh;
}

Mesh SolidWheel(float radius, float width, Rgba tyre, Rgba hub) {
  Mesh mesh;
  mesh.Add(Mesh::Cylinder(radius, width), tyre, {{}, kAcross});
  // The hub is 0.02 wider than the tyre and stands out 0.01 on each face; at equal width the two
  // faces would coincide.
  return mesh.Add(Mesh::Cylinder(radius * 0.6f, width + 0.02f, 5), hub, {{}, kAcross});
}

Mesh MonoWheelBody(Rgba paint) {
  Mesh mesh = Saddle(paint);
  AddTubes(mesh, {kSeatJoint, {0, 0.76f, 0.05f}, kSteerPivot}, 0.07f, paint);
  return mesh;
}

Mesh HalfBikeBody(Rgba paint) {
  Mesh mesh = Saddle(paint);
  // The frame runs from a low tail through the crank to the steering pivot; the steel bar below
  // crosses it at the tail, 0.4 wide.
  AddTubes(mesh, {{0, 0.14f, -0.42f}, kCrank, kSteerPivot}, 0.04f, paint);
  AddTubes(mesh, {{-0.2f, 0.14f, -0.42f}, {0.2f, 0.14f, -0.42f}}, 0.025f, kSteel);
  return mesh;
}

Mesh QuadBody(Rgba paint) {
  Mesh mesh = Saddle(kRubber);
  mesh.Add(
      Mesh::Prism({{-0.7f, 0.45f}, {0.75f, 0.35f}, {0.7f, 0.62f}, {0.35f, 0.82f}, {-0.65f, 0.78f}}, 0.16f),
      paint);
  mesh.Add(Mesh::Box({0.5f, 0.05f, 1.1f}), kRubber, {{0, 0.26f, 0}});
  // The sides serve as front and back here: one plate at z 0.55 and one at -0.55, tilted by
  // opposite angles.
  for (const float end : kSides) {
    mesh.Add(Mesh::Box({0.86f, 0.07f, 0.42f}), paint, {{0, 0.63f, end * 0.55f}, {end * 12, 0, 0}});
  }
  return mesh.Add(Mesh::Box({0.22f, 0.1f, 0.06f}), kGold, {{0, 0.55f, 0.76f}});
}

Mesh TrikeBody(Rgba paint) {
  Mesh mesh = Saddle(paint);
  // One path of three tubes, which goes forward along the bottom and comes back from the pivot to
  // the seat joint.
  AddTubes(mesh, {kRearAxle, kCrank, kSteerPivot, kSeatJoint}, 0.045f, paint);
  return mesh.Add(Mesh::Box({0.52f, 0.3f, 0.4f}), paint, {kRearAxle + Vector3{0, 0.1f, 0}});
}

Mesh LogBody(Rgba paint) {
  Mesh mesh = Saddle(paint);
  AddTubes(mesh, {{0, 0.74f, -0.55f}, {0, 0.76f, 0.5f}}, 0.09f, paint);
  for (const float side : kSides) {
    const Vector3 out{side * 0.3f, 0, 0};
    // Each side has its own rail past both axles, 0.3 from the middle, and the two meet again at
    // the seat joint and the pivot.
    AddTubes(mesh, {kSeatJoint, kRearAxle + out, kFrontAxle + out, kSteerPivot}, 0.045f, paint);
  }
  return mesh;
}

}  // namespace Velora::Content::BikeMeshes
