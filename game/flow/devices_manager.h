#pragma once

#include <string>

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// What kind of phone the game runs on, from the device's model string.
class DevicesManager : public StaticClass<DevicesManager> {
 public:
  VELORA_STATIC_FIELD(deviceModel, std::string)

  static bool IsIphone();
  static bool IsIphoneX();
  // An iPhone of a generation above 10, or an X.
  static bool IsIphoneX_OrGreater();
  static bool IsIpad();

 private:
  friend StaticClass;
  // Reads the model once.
  static void StaticInit();
};

}  // namespace Velora::Application::Managers
