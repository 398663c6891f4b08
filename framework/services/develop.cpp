/*
 * Saves the developer switch and raises its events; the saved value has no effect on what state()
 * returns.
 */
#include "framework/services/develop.h"

#include "framework/core/events.h"
#include "framework/managers/storage_manager.h"

namespace Velora {

void Develop::Enable() {
  SetState(State::Enabled);
  Events::DevelopEnabled.Call();
}

void Develop::Disable() {
  SetState(State::Disabled);
  Events::DevelopDisabled.Call();
}

void Develop::SetState(State value) {
  Managers::StorageManager::SetInt(storageKey, static_cast<int>(value));
  Managers::StorageManager::Save();
}

Develop::State Develop::ChangeState(State value) {
  // Disabled needs no action, as the switch already reads so. For the same reason ToggleState has
  // only one direction, towards Enabled.
  if (value == State::Enabled) Enable();
  return state();
}

Develop::State Develop::ToggleState() { return ChangeState(State::Enabled); }

}  // namespace Velora
