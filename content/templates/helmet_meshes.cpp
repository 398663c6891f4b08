/*
 * Models helmets from primitive meshes and registers them as numbered resources. Bodies, jaws and
 * visors are separate meshes that share one head-centred space, so they fit together without
 * offsets; the specials are whole helmets. The builders are plain functions that return a mesh by
 * value and lean on a few shared helpers for the shell, for mirroring and for bars across the
 * face. A builder's place in its list becomes part of the resource name, so reordering a list
 * changes which mesh a name gives.
 */
#include <initializer_list>
#include <string>

#include "content/templates/cloakroom_art.h"
#include "content/templates/rider_model.h"
#include "engine/render/mesh.h"

// Every helmet is modelled around a head of radius 1 that faces +z, and scaled to the rider when registered.
// Assembled helmets are white where their texture should show.
namespace Velora::Content {
namespace {

using engine::Mesh;
using engine::Rgba;
using engine::Vector3;

constexpr Rgba kWhite = Rgba::White();
constexpr Rgba kDark{0.12f, 0.12f, 0.15f};
constexpr Rgba kGlass{0.16f, 0.24f, 0.34f};
constexpr Rgba kSteel{0.68f, 0.72f, 0.78f};
constexpr Rgba kGold{1, 0.78f, 0.2f};
constexpr Rgba kRed{0.9f, 0.18f, 0.18f};
constexpr Rgba kOrange{1, 0.52f, 0.1f};
constexpr Rgba kGreen{0.25f, 0.62f, 0.28f};
constexpr Rgba kBrown{0.48f, 0.3f, 0.16f};
constexpr Rgba kPink{1, 0.66f, 0.76f};
constexpr int kFewSides = 6;

// A dome tipped back, so that it covers the neck and leaves the face free.
Mesh Shell(Rgba color = kWhite) {
  const Mesh dome =
      Mesh::Lathe({{0, -0.1f}, {1.2f, -0.1f}, {1.2f, 0.3f}, {0.95f, 0.8f}, {0.5f, 1.14f}, {0, 1.24f}});
  // The tilt lifts the rim, at radius 1.2, to about y = 0.41 in front and lowers it to about -0.49
  // behind.
  return Mesh().Add(dome, color, {{0, 0.05f, 0}, {-22, 0, 0}});
}

// Adds `part` on the right, and its mirror image on the left.
Mesh Paired(Mesh helmet, const Mesh& part, Rgba color, const Mesh::Pose& right) {
  // The pose is baked in before the mirroring, so that position and rotation are both reflected: a
  // horn at x = 0.95 that leans right gets a twin at -0.95 that leans left. White keeps the
  // colours that the side already has.
  const Mesh side = Mesh().Add(part, color, right);
  return helmet.Add(side).Add(side, kWhite, {{}, {}, {-1, 1, 1}});
}

// A bar around the front of the head, from ear to ear.
Mesh FrontBar(Rgba color, float earY, float frontY, float reach, float thickness) {
  const Vector3 ear{1.05f, earY, 0};
  // The cheek takes a third of the ear's height and two thirds of the front's. For the strap, with
  // 0 and -0.9, that is y = -0.6, at z = 0.34.
  const Vector3 cheek{0.8f, (earY + 2 * frontY) / 3, reach * 0.68f};
  const Vector3 front{0, frontY, reach};
  // Only the right half is made; it ends at x = 0, where its mirror image meets it.
  const Mesh half = Mesh::Tube(ear, cheek, thickness).Add(Mesh::Tube(cheek, front, thickness));
  return Paired({}, half, color, {});
}

Mesh RoundBody() { return Shell(); }
// A pitch of -95 degrees lays the cone on its back, with the tip pointing behind the head and
// slightly down.
Mesh AeroBody() { return Shell().Add(Mesh::Cone(0.85f, 1.4f), kWhite, {{0, 0.45f, -1.3f}, {-95, 0, 0}}); }
Mesh FinnedBody() {
  // Rolled by 90 degrees, the cylinder stands on edge as a disc 0.2 thick along the middle of the
  // head, and its top at y = 1.57 rises clear of the shell.
  return Shell().Add(Mesh::Cylinder(1.15f, 0.2f), kWhite, {{0, 0.42f, -0.18f}, {0, 0, 90}, {1, 1, 0.95f}});
}

Mesh StrapJaw() { return FrontBar(kDark, 0, -0.9f, 0.5f, 0.08f); }
Mesh GuardJaw() { return FrontBar(kWhite, -0.15f, -0.6f, 1.2f, 0.25f); }
Mesh CageJaw() {
  return FrontBar(kDark, 0, -0.35f, 1.25f, 0.07f).Add(FrontBar(kDark, 0, -0.75f, 1.1f, 0.07f));
}

Mesh PeakVisor() { return Mesh().Add(Mesh::Cylinder(0.85f, 0.08f), kDark, {{0, 0.52f, 0.95f}, {-8, 0, 0}}); }
Mesh ShieldVisor() {
  return Mesh().Add(Mesh::Sphere(1), kGlass, {{0, 0.2f, 0.35f}, {}, {1.05f, 0.45f, 0.9f}});
}
Mesh GogglesVisor() {
  return Paired(FrontBar(kDark, 0.15f, 0.18f, 1.05f, 0.08f), Mesh::Cylinder(0.32f, 0.3f), kGlass,
                {{0.38f, 0.18f, 0.98f}, {90, 15, 0}});
}

Mesh Horned() {
  // The cone leans outward by 15 degrees, and its base sits inside the end of the tube, which
  // hides the joint.
  const Mesh horn = Mesh::Tube({}, {0.6f, 0.3f, 0}, 0.22f)
                        .Add(Mesh::Cone(0.24f, 0.9f, 0, kFewSides), kWhite, {{0.68f, 0.66f, 0}, {0, 0, -15}});
  return Paired(Shell(kSteel), horn, kWhite, {{0.95f, 0.6f, 0}});
}

Mesh Knight() {
  return Mesh()
      .Add(Mesh::Lathe({{0, -0.95f}, {1.15f, -0.95f}, {1.2f, 0.6f}, {0.7f, 1.15f}, {0, 1.3f}}), kSteel)
      .Add(Mesh::Box({1.3f, 0.2f, 0.5f}), kDark, {{0, 0.2f, 0.98f}})
      .Add(Mesh::Sphere(1, kFewSides), kRed, {{0, 1.5f, -0.4f}, {}, {0.2f, 0.45f, 0.85f}});
}

Mesh Astronaut() {
  // The visor reaches z = 0.68 + 0.92 = 1.6, beyond the 1.4 of the white sphere, so it bulges out
  // in front and is buried elsewhere.
  return Mesh::Sphere(1.4f)
      .Add(Mesh::Sphere(1), kGold, {{0, 0.1f, 0.68f}, {}, {1.12f, 0.85f, 0.92f}})
      .Add(Mesh::Tube({1.2f, 0.4f, 0}, {1.3f, 1.9f, 0}, 0.06f), kRed);
}

Mesh Bunny() {
  const Mesh ear =
      Mesh::Capsule(0.3f, 1.7f, kFewSides).Add(Mesh::Capsule(0.18f, 1.2f, kFewSides), kPink, {{0, 0, 0.16f}});
  return Paired(Shell(), ear, kWhite, {{0.55f, 1.75f, -0.1f}, {-10, 0, -14}});
}

Mesh TrafficCone() {
  // The white stripe is a slice of a slightly wider cone. Between y = 1.3 and 1.7 the orange cone
  // narrows from 0.66 to 0.49, and the stripe from 0.69 to 0.52, so it stays 0.03 outside.
  return Mesh()
      .Add(Mesh::Box({2.3f, 0.15f, 2.3f}), kOrange, {{0, 0.5f, 0}})
      .Add(Mesh::Cone(1, 2, 0.15f), kOrange, {{0, 1.5f, 0}})
      .Add(Mesh::Cone(0.69f, 0.4f, 0.52f), kWhite, {{0, 1.5f, 0}});
}

Mesh Cowboy() {
  return Mesh()
      .Add(Mesh::Lathe({{0, 0.4f}, {1.3f, 0.4f}, {1.9f, 0.7f}, {1.05f, 0.55f}, {0.85f, 1.45f}, {0, 1.35f}}),
           kBrown)
      .Add(Mesh::Cone(1.07f, 0.2f, 1.02f), kDark, {{0, 0.7f, 0}});
}

Mesh Dinosaur() {
  Mesh helmet = Shell(kGreen);
  // Each spike is first set above the crown and then turned about the centre of the head, which
  // keeps them all at the same distance and pointing outward, from 30 degrees forward to straight
  // back.
  for (const float pitch : {30.0f, 0.0f, -30.0f, -60.0f, -90.0f}) {
    const Mesh spike = Mesh().Add(Mesh::Cone(0.28f, 0.7f, 0, kFewSides), kGold, {{0, 1.5f, 0}});
    helmet.Add(spike, kWhite, {{}, {pitch, 0, 0}});
  }
  return helmet;
}

Mesh Propeller() {
  return Shell(kRed)
      .Add(PeakVisor())
      .Add(Mesh::Tube({0, 1.2f, 0}, {0, 1.7f, 0}, 0.07f), kDark)
      .Add(Mesh::Sphere(1, kFewSides), kGold, {{0, 1.7f, 0}, {0, 25, 0}, {1.3f, 0.06f, 0.25f}});
}

void RegisterNumbered(const std::string& name, std::initializer_list<Mesh (*)()> builders) {
  int index = 0;
  for (const auto build : builders) {
    // Numbering starts at 0, so "body.0" is the round body. The factory keeps its own copy of the
    // function pointer and does not depend on the list.
    engine::Resources::Register("Meshes/Helmets/" + name + '.' + std::to_string(index++), [build] {
      auto mesh = std::make_shared<Mesh>();
      // Turns the modelling unit, a head of radius 1, into the rider's real head size.
      mesh->Add(build(), kWhite, {{}, {}, Vector3::One() * kRiderHeadRadius});
      return mesh;
    });
  }
}

}  // namespace

void RegisterHelmetMeshes() {
  RegisterNumbered("body", {RoundBody, AeroBody, FinnedBody});
  RegisterNumbered("jaw", {StrapJaw, GuardJaw, CageJaw});
  RegisterNumbered("visor", {PeakVisor, ShieldVisor, GogglesVisor});
  RegisterNumbered("special", {Horned, Knight, Astronaut, Bunny, TrafficCone, Cowboy, Dinosaur, Propeller});
}

}  // namespace Velora::Content
