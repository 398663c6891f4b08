#pragma once

#include <memory>

#include "game/flow/entity.h"

namespace engine {
class BoxCollider;
class Mesh;
}  // namespace engine

namespace Velora::Application::Entities {

// A prop that riders knock away.
class InteractableItem : public Entity {
 public:
  void OnAwake() override;
  void OnEnable() override;

  Vector3 defaultPosition;
  Vector3 defaultRotation;
};

class Barrier : public InteractableItem, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 5; }

  // Takes the look of the current location.
  virtual void SwitchMesh();

  engine::MeshRenderer* meshFilter = nullptr;  // a renderer holds its own mesh
  std::shared_ptr<engine::Mesh> regularMesh;
  std::shared_ptr<engine::Mesh> egyptMesh;
  std::shared_ptr<engine::Mesh> moonMesh;
  std::shared_ptr<engine::Mesh> caveMesh;
};

class Barrel : public InteractableItem, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 5; }
};

class Box : public InteractableItem, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 20; }
  // Takes the look of the current location.
  void OnCreate() override;

  std::shared_ptr<engine::Material> boxMaterial;
  std::shared_ptr<engine::Material> crateMaterial;
  std::shared_ptr<engine::Material> sciFiMaterial;
};

// A stack of props that is one mesh and one collider until something touches it. Boxes added to an active
// stack stay separate.
class BoxPreset : public Entity, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 3; }
  void OnAwake() override;
  void OnEnable() override;
  void OnContactEnter(const engine::Contact&) override { SetUncombined(); }

  // Gives the stack's renderer the meshes of its children in one, with the first child's material.
  virtual void CombineMesh();
  void SetCombined() { ShowAsOne(true); }
  void SetUncombined() { ShowAsOne(false); }
  // Room for that many pooled boxes besides the stack's own parts.
  void ReserveBoxes(size_t count) { transform().ReserveChildren(ownParts + count); }

  engine::MeshRenderer* meshRenderer = nullptr;
  engine::BoxCollider* boxCollider = nullptr;
  bool isCombined = false;  // the mesh has been made

 private:
  void ShowAsOne(bool asOne);

  std::shared_ptr<engine::Mesh> combinedMesh;
  size_t ownParts = 0;
};

}  // namespace Velora::Application::Entities
