#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// Notices that the game has more locations than the save has seen.
class VersionManager : public StaticClass<VersionManager> {
 public:
  // Until the map is opened.
  VELORA_STATIC_FIELD(isNewLocationsAdded, bool)

  static bool IsNewLocationsAdded() { return isNewLocationsAdded(); }

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnMapState() { isNewLocationsAdded() = false; }
};

}  // namespace Velora::Application::Managers
