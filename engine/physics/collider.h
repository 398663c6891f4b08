#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Mesh;
class RigidBody;

namespace physics {
struct Fixture;
class Geometry;
}  // namespace physics

// A shape that queries find and other colliders touch, while it is active and enabled. It follows its
// object's world pose and scale, is filtered by its own object's layer, and belongs to the nearest RigidBody
// on that object or an ancestor; without one it is static.
//
// Two colliders of different bodies (one may be static) that begin to touch get one callback each, in the
// next physics stage: OnTriggerEnter when either is a trigger, else OnContactEnter. A solid collider's goes
// to the components of its object and of its body's object; a trigger's to those of its own object only. A
// touch is dropped when an earlier callback of the same stage has switched one of the two colliders off.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);
  // Null for a static collider.
  RigidBody* body() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;
  void OnHierarchyChanged() override;

 protected:
  Collider();
  void Invalidate();

 private:
  friend class RigidBody;
  friend struct physics::Fixture;

  // Gives `geometry` this shape at the object's world scale; returns its centre in the object's space.
  virtual Vector3 Describe(physics::Geometry& geometry, Vector3 scale) const = 0;

  std::unique_ptr<physics::Fixture> fixture_;
  bool isTrigger_ = false;
};

struct Contact {
  Collider& own;
  Collider& other;
};

// A collider that is placed by a centre in its object's space.
class PrimitiveCollider : public Collider {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);

 private:
  Vector3 center_;
};

class BoxCollider final : public PrimitiveCollider {
 public:
  explicit BoxCollider(Vector3 size = Vector3::One()) : size_(size) {}

  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

 private:
  Vector3 Describe(physics::Geometry& geometry, Vector3 scale) const override;

  Vector3 size_;
};

// Under an uneven scale the radius takes the largest factor that applies to it.
class RoundCollider : public PrimitiveCollider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  explicit RoundCollider(float radius) : radius_(radius) {}

 private:
  float radius_;
};

class SphereCollider final : public RoundCollider {
 public:
  explicit SphereCollider(float radius = 0.5f) : RoundCollider(radius) {}

 private:
  Vector3 Describe(physics::Geometry& geometry, Vector3 scale) const override;
};

// The height includes both caps; a capsule shorter than its diameter is a sphere.
class CapsuleCollider final : public RoundCollider {
 public:
  enum class Axis { X, Y, Z };

  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Axis axis = Axis::Y)
      : RoundCollider(radius), height_(height), axis_(axis) {}

  float height() const { return height_; }

 private:
  Vector3 Describe(physics::Geometry& geometry, Vector3 scale) const override;

  float height_;
  Axis axis_;
};

// The triangles of a mesh, or its convex hull when `convex` is set or the body is dynamic. Triangles are a
// surface, not a volume: casts meet only their front faces, and two triangle colliders never touch.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> mesh = nullptr, bool convex = false)
      : mesh_(std::move(mesh)), convex_(convex) {}

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  // The mesh is read by the next query or physics stage; after editing it later than that, set it again.
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  bool convex() const { return convex_; }
  // Works out the shape of the mesh as it is now, which a collider that is off leaves to the frame that
  // first turns it on.
  void Prepare() const;

 private:
  Vector3 Describe(physics::Geometry& geometry, Vector3 scale) const override;

  std::shared_ptr<const Mesh> mesh_;
  bool convex_;
};

}  // namespace engine
