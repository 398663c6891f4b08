/*
 * Vibrates the device if the player's switch allows it. The switch's state is settled when the
 * application has loaded, and Vibrate consults only that state.
 */
#include "framework/services/vibration.h"

#include "framework/core/events.h"
#include "framework/managers/settings_manager.h"
#include "framework/services/validated_call.h"

namespace Velora {

constinit const SwitchEvents Vibration::kEvents{Events::VibrationEnabled, Events::VibrationDisabled,
                                                Events::VibrationStateChanged};

void Vibration::StaticInit() {
  // Vibration counts as unavailable until an integration replaces this.
  isAvailable() = [] { return false; };
  Events::ApplicationLoaded += &OnApplicationLoaded;
}

void Vibration::OnApplicationLoaded() {
  LoadState(Managers::SettingsManager::settings().vibration.isEnableByDefault ? State::Enabled
                                                                              : State::Disabled);
  // Must come after LoadState, which could otherwise leave the switch Enabled on a device that
  // cannot vibrate.
  if (!IsAvailable()) state() = State::Disabled;
}

void Vibration::Vibrate(Style style) {
  if (state() == State::Enabled) CallNative(vibrate(), style);
}

}  // namespace Velora
