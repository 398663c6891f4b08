#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <memory>
#include <variant>

#include "engine/physics/bullet_math.h"

namespace engine {
class Mesh;
}

namespace engine::physics {

class MeshShapes;

// A shape at its final size, held in place so that changing it allocates nothing.
class Geometry {
 public:
  Geometry() = default;
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;

  void SetBox(Vector3 size);
  void SetSphere(float radius);
  void SetCapsule(float radius, float height, int axis);
  // Without a mesh or triangles there is no shape.
  void SetMesh(const std::shared_ptr<const Mesh>& mesh, Vector3 scale, bool convex);

  btCollisionShape* shape() const { return shape_; }
  // Each is null for a shape of another kind.
  const btBoxShape* box() const { return std::get_if<btBoxShape>(&storage_); }
  const btScaledBvhTriangleMeshShape* triangles() const {
    return std::get_if<btScaledBvhTriangleMeshShape>(&storage_);
  }
  // Any shape but triangles is everything within rounding() of this core, taken without its margin.
  const btConvexShape& core() const { return *static_cast<const btConvexShape*>(shape_); }
  float rounding() const { return rounding_; }

 private:
  template <class Shape, class... Args>
  Shape& Emplace(float rounding, Args&&... args);

  btCollisionShape* shape_ = nullptr;
  float rounding_ = 0;
  std::shared_ptr<MeshShapes> meshShapes_;
  std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ,
               btConvexPointCloudShape, btScaledBvhTriangleMeshShape>
      storage_;
};

}  // namespace engine::physics
