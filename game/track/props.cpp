/*
 * Gives props their resting pose and their look for the current location, and merges the parts of
 * a stack into one mesh. A prop notes its pose on waking and returns to it at each enabling. A
 * stack builds its merged mesh on waking; from then on ShowAsOne switches between that mesh and
 * the separate children.
 */
#include "game/track/props.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/progression/locations_manager.h"

namespace Velora::Application::Entities {

namespace {

using Place = Managers::Location::Type;

Place CurrentPlace() { return Managers::LocationsManager::GetCurrentLocation().GetType(); }

template <class T>
T& GetOrAdd(engine::GameObject& object) {
  T* found = object.GetComponent<T>();
  return found ? *found : object.AddComponent<T>();
}

}  // namespace

void InteractableItem::OnAwake() {
  defaultPosition = GetPosition();
  defaultRotation = GetRotation();
}

void InteractableItem::OnEnable() {
  Entity::OnEnable();
  SetPosition(defaultPosition);
  SetRotation(defaultRotation);
  SetKinematic(false);
  ResetVelocity();  // no pool does this for the props of a stack
}

void Barrier::SwitchMesh() {
  std::shared_ptr<engine::Mesh>& mesh = engine::NotNull(meshFilter, "The renderer of a barrier").mesh;
  switch (CurrentPlace()) {
    case Place::Cave: mesh = caveMesh; break;
    case Place::Moon: mesh = moonMesh; break;
    case Place::Egypt: mesh = egyptMesh; break;
    default: mesh = regularMesh;
  }
}

void Box::OnCreate() {
  InteractableItem::OnCreate();
  auto& renderer =
      engine::NotNull(gameObject().GetComponent<engine::MeshRenderer>(), "The renderer of a box");
  switch (CurrentPlace()) {
    case Place::Forest:
    case Place::WildWest:
    case Place::Egypt:
    case Place::Cave: renderer.SetSharedMaterial(crateMaterial); break;
    case Place::Moon: renderer.SetSharedMaterial(sciFiMaterial); break;
    default: renderer.SetSharedMaterial(boxMaterial);
  }
}

// Counts the stack's parts before pooled boxes join them, then fits the collider to the bounds of
// the mesh. If the renderer has no mesh, the collider keeps the size it had.
void BoxPreset::OnAwake() {
  ownParts = transform().children().size();
  meshRenderer = &GetOrAdd<engine::MeshRenderer>(gameObject());
  boxCollider = &GetOrAdd<engine::BoxCollider>(gameObject());
  CombineMesh();
  if (meshRenderer->mesh) {
    const engine::Bounds bounds = meshRenderer->mesh->bounds();
    boxCollider->SetSize(bounds.size);
    boxCollider->SetCenter(bounds.center);
  }
  isCombined = true;
}

// A stack that was knocked apart in its last use starts whole again.
void BoxPreset::OnEnable() {
  Entity::OnEnable();
  SetCombined();
}

void BoxPreset::CombineMesh() {
  engine::Scratch<engine::MeshRenderer*> parts;
  gameObject().GetComponentsInChildren(engine::Inactive::Include, parts);
  // The stack's own renderer must not count as a part, or combining a second time would append the
  // merged mesh to itself.
  std::erase(parts, meshRenderer);
  if (parts.empty()) return;

  if (!combinedMesh) combinedMesh = std::make_shared<engine::Mesh>();
  combinedMesh->Clear();
  for (const engine::MeshRenderer* part : parts) {
    if (!part->mesh) continue;
    const engine::Transform& pose = part->transform();
    // For a direct child of the stack, the local pose is its pose in the stack's space, which is
    // the space of the merged mesh.
    combinedMesh->Append(*part->mesh,
                         engine::Matrix4::TRS(pose.localPosition(), pose.localRotation(), pose.localScale()));
  }
  meshRenderer->SetSharedMaterial(parts.front()->sharedMaterial());
  meshRenderer->mesh = combinedMesh;
}

// The stack's renderer and collider are on exactly when its children are switched off, so the same
// boxes are not drawn and hit twice.
void BoxPreset::ShowAsOne(bool asOne) {
  boxCollider->SetEnabled(asOne);
  meshRenderer->SetEnabled(asOne);
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(!asOne);
}

}  // namespace Velora::Application::Entities
