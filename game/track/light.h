#pragma once

#include "framework/entities/node.h"

namespace engine {
class Light;
}

namespace Velora::Application::Entities {

// The scene's one directional light.
class Light : public Velora::Entities::Node {
 public:
  void OnAwake() override;

  engine::Light* dirLight = nullptr;
};

}  // namespace Velora::Application::Entities
