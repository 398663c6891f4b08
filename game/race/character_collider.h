#pragma once

#include "game/flow/entity.h"

namespace Velora::Application::Entities {

class Character;

// A body of its own that follows a rider, stays upright while the rider flips, and reports its contacts.
class CharacterCollider : public Entity, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 20; }
  void Subscribe() override;
  void Unsubscribe() override;
  void OnFrame() override;
  void OnContactEnter(const engine::Contact& contact) override;

  void BindToCharacter(Character& value);
  void UnbindToCharacter();

  Character* character = nullptr;
  engine::Collider* collider = nullptr;
  engine::RigidBody* rigidbody = nullptr;

 private:
  void OnGameState();
  void OnFinishState();
  void OnStateNormal();
  void OnStateCrash();
};

}  // namespace Velora::Application::Entities
