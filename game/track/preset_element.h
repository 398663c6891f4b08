#pragma once

#include "game/flow/entity.h"
#include "game/track/preset_info.h"

namespace engine {
class MeshCollider;
}

namespace Velora::Application::Entities {

// A piece of a chunk that never moves, and so listens to nothing.
class PresetElement : public Entity, public IPoolable {
 public:
  void Subscribe() override {}
  void Unsubscribe() override {}
  int GetPoolStartElementsCount() const override { return 10; }

  void SetTransformInfo(const PresetInfo::TransformInfo& info);
};

class GenerationMesh : public PresetElement {
 public:
  void SetMeshInfo(const PresetInfo::MeshInfo& info);

  engine::MeshRenderer* meshRenderer = nullptr;  // also holds the mesh
};

class GenerationMeshCollider : public PresetElement {
 public:
  void SetMeshInfo(const PresetInfo::MeshInfo& info);

  engine::MeshCollider* meshCollider = nullptr;
};

class GenerationBoxCollider : public PresetElement {
 public:
  void SetColliderInfo(const PresetInfo::BoxColliderInfo& info);

  engine::BoxCollider* boxCollider = nullptr;
};

}  // namespace Velora::Application::Entities
