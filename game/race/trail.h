#pragma once

#include "engine/render/material.h"
#include "game/flow/entity.h"

namespace Velora::Application::Entities {

// A tyre mark. It returns to its pool once the camera has left it behind.
class Trail : public Element, public IPoolable {
 public:
  void OnCreate() override;
  void OnFrame() override;
  int GetPoolStartElementsCount() const override { return 16; }

  using Element::SetColor;
  void SetColor(Rgba color) override;

  engine::PropertyBlock mpBlock;
  float clearDistance = 10;
};

}  // namespace Velora::Application::Entities
