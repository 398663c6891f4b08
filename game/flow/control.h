#pragma once

#include "framework/entities/button.h"

namespace Velora::Application::Entities {

// The invisible full-screen button behind all other UI. It starts and resumes races and relays the pointer
// to the bus.
class Control : public Velora::Entities::Button {
 public:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnPointerMove() override;
  // Also makes it the first child.
  void SetParent(Node* parent, bool position) override;

  Vector2 prevPointerPosition;  // pixels
};

}  // namespace Velora::Application::Entities
