#pragma once

#include "framework/entities/node.h"

namespace Velora::Application::Entities {

class Player;

// The trigger around the player within which a bot is in reach of a hit.
class BotHitArea : public Velora::Entities::Node {
 public:
  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Player* player = nullptr;
  engine::Collider* collider = nullptr;

 private:
  void EnableCollider();
  void DisableCollider();
};

}  // namespace Velora::Application::Entities
