#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

class ControlManager : public StaticClass<ControlManager> {
 public:
  // The pointer is held on the control surface.
  VELORA_STATIC_FIELD(action, bool)

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnPointerDown() { action() = true; }
  static void OnPointerUp() { action() = false; }
};

}  // namespace Velora::Application::Managers
