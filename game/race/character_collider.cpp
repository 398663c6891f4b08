/*
 * Gives a rider a separate physics body that copies its position but not its rotation. Binding
 * links the body to the rider's crash and normal events, which switch the collider off and on,
 * while the game and finish events do the same for the whole race. Each contact is handed to the
 * bound rider, and an unbound body ignores frames and contacts.
 */
#include "game/race/character_collider.h"

#include "engine/physics/collider.h"
#include "game/flow/events.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {

void CharacterCollider::Subscribe() {
  Entity::Subscribe();
  Events::GameState += Bind<&CharacterCollider::OnGameState>(this);
  Events::FinishState += Bind<&CharacterCollider::OnFinishState>(this);
}

void CharacterCollider::Unsubscribe() {
  Entity::Unsubscribe();
  Events::GameState -= Bind<&CharacterCollider::OnGameState>(this);
  Events::FinishState -= Bind<&CharacterCollider::OnFinishState>(this);
}

void CharacterCollider::BindToCharacter(Character& value) {
  character = &value;
  character->stateCrash += Bind<&CharacterCollider::OnStateCrash>(this);
  character->stateNormal += Bind<&CharacterCollider::OnStateNormal>(this);
  // Placed at once, so a pooled body does not start from where its last rider left it.
  SetPosition(character->GetPosition());
}

void CharacterCollider::UnbindToCharacter() {
  // Makes a second call harmless, as the first one clears the pointer.
  if (!character) return;
  character->stateCrash -= Bind<&CharacterCollider::OnStateCrash>(this);
  character->stateNormal -= Bind<&CharacterCollider::OnStateNormal>(this);
  character = nullptr;
}

void CharacterCollider::OnFrame() {
  if (character) rigidbody->MovePosition(character->GetPosition());
}

void CharacterCollider::OnContactEnter(const engine::Contact& contact) {
  if (character) character->OnContactEnter(contact);
}

void CharacterCollider::OnGameState() { collider->SetEnabled(true); }

void CharacterCollider::OnFinishState() { collider->SetEnabled(false); }

void CharacterCollider::OnStateNormal() { collider->SetEnabled(true); }

void CharacterCollider::OnStateCrash() { collider->SetEnabled(false); }

}  // namespace Velora::Application::Entities
