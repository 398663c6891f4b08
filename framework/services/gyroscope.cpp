/*
 * Supplies the gyroscope's events, its availability check and its rotation rate. The saved state
 * is loaded once the ApplicationLoaded event arrives.
 */
#include "framework/services/gyroscope.h"

#include "engine/platform/device.h"
#include "framework/core/events.h"

namespace Velora {

// Initialised at compile time, so it is ready before any dynamic initialisation runs.
constinit const SwitchEvents Gyroscope::kEvents{Events::GyroscopeEnabled, Events::GyroscopeDisabled,
                                                Events::GyroscopeStateChanged};

void Gyroscope::StaticInit() {
  isAvailable() = [] { return engine::Device::gyroscope.has_value(); };
  Events::ApplicationLoaded += &OnApplicationLoaded;
}

Vector3 Gyroscope::GetRotation() {
  // Also zero when the device reports no gyroscope value.
  return state() == State::Enabled ? engine::Device::gyroscope.value_or(Vector3{}) : Vector3{};
}

}  // namespace Velora
