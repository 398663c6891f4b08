/*
 * Hands a piece of a rider to the physics simulation on a crash and takes it back on reset.
 * OnAwake stores the components and the local pose, and Subscribe ties the handlers to the rider's
 * events, which Unsubscribe has to mirror.
 */
#include "game/race/bone.h"

#include "engine/physics/collider.h"
#include "game/flow/utils.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {

namespace {

constexpr Vector3 kThrowDirection{0, 0.4f, 1};
constexpr float kPushPerSpeed = 100;

}  // namespace

void Bone::OnAwake() {
  character = &engine::NotNull(gameObject().GetComponentInParent<Character>(), "The rider above a bone");
  collider = &gameObject().RequireComponent<engine::Collider>();
  rigidbody = &gameObject().RequireComponent<engine::RigidBody>();
  parent = transform().parent();
  originalPosition = transform().localPosition();
  originalRotation = transform().localRotation();
  DisablePhysics();
}

void Bone::Subscribe() {
  character->stateNormal += Bind<&Bone::OnCharacterStateNormal>(this);
  character->stateCrash += Bind<&Bone::OnCharacterStateCrash>(this);
  character->reset += Bind<&Bone::OnReset>(this);
}

void Bone::Unsubscribe() {
  character->stateNormal -= Bind<&Bone::OnCharacterStateNormal>(this);
  character->stateCrash -= Bind<&Bone::OnCharacterStateCrash>(this);
  character->reset -= Bind<&Bone::OnReset>(this);
}

void Bone::OnReset() {
  gameObject().SetActive(false);
  DisablePhysics();
  ResetTransform();
  gameObject().SetActive(true);
}

void Bone::EnablePhysics() {
  collider->SetEnabled(true);
  rigidbody->SetKinematic(false);
  // Motion left over from an earlier crash must not add to the new throw.
  rigidbody->SetVelocity({});
  rigidbody->SetAngularVelocity({});
  if (Utils::Probably(impulsePropability)) {
    // At a speed of 0.5 the force is (0, 20, 50): mostly forward, with some lift.
    rigidbody->AddForce(kThrowDirection * (character->GetSpeed() * kPushPerSpeed));
  }
}

void Bone::DisablePhysics() {
  collider->SetEnabled(false);
  rigidbody->SetKinematic(true);
}

// The bone keeps its parent through a crash, so the local pose is enough to put it back.
void Bone::ResetTransform() {
  transform().SetLocalPosition(originalPosition);
  transform().SetLocalRotation(originalRotation);
}

void SkeletonBone::EnablePhysics() {
  // The base goes first: it makes the body dynamic and zeroes its velocity, which would wipe out
  // an impulse added earlier.
  Bone::EnablePhysics();
  rigidbody->AddForce({0, 0, character->GetSpeed() * kPushPerSpeed}, engine::ForceMode::Impulse);
}

}  // namespace Velora::Application::Entities
