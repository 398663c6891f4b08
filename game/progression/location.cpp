/*
 * Carries one location's progress and state, loads both when it is built from settings, and writes
 * both back on a change made through SetProgress, AddProgress or ChangeState.
 */
#include "game/progression/location.h"

#include "framework/managers/storage_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_generation.h"

namespace Velora::Application::Managers {

using Velora::Managers::StorageManager;

namespace {

// Saved data is found by the asset's index, so a changed index leads to other saved values.
std::string StateKey(int index) { return std::to_string(index) + ".location.locationStateKey"; }
std::string ProgressKey(int index) { return std::to_string(index) + ".location.locationProgressKey"; }

}  // namespace

Location::Location(Settings::GenerationSettings& asset)
    : settings(&asset),
      type(static_cast<Type>(asset.location)),
      index(asset.index),
      target(asset.coinsToPass),
      name(asset.name) {
  Load();
}

float Location::GetProgress() const {
  // Guards the division: without a positive target, one coin already counts as full. Otherwise 30
  // of 120 gives 0.25, and 150 of 120 is clamped to 1.
  if (target <= 0) return progress > 0 ? 1 : 0;
  return engine::Clamp01(static_cast<float>(progress) / static_cast<float>(target));
}

void Location::SetProgress(int value) {
  progress = value;
  SaveProgres();
}

void Location::AddProgress(int value) { SetProgress(engine::WrapAdd(progress, value)); }

void Location::ChangeState(State value) {
  state = value;
  SaveProgres();
}

void Location::SaveProgres() {
  StorageManager::SetInt(StateKey(index), static_cast<int>(state));
  StorageManager::SetInt(ProgressKey(index), progress);
  Events::LocationUpdated.Call();
}

void Location::Load() {
  state = static_cast<State>(StorageManager::GetInt(StateKey(index)));
  progress = StorageManager::GetInt(ProgressKey(index));
}

}  // namespace Velora::Application::Managers
