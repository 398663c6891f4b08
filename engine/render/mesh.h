#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/resources.h"

namespace engine {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Rgba color = Rgba::White();
};

// Triangles that wind clockwise seen from their front. A model is composed from coloured primitives:
//
//   auto tree = std::make_shared<Mesh>();
//   tree->Add(Mesh::Cylinder(0.2f, 1), brown, {{0, 0.5f, 0}}).Add(Mesh::Cone(1, 2), green, {{0, 2, 0}});
//
// Defined in mesh.cpp; the primitives in primitives.cpp.
class Mesh : public Asset {
 public:
  // Where a part goes in a composed mesh.
  struct Pose {
    Vector3 position;
    Vector3 angles;
    Vector3 scale = Vector3::One();
  };

  static constexpr int kDefaultSides = 12;

  // The primitives are white and centred on the origin; the round ones stand on the y axis.
  static Mesh Box(Vector3 size = Vector3::One());
  // Half a box: a ramp that rises toward +z.
  static Mesh Wedge(Vector3 size = Vector3::One());
  // A side view of (z, y) points, in either direction, extruded along x. Every point must be visible from the
  // first one, as in any convex outline.
  static Mesh Prism(const std::vector<Vector2>& outline, float width);
  // In the xy plane, facing -z.
  static Mesh Quad(Vector2 size = {1, 1});
  static Mesh Cylinder(float radius, float height, int sides = kDefaultSides);
  static Mesh Cone(float radius, float height, float topRadius = 0, int sides = kDefaultSides);
  // A cylinder between two points.
  static Mesh Tube(Vector3 from, Vector3 to, float radius, int sides = kDefaultSides / 2);
  static Mesh Sphere(float radius, int sides = kDefaultSides);
  // `height` includes both caps.
  static Mesh Capsule(float radius, float height, int sides = kDefaultSides);
  // `radius` reaches the middle of the tube.
  static Mesh Torus(float radius, float tubeRadius, int sides = kDefaultSides);
  // A flat ring facing +y; a disc when `innerRadius` is 0.
  static Mesh Ring(float innerRadius, float outerRadius, int sides = kDefaultSides);
  // A profile of (radius, y) points turned about the y axis. Going up the profile, the surface faces outward.
  static Mesh Lathe(const std::vector<Vector2>& profile, int sides = kDefaultSides);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  // Three for each triangle.
  const std::vector<uint32_t>& indices() const { return indices_; }
  Bounds bounds() const { return Bounds::FromMinMax(min_, max_); }
  // Changes with every edit; meshes with equal revisions have equal contents.
  uint64_t revision() const { return revision_; }

  // Keeps the storage, so combining into a used mesh allocates nothing.
  void Clear();
  // Copies `part` in, its vertex colours multiplied by `tint` and its uvs mapped into `uvArea` (for a picture
  // that lies there in a larger texture). Mirroring keeps the faces outward.
  Mesh& Append(const Mesh& part, const Matrix4& matrix, Rgba tint = Rgba::White(),
               Rect uvArea = {0, 0, 1, 1});
  Mesh& Add(const Mesh& part, Rgba tint, const Pose& pose);
  Mesh& Add(const Mesh& part, Rgba tint = Rgba::White()) { return Append(part, {}, tint); }
  // Flat faces; the corners go clockwise, a quad's from the bottom-left corner of the texture.
  Mesh& AddTriangle(Vector3 a, Vector3 b, Vector3 c, Rgba color = Rgba::White());
  Mesh& AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Rgba color = Rgba::White());
  // `indices` count from the first of `vertices`; one beyond them throws std::out_of_range.
  Mesh& AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  // A copy in which every triangle is shaded flat.
  Mesh Faceted() const;

 private:
  void Push(const Vertex& vertex);
  void Touch();

  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Vector3 min_, max_;
  uint64_t revision_ = 0;
};

// The axis-aligned box around a transformed box.
Bounds TransformBounds(const Bounds& bounds, const Matrix4& matrix);
// The axis-aligned box around both.
Bounds Enclose(const Bounds& a, const Bounds& b);

}  // namespace engine
