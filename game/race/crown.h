#pragma once

#include "game/flow/entity.h"

namespace Velora::Application::Entities {

// The spinning crown over the leader.
class Crown : public Entity {
 public:
  void OnEnable() override;

  void ShowCrown();
  void HideCrown();

  Node* crown = nullptr;  // the visual
  bool isShowed = false;
};

// The crown of a duel.
class TokenCrown : public Crown {};

}  // namespace Velora::Application::Entities
