/*
 * Passes the curvature setting to the effects manager when the application starts and whenever
 * settings change, and resets the bend when the application finishes, so that it does not outlast
 * the run.
 */
#include "game/track/curvature_manager.h"

#include "framework/core/events.h"
#include "framework/managers/effects_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"

namespace Velora::Application::Managers {

void CurvatureManager::StaticInit() {
  Velora::Events::ApplicationStarted += &UpdateCurvature;
  Events::SettingsChanged += &UpdateCurvature;
  Velora::Events::ApplicationFinished += &Shaders::EffectsManager::ResetWorldBend;
}

void CurvatureManager::UpdateCurvature() {
  EnsureInit();
  Shaders::EffectsManager::SetWorldBend(SettingsManager::settings().curvature);
}

}  // namespace Velora::Application::Managers
