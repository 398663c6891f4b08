#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// Which advertising format is shown in which state.
class AdManager : public StaticClass<AdManager> {
 private:
  friend StaticClass;
  static void StaticInit();
  static void OnMenuState();
  static void OnGameState();
  static void OnFinishState();
  static void OnStateChanged();
};

}  // namespace Velora::Application::Managers
