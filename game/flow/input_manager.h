#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// The per-frame hook for input other than the pointer; the game has none.
class InputManager : public StaticClass<InputManager> {
 private:
  friend StaticClass;
  static void StaticInit();
  static void OnUpdate() {}
};

}  // namespace Velora::Application::Managers
