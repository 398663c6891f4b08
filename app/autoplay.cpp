/*
 * Boots the game under the autopilot and returns the log that PlayRaces polls for finished races.
 */
#include "app/autoplay.h"

#include "app/autopilot.h"
#include "framework/managers/storage_manager.h"
#include "game/progression/counter_manager.h"

namespace Velora::App {

const RaceLog& LaunchAutoplay(Directors::Director::InitStepDelegate onProgress) {
  // Stored before Launch, so the level is in place throughout the boot.
  Managers::StorageManager::SetInt(Application::Managers::CounterManager::levelStorageKey, 1);
  Launch(std::move(onProgress));
  Autopilot::Install();
  return RaceLog::Install();
}

}  // namespace Velora::App
