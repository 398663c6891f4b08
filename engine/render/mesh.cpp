/*
 * Builds triangle meshes by copying parts, faces or raw vertices into one vertex list and one
 * index list. New vertices go through Push, which grows the bounds along with the list, and each
 * public edit ends in Touch, which gives the mesh a new revision. Indices are shifted by the
 * number of vertices present before the edit, so that number has to be read before the first Push.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Vector3 Abs(Vector3 v) { return Max(v, -v); }

// Unlike Normalized, keeps the direction of the tiny products that small parts give.
Vector3 Unit(Vector3 v) {
  const float length = v.Length();
  return length > 0 ? v / length : v;
}

Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) { return Unit(Cross(b - a, c - a)); }

}  // namespace

void Mesh::Clear() {
  vertices_.clear();
  indices_.clear();
  min_ = max_ = {};
  Touch();
}

Mesh& Mesh::Append(const Mesh& part, const Matrix4& matrix, Rgba tint, Rect uvArea) {
  const Vector3 x = matrix.Column(0), y = matrix.Column(1), z = matrix.Column(2);
  // The cofactors keep normals upright under an uneven scale.
  const Vector3 normalX = Cross(y, z), normalY = Cross(z, x), normalZ = Cross(x, y);
  // This is the determinant, negative when the matrix mirrors. The cofactors then point normals
  // inward: under a scale of (-1, 1, 1), normalY is (0, -1, 0), so the normal is negated below.
  const bool mirrored = Dot(x, normalX) < 0;

  // By index and by value, as `part` may be this mesh.
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (size_t i = 0, count = part.vertices_.size(); i < count; ++i) {
    const Vertex vertex = part.vertices_[i];
    const Vector3 normal =
        Unit(normalX * vertex.normal.x + normalY * vertex.normal.y + normalZ * vertex.normal.z);
    // With an area of x 0.5 and width 0.5, a u of 0.5 becomes 0.75.
    const Vector2 uv{uvArea.x + vertex.uv.x * uvArea.width, uvArea.y + vertex.uv.y * uvArea.height};
    Push({matrix.MultiplyPoint(vertex.position), mirrored ? -normal : normal, uv, vertex.color * tint});
  }
  // The count is fixed before the list grows, so a mesh appended to itself ends up doubled.
  for (size_t i = 0, count = part.indices_.size(); i < count; i += 3) {
    const uint32_t a = base + part.indices_[i], b = base + part.indices_[i + 1],
                   c = base + part.indices_[i + 2];
    // Mirroring reverses the winding; swapping two corners makes it clockwise from the front
    // again.
    indices_.insert(indices_.end(), {a, mirrored ? c : b, mirrored ? b : c});
  }
  Touch();
  return *this;
}

Mesh& Mesh::Add(const Mesh& part, Rgba tint, const Pose& pose) {
  return Append(part, Matrix4::TRS(pose.position, Quaternion::Euler(pose.angles), pose.scale), tint);
}

Mesh& Mesh::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Rgba color) {
  const Vector3 normal = FaceNormal(a, b, c);
  const Vertex corners[] = {
      {a, normal, {0, 0}, color}, {b, normal, {0, 1}, color}, {c, normal, {1, 1}, color}};
  constexpr uint32_t kIndices[] = {0, 1, 2};
  return AddTriangles(corners, kIndices);
}

Mesh& Mesh::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Rgba color) {
  // The cross product of the diagonals gives one normal for all four corners even when they are
  // not in one plane, and still gives a direction when two neighbouring corners coincide.
  const Vector3 normal = Unit(Cross(c - a, d - b));
  const Vertex corners[] = {{a, normal, {0, 0}, color},
                            {b, normal, {0, 1}, color},
                            {c, normal, {1, 1}, color},
                            {d, normal, {1, 0}, color}};
  constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
  return AddTriangles(corners, kIndices);
}

Mesh& Mesh::AddTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // Checked before the first Push, so a throw leaves the mesh as it was.
  if (indices.size() % 3 != 0 ||
      std::ranges::any_of(indices, [&](uint32_t i) { return i >= vertices.size(); })) {
    throw std::out_of_range("A triangle of mesh \"" + name + "\" lacks a vertex");
  }
  const auto base = static_cast<uint32_t>(vertices_.size());
  for (const Vertex& vertex : vertices) Push(vertex);
  for (uint32_t index : indices) indices_.push_back(base + index);
  Touch();
  return *this;
}

Mesh Mesh::Faceted() const {
  Mesh faceted;
  // Corners are not shared between triangles, since a shared vertex could hold only one normal.
  // The result has as many vertices as this mesh has indices.
  for (size_t i = 0; i < indices_.size(); i += 3) {
    Vertex corners[] = {vertices_[indices_[i]], vertices_[indices_[i + 1]], vertices_[indices_[i + 2]]};
    const Vector3 normal = FaceNormal(corners[0].position, corners[1].position, corners[2].position);
    for (Vertex& corner : corners) {
      corner.normal = normal;
      faceted.indices_.push_back(static_cast<uint32_t>(faceted.vertices_.size()));
      faceted.Push(corner);
    }
  }
  faceted.Touch();
  return faceted;
}

void Mesh::Push(const Vertex& vertex) {
  // The first vertex sets both corners of the box; growing from zero would always take in the
  // origin. The test for it needs the list as it is before push_back.
  min_ = vertices_.empty() ? vertex.position : Min(min_, vertex.position);
  max_ = vertices_.empty() ? vertex.position : Max(max_, vertex.position);
  vertices_.push_back(vertex);
}

void Mesh::Touch() {
  // One counter serves all meshes, so two separate edits never get the same revision, while a
  // plain copy shares its source's. It starts at 1, leaving 0 to meshes that were never edited.
  static uint64_t lastRevision = 0;
  revision_ = ++lastRevision;
}

// The centre moves as a point, and each axis of the box adds the absolute reach of its column. A
// box of size (2, 1, 1) turned 90 degrees about z gets the size (1, 2, 1).
Bounds TransformBounds(const Bounds& bounds, const Matrix4& matrix) {
  return {matrix.MultiplyPoint(bounds.center), Abs(matrix.Column(0)) * bounds.size.x +
                                                   Abs(matrix.Column(1)) * bounds.size.y +
                                                   Abs(matrix.Column(2)) * bounds.size.z};
}

Bounds Enclose(const Bounds& a, const Bounds& b) {
  return Bounds::FromMinMax(Min(a.Min(), b.Min()), Max(a.Max(), b.Max()));
}

}  // namespace engine
