#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "tests/support/support.h"

namespace engine {

class PhysicsScene : public testing::Test {
 protected:
  static constexpr int kGround = 8, kRider = 9, kProp = 10;
  static constexpr Vector3 kDown{0, -1, 0};

  PhysicsScene() {
    Layers::Define(kGround, "Ground");
    Layers::Define(kRider, "Rider");
    Layers::Define(kProp, "Prop");
  }

  static GameObject& Place(std::string_view name, int layer, Vector3 position, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.SetLayer(layer);
    object.transform().SetLocalPosition(position);
    return object;
  }

  // Its top is at y = 0, from z = -100 to 1400.
  static BoxCollider& Slab(GameObject* parent = nullptr) {
    return Place("slab", kGround, {0, -0.5f, 650}, parent).AddComponent<BoxCollider>(Vector3{20, 1, 1500});
  }

  // Rises from y = 0 at `z` to y = 2 at `z` + 8.
  static MeshCollider& Ramp(float z, bool convex = false) {
    return Place("ramp", kGround, {0, 1, z + 4})
        .AddComponent<MeshCollider>(std::make_shared<Mesh>(Mesh::Wedge({4, 2, 8})), convex);
  }

  // A dynamic unit cube.
  static RigidBody& Crate(Vector3 position, GameObject* parent = nullptr) {
    GameObject& object = Place("crate", kProp, position, parent);
    object.AddComponent<BoxCollider>();
    return object.AddComponent<RigidBody>();
  }

  // A kinematic body whose child "frame" has a capsule that stands on the body's origin.
  static RigidBody& Rider(std::string_view name, Vector3 position) {
    GameObject& object = Place(name, kRider, position);
    object.AddChild("frame").AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
    return object.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
  }

  Harness harness;
};

}  // namespace engine
