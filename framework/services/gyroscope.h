#pragma once

#include "framework/core/engine_types.h"
#include "framework/services/device_switch.h"

namespace Velora {

class Gyroscope : public DeviceSwitch<Gyroscope> {
 public:
  static constexpr const char* storageKey = "states.gyroscope";

  // The rotation rate; zero unless the switch is Enabled.
  static Vector3 GetRotation();

 private:
  friend StaticClass;
  friend DeviceSwitch;
  static const SwitchEvents kEvents;
  static void StaticInit();
  static void OnApplicationLoaded() { LoadState(State::Enabled); }
};

}  // namespace Velora
