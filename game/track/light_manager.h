#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Settings {
struct LightSettings;
}

namespace Velora::Application::Managers {

class Location;

// Lights the world for the current location, or for the scene behind a menu.
class LightManager : public StaticClass<LightManager> {
 public:
  // A location without a lighting record changes nothing.
  static void SetLocationLight(const Location& location);
  static void SetLightsSettings(const Settings::LightSettings& lightSettings);

 private:
  friend StaticClass;
  static void StaticInit();
  static void SetCurrentLocationLight();
  static void SetStoreLight();
  static void SetMapLight();
};

}  // namespace Velora::Application::Managers
