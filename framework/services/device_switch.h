/*
 * Keeps a device feature's switch in memory and in storage, and raises the feature's events when
 * it changes. ChangeState and ToggleState both go through Switch, while LoadState only restores
 * the value and raises nothing.
 */
#pragma once

#include "framework/core/catalogue.h"
#include "framework/core/static_class.h"
#include "framework/managers/storage_manager.h"
#include "framework/services/slot.h"

namespace Velora {

// Refers to the feature's own events, so that the shared template can raise them.
struct SwitchEvents {
  EventField<>& enabled;
  EventField<>& disabled;
  EventField<>& stateChanged;
};

// The saved on/off switch of a device feature. T provides `storageKey` and `kEvents`.
template <class T>
class DeviceSwitch : public StaticClass<T> {
 public:
  // Saved as a number, Enabled as 0 and Disabled as 1, so reordering the names would change the
  // meaning of stored values.
  enum class State { Enabled, Disabled };

  using StaticClass<T>::EnsureInit;

  VELORA_STATIC_FIELD(state, State)
  VELORA_STATIC_FIELD(isAvailable, Slot<bool()>)

  static bool IsAvailable() { return isAvailable()(); }

  static State ChangeState(State value) { return value == state() ? value : Switch(value); }

  static State ToggleState() {
    if (state() == State::Enabled) return Switch(State::Disabled);
    // A stored number outside the enum, such as 7, is loaded as it is; toggling keeps it and
    // raises only stateChanged.
    return Switch(state() == State::Disabled ? State::Enabled : state());
  }

  static void SaveState() {
    Managers::StorageManager::SetInt(T::storageKey, static_cast<int>(state()));
    Managers::StorageManager::Save();
  }

 protected:
  static void LoadState(State fallback) {
    state() = static_cast<State>(Managers::StorageManager::GetInt(T::storageKey, static_cast<int>(fallback)));
  }

 private:
  static State Switch(State value) {
    // Set first, so that handlers of the events below read the new state.
    state() = value;
    if (value == State::Enabled) T::kEvents.enabled.Call();
    if (value == State::Disabled) T::kEvents.disabled.Call();
    SaveState();
    T::kEvents.stateChanged.Call();
    return state();
  }
};

}  // namespace Velora
