/*
 * Declares a skeleton whose stateStart hook does nothing until a subclass overrides it.
 */
#pragma once

#include "game/progression/skeleton.h"

namespace Velora::Application::Entities {

// A bot's body.
class BotSkeleton : public Skeleton {
 public:
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnCharacterStateStart() {}
};

}  // namespace Velora::Application::Entities
