/*
 * Lets a piece of a bike break off in a crash and puts it back on reset. OnAwake records the
 * parent, the local pose and the default mesh, and the other methods rely on these. EnablePhysics
 * detaches the part and throws it forward, while Reset undoes that through DisablePhysics and
 * ResetTransform.
 */
#include "game/race/bike_part.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "game/flow/utils.h"
#include "game/progression/levels_manager.h"
#include "game/race/bike.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {

using engine::Inactive;
using engine::MeshCollider;

namespace {

constexpr float kMass = 10;
constexpr float kImpulsePerSpeed = 60;

}  // namespace

void BikePart::OnAwake() {
  rigidbody = &gameObject().RequireComponent<engine::RigidBody>();
  for (const auto& component : gameObject().components()) {
    if (auto* collider = component->As<engine::Collider>()) colliders.push_back(collider);
  }
  parentBike = gameObject().GetComponentInParent<Bike>();
  parent = transform().parent();
  originalPosition = transform().localPosition();
  originalRotation = transform().localRotation();
  originalScale = transform().localScale();

  currentMeshCollider = gameObject().GetComponent<MeshCollider>();
  if (currentMeshCollider) {
    defaultMesh = currentMeshCollider->mesh();
    currentMeshCollider->Prepare();
    combinedMesh = std::make_shared<engine::Mesh>();
    // A dry run with every part attached, so that no crash has to grow the mesh or its shape.
    CombineChildrenColliders();
    currentMeshCollider->Prepare();
    currentMeshCollider->SetMesh(defaultMesh);
    combinedMesh->Clear();
  }
  DisablePhysics();
}

void BikePart::OnCharacterStateCrash() {
  if (Utils::Probably(ragdollPropability)) EnablePhysics();
}

// DisablePhysics has to come before ResetTransform: it reattaches the part, and the stored pose is
// relative to the original parent.
void BikePart::Reset() {
  gameObject().SetActive(false);
  DisablePhysics();
  if (currentMeshCollider) currentMeshCollider->SetMesh(defaultMesh);
  ResetTransform();
  gameObject().SetActive(true);
}

void BikePart::EnablePhysics() {
  for (engine::Collider* collider : colliders) collider->SetEnabled(true);
  rigidbody->SetKinematic(false);
  transform().SetParent(nullptr, true);
  isDisplaced = true;
  rigidbody->SetMass(kMass);
  // An impulse of 60 per unit of speed on a mass of 10 adds 6 units of velocity per unit of speed,
  // so a rider at 0.5 throws the part at 3. The bike is still reachable after the detachment
  // because OnAwake stored the pointer.
  rigidbody->AddForce(Vector3::Forward() * (parentBike->character->GetSpeed() * kImpulsePerSpeed),
                      engine::ForceMode::Impulse);
}

void BikePart::DisablePhysics() {
  // OnAwake also calls this with the part still attached, and then the parent is left alone.
  if (transform().parent() != parent) transform().SetParent(parent, true);
  rigidbody->SetKinematic(true);
  for (engine::Collider* collider : colliders) collider->SetEnabled(false);
}

void BikePart::ResetTransform() {
  // The winner rides on from where they stopped, without a jump. A win is remembered all through the next
  // race, though, so a part that came off has to go back regardless.
  const bool cameOff = std::exchange(isDisplaced, false);
  if (!cameOff && parentBike->IsRiddenByPlayer() && Managers::LevelsManager::currentLevelSucceed()) return;
  transform().SetLocalPosition(originalPosition);
  transform().SetLocalRotation(originalRotation);
  transform().SetLocalScale(originalScale);
}

void BikePart::CombineChildrenColliders() {
  if (!currentMeshCollider) return;
  const engine::Matrix4 toOwnSpace = transform().worldToLocal();
  combinedMesh->Clear();
  gameObject().ForEachInChildren<MeshCollider>(Inactive::Skip, [&](MeshCollider& collider) {
    const bool own = &collider == currentMeshCollider;
    const auto& mesh = own ? defaultMesh : collider.mesh();
    // Takes each mesh from its collider's space to the world and from there into this part's
    // space. The part's own collider contributes defaultMesh, since after an earlier call it holds
    // combinedMesh, which was cleared above.
    if (mesh) combinedMesh->Append(*mesh, toOwnSpace * collider.transform().localToWorld());
    // The combined shape now covers this child, so its own collider would only double it.
    if (!own) collider.SetEnabled(false);
  });
  currentMeshCollider->SetMesh(combinedMesh);
}

}  // namespace Velora::Application::Entities
