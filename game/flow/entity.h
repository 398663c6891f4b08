#pragma once

#include "framework/entities/node.h"

namespace Velora::Application::Entities {

using Velora::Entities::IPoolable;
using Velora::Entities::Node;

// A node whose tweens stand still while the game is paused.
class Entity : public Node {
 public:
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnPause() { PauseTweens(); }
  virtual void OnResume() { ResumeTweens(); }
};

// An entity of one race or one screen visit: every reset sends the pooled ones (the subclasses that are also
// IPoolable) back to their pools.
class Element : public Entity {
 public:
  virtual float GetLength() const { return 0; }
};

}  // namespace Velora::Application::Entities
