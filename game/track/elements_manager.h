#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// Returns every Element to its pool before a reset.
class ElementsManager : public StaticClass<ElementsManager> {
  friend StaticClass;
  static void StaticInit();
  static void OnPreReset();
};

}  // namespace Velora::Application::Managers
