/*
 * Builds the basic shapes. Boxes and quads are laid out corner by corner, Prism extrudes an
 * outline along x, and the round shapes all end in Lathe, which turns a profile about the y axis.
 * A profile must run with the outside on its right, so from bottom to top for a solid, because
 * both the normals and the winding follow from its direction.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh.h"

namespace engine {
namespace {

// A lathe's surface is shaded smoothly over profile corners flatter than this (the cosine of 50 degrees).
constexpr float kSmoothCosine = 0.64f;

// Appends the points of an arc to a profile, counter-clockwise.
void AddArc(std::vector<Vector2>& profile, Vector2 center, float radius, float from, float to, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
    // Rounding can leave the cosine of 90 degrees a hair below zero. The clamp puts the point
    // exactly on the axis, where Lathe leaves out the collapsed triangle.
    profile.push_back(
        {std::max(0.0f, center.x + std::cos(angle) * radius), center.y + std::sin(angle) * radius});
  }
}

// Turns the direction a quarter clockwise: (1, -1) to (1, 1) gives (2, 0), normalized to (1, 0),
// which points away from the axis.
Vector3 SegmentNormal(Vector2 from, Vector2 to) {
  return Vector3{to.y - from.y, from.x - to.x, 0}.Normalized();
}

// At the ends of a profile the neighbour is zero, so the dot product is 0 and the own normal
// stays.
Vector3 SmoothedNormal(Vector3 own, Vector3 neighbour) {
  return Dot(own, neighbour) > kSmoothCosine ? (own + neighbour).Normalized() : own;
}

}  // namespace

Mesh Mesh::Quad(Vector2 size) {
  const Vector2 half = size / 2;
  Mesh quad;
  quad.AddQuad({-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0});
  return quad;
}

Mesh Mesh::Box(Vector3 size) {
  // Each face is given by the right and up of a viewer who looks at it, so textures read the right way round.
  constexpr Vector3 kX = Vector3::Right(), kY = Vector3::Up(), kZ = Vector3::Forward();
  constexpr Vector3 kFaces[][2] = {{kX, kY}, {-kX, kY}, {kZ, kY}, {-kZ, kY}, {kX, kZ}, {kX, -kZ}};
  const Vector3 half = size / 2;
  Mesh box;
  for (const auto& [right, up] : kFaces) {
    // The products work per component, so each axis picks its own half extent. A size of (2, 4, 6)
    // puts the first face's centre at (0, 0, -3), with x = (1, 0, 0) and y = (0, 2, 0).
    const Vector3 center = Cross(up, right) * half, x = right * half, y = up * half;
    box.AddQuad(center - x - y, center - x + y, center + x + y, center + x - y);
  }
  return box;
}

Mesh Mesh::Wedge(Vector3 size) {
  const Vector3 half = size / 2;
  return Prism({{-half.z, -half.y}, {half.z, half.y}, {half.z, -half.y}}, size.x);
}

Mesh Mesh::Prism(const std::vector<Vector2>& outline, float width) {
  const size_t count = outline.size();
  float area = 0;
  for (size_t i = 0; i < count; ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % count];
    area += a.x * b.y - b.x * a.y;
  }
  // Seen from +x the outline appears as given, so a counter-clockwise one starts on the other side.
  const float side = area > 0 ? -width / 2 : width / 2;
  const auto corner = [&](size_t i, float x) {
    return Vector3{x, outline[i % count].y, outline[i % count].x};
  };

  Mesh prism;
  for (size_t i = 0; i < count; ++i) {
    prism.AddQuad(corner(i, -side), corner(i + 1, -side), corner(i + 1, side), corner(i, side));
  }
  // Both caps fan out from corner 0, so the outline must be convex or at least lie wholly in view
  // of that corner.
  for (size_t i = 1; i + 1 < count; ++i) {
    prism.AddTriangle(corner(0, side), corner(i, side), corner(i + 1, side));
    prism.AddTriangle(corner(0, -side), corner(i + 1, -side), corner(i, -side));
  }
  return prism;
}

Mesh Mesh::Cylinder(float radius, float height, int sides) { return Cone(radius, height, radius, sides); }

Mesh Mesh::Cone(float radius, float height, float topRadius, int sides) {
  const float half = height / 2;
  return Lathe({{0, -half}, {radius, -half}, {topRadius, half}, {0, half}}, sides);
}

Mesh Mesh::Tube(Vector3 from, Vector3 to, float radius, int sides) {
  const Vector3 direction = (to - from).Normalized();
  const Vector3 pivot = Cross(Vector3::Up(), direction).Normalized();
  // The pivot is zero for a vertical tube. Even one that points straight down needs no turn, as a
  // cylinder has the same shape upside down. The clamp keeps rounding from taking acos out of its
  // domain, which would give NaN.
  const Quaternion rotation =
      pivot == Vector3{}
          ? Quaternion{}
          : Quaternion::AngleAxis(std::acos(Clamp(direction.y, -1.0f, 1.0f)) * kRadToDeg, pivot);
  Mesh tube;
  tube.Append(Cylinder(radius, Distance(from, to), sides),
              Matrix4::TRS((from + to) / 2, rotation, Vector3::One()));
  return tube;
}

Mesh Mesh::Sphere(float radius, int sides) { return Capsule(radius, 2 * radius, sides); }

Mesh Mesh::Capsule(float radius, float height, int sides) {
  const float offset = std::max(0.0f, height / 2 - radius);
  // Two steps make corners of 45 degrees, whose cosine of 0.71 still passes kSmoothCosine. A
  // single step would turn by 90 degrees at a sphere's equator and leave a crease.
  const int steps = std::max(2, sides / 4);
  std::vector<Vector2> profile;
  AddArc(profile, {0, -offset}, radius, -90, 0, steps);
  AddArc(profile, {0, offset}, radius, 0, 90, steps);
  return Lathe(profile, sides);
}

Mesh Mesh::Torus(float radius, float tubeRadius, int sides) {
  constexpr int kTubeSides = 8;
  std::vector<Vector2> profile;
  AddArc(profile, {radius, 0}, tubeRadius, -180, 180, kTubeSides);
  return Lathe(profile, sides);
}

Mesh Mesh::Ring(float innerRadius, float outerRadius, int sides) {
  // Running from the outer to the inner radius makes the normal point up; the other order would
  // turn the ring over.
  return Lathe({{outerRadius, 0}, {innerRadius, 0}}, sides);
}

Mesh Mesh::Lathe(const std::vector<Vector2>& profile, int sides) {
  if (sides < 3) throw std::invalid_argument("A round mesh needs at least three sides");
  std::vector<Vector2> points = profile;
  // A segment without length has no direction to take a normal from, so repeats go first, such as
  // the doubled tip of a cone with topRadius 0. The size check must follow, since minmax needs a
  // non-empty range.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) return {};
  const auto [lowest, highest] = std::ranges::minmax(points, {}, &Vector2::y);
  const auto normalOf = [&](size_t segment) {
    return segment < points.size() - 1 ? SegmentNormal(points[segment], points[segment + 1]) : Vector3{};
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  const auto addCircle = [&, bottom = lowest.y, top = highest.y](Vector2 point, Vector3 normal) {
    // One vertex more than there are sides: the last repeats the first one's place with u = 1
    // instead of 0, or the texture would run backwards across the last side.
    for (int i = 0; i <= sides; ++i) {
      const float turn = static_cast<float>(i) / static_cast<float>(sides);
      const Vector3 outward{std::cos(turn * 2 * kPi), 0, std::sin(turn * 2 * kPi)};
      vertices.push_back({outward * point.x + Vector3::Up() * point.y,
                          outward * normal.x + Vector3::Up() * normal.y,
                          {turn, InverseLerp(bottom, top, point.y)}});
    }
  };

  for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
    // Each segment gets two circles of its own, so that neighbours can meet at a sharp corner with
    // different normals. With 8 sides the first segment has low = 0 and high = 9, and the next
    // starts at 18.
    const auto low = static_cast<uint32_t>(vertices.size());
    const uint32_t high = low + sides + 1;
    const Vector3 normal = normalOf(segment);
    addCircle(points[segment], segment > 0 ? SmoothedNormal(normal, normalOf(segment - 1)) : normal);
    addCircle(points[segment + 1], SmoothedNormal(normal, normalOf(segment + 1)));
    for (uint32_t i = 0; i < static_cast<uint32_t>(sides); ++i) {
      // On the axis a quad shrinks to one triangle.
      if (points[segment + 1].x > 0) indices.insert(indices.end(), {low + i, high + i, high + i + 1});
      if (points[segment].x > 0) indices.insert(indices.end(), {low + i, high + i + 1, low + i + 1});
    }
  }
  Mesh mesh;
  mesh.AddTriangles(vertices, indices);
  return mesh;
}

}  // namespace engine
