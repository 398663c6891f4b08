/*
 * Builds Bullet shapes at their final size for queries and contact tests to read. Boxes, spheres
 * and capsules go straight into the geometry's own storage. For meshes, an unscaled triangle tree
 * and hull are built on demand, cached by mesh and shared, and a geometry adds a thin scaled shape
 * that points into them. It therefore holds a reference to the shared shapes while its own shape
 * uses them.
 */
#include "engine/physics/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

// Bullet divides by sizes and scales.
constexpr float kMinSize = 1e-4f;
// Keeps resting contacts out of the solver's slow deep-penetration path. Queries ignore it.
constexpr float kMeshMargin = 0.01f;

float SafeSize(float size) { return std::max(std::abs(size), kMinSize); }

}  // namespace

// The unscaled shapes of one revision of a mesh, each built when first asked for.
class MeshShapes {
 public:
  // The cache refers to its meshes weakly, so it keeps none alive. Entries of dead meshes are
  // swept out when an unknown address is looked up; a geometry still using such shapes owns them
  // too.
  static std::shared_ptr<MeshShapes> Of(const std::shared_ptr<const Mesh>& mesh) {
    static std::unordered_map<const Mesh*, std::shared_ptr<MeshShapes>> cache;
    if (!cache.contains(mesh.get())) {
      std::erase_if(cache, [](const auto& entry) { return entry.second->source_.expired(); });
    }
    std::shared_ptr<MeshShapes>& shapes = cache[mesh.get()];
    // The count is 0 for a new entry and 1 when the cache is the sole owner, in which case the
    // object is emptied and reused.
    if (!shapes || shapes->revision_ != mesh->revision()) {
      // Other colliders keep the old revision until they are given the mesh again.
      if (shapes.use_count() != 1) shapes = std::make_shared<MeshShapes>();
      shapes->Forget();
      shapes->revision_ = mesh->revision();
    }
    shapes->source_ = mesh;
    return shapes;
  }

  btBvhTriangleMeshShape& Tree(const Mesh& mesh) {
    if (tree_) return *tree_;
    triangles_.emplace();
    const auto corner = [&mesh](size_t i) { return ToBullet(mesh.vertices()[mesh.indices()[i]].position); };
    for (size_t i = 0; i < mesh.indices().size(); i += 3) {
      triangles_->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // A scaled shape collides with its own margin but takes its bounds from this one.
    tree_.emplace(&*triangles_, /*useQuantizedAabbCompression=*/true).setMargin(kMeshMargin);
    return *tree_;
  }

  btAlignedObjectArray<btVector3>& Hull(const Mesh& mesh) {
    if (!hull_) {
      hull_.emplace().compute(&mesh.vertices().front().position.x, sizeof(Vertex),
                              static_cast<int>(mesh.vertices().size()), 0, 0);
    }
    return hull_->vertices;
  }

 private:
  void Forget() {
    // The tree points into the triangle list, so it goes first.
    tree_.reset();
    triangles_.reset();
    hull_.reset();
  }

  std::weak_ptr<const Mesh> source_;
  uint64_t revision_ = 0;
  std::optional<btTriangleMesh> triangles_;
  std::optional<btBvhTriangleMeshShape> tree_;
  std::optional<btConvexHullComputer> hull_;
};

template <class Shape, class... Args>
Shape& Geometry::Emplace(float rounding, Args&&... args) {
  Shape& shape = storage_.emplace<Shape>(std::forward<Args>(args)...);
  shape_ = &shape;
  rounding_ = rounding;
  return shape;
}

void Geometry::SetBox(Vector3 size) {
  Emplace<btBoxShape>(0, btVector3(SafeSize(size.x), SafeSize(size.y), SafeSize(size.z)) / 2).setMargin(0);
}

void Geometry::SetSphere(float radius) { Emplace<btSphereShape>(SafeSize(radius), SafeSize(radius)); }

void Geometry::SetCapsule(float radius, float height, int axis) {
  radius = SafeSize(radius);
  // Bullet measures a capsule between the centres of its caps: radius 0.5 and height 2 leave a
  // shaft of 1, while height 0.8 gives -0.2, raised to 0, a sphere.
  const float shaft = std::max(std::abs(height) - 2 * radius, 0.0f);
  switch (axis) {
    case 0: Emplace<btCapsuleShapeX>(radius, radius, shaft); break;
    case 1: Emplace<btCapsuleShape>(radius, radius, shaft); break;
    default: Emplace<btCapsuleShapeZ>(radius, radius, shaft); break;
  }
}

void Geometry::SetMesh(const std::shared_ptr<const Mesh>& mesh, Vector3 scale, bool convex) {
  // The scaled shape goes before the shared shapes it points into. Releasing those ahead of the
  // lookup lets a sole user's outdated ones be reused.
  storage_.emplace<std::monostate>();
  shape_ = nullptr;
  meshShapes_.reset();
  if (!mesh || mesh->indices().empty()) return;

  meshShapes_ = MeshShapes::Of(mesh);
  // The sign is kept so that a mirrored mesh stays mirrored; triangle sweeps read it to correct
  // the winding.
  for (int axis = 0; axis < 3; ++axis) scale[axis] = Sign(scale[axis]) * SafeSize(scale[axis]);
  if (convex) {
    btAlignedObjectArray<btVector3>& corners = meshShapes_->Hull(*mesh);
    auto& hull = Emplace<btConvexPointCloudShape>(0);
    // Set before the points, because setPoints computes bounds that include the margin.
    hull.setMargin(kMeshMargin);
    hull.setPoints(&corners[0], corners.size(), /*computeAabb=*/true, ToBullet(scale));
  } else {
    Emplace<btScaledBvhTriangleMeshShape>(0, &meshShapes_->Tree(*mesh), ToBullet(scale))
        .setMargin(kMeshMargin);
  }
}

}  // namespace engine::physics
