/*
 * Copies the entries of a record onto the pooled pieces of a chunk: pose, layer and tag through
 * the shared SetTransformInfo, then the mesh, material or collider shape of the piece.
 */
#include "game/track/preset_element.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace Velora::Application::Entities {

void PresetElement::SetTransformInfo(const PresetInfo::TransformInfo& info) {
  SetPosition(info.position);
  SetRotation(info.rotation);
  SetScale(info.scale);
  SetLayer(info.layer);
  // The tag is set even when the record has none, or a reused clone would keep the one from its
  // last use.
  gameObject().SetTag(info.tag.empty() ? std::string_view("Untagged") : info.tag);
}

void GenerationMesh::SetMeshInfo(const PresetInfo::MeshInfo& info) {
  SetTransformInfo(info.transformInfo);
  meshRenderer->mesh = info.mesh;
  meshRenderer->SetSharedMaterial(info.material);
}

void GenerationMeshCollider::SetMeshInfo(const PresetInfo::MeshInfo& info) {
  SetTransformInfo(info.transformInfo);
  meshCollider->SetMesh(info.mesh);
}

void GenerationBoxCollider::SetColliderInfo(const PresetInfo::BoxColliderInfo& info) {
  SetTransformInfo(info.transformInfo);
  boxCollider->SetCenter(info.center);
  boxCollider->SetSize(info.size);
  boxCollider->SetTrigger(info.isTrigger);
}

}  // namespace Velora::Application::Entities
