/*
 * Declares the vibration switch, which supplies its storage key and events to the shared
 * DeviceSwitch base and adds a slot for the native call.
 */
#pragma once

#include "framework/services/device_switch.h"

namespace Velora {

class Vibration : public DeviceSwitch<Vibration> {
 public:
  enum class Style { Light, Medium, Heavy, Rigid, Soft };

  static constexpr const char* storageKey = "states.vibration";

  VELORA_STATIC_FIELD(vibrate, Slot<void(Style)>)

  // Only while the switch is Enabled.
  static void Vibrate(Style style);

 private:
  // Lets the base templates reach the private members below.
  friend StaticClass;
  friend DeviceSwitch;
  static const SwitchEvents kEvents;
  static void StaticInit();
  static void OnApplicationLoaded();
};

}  // namespace Velora
