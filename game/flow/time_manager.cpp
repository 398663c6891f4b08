/*
 * On the Update event, blends the engine's frame time into a running value, so that one slow frame
 * hardly shows.
 */
#include "game/flow/time_manager.h"

#include "engine/core/time.h"
#include "game/flow/events.h"

namespace Velora::Application::Managers {

namespace {

constexpr float kSmoothing = 0.05f;
constexpr float kMinFrameTime = 1.0f / 60;
constexpr float kMaxFrameTime = 1.0f / 15;

}  // namespace

void TimeManager::StaticInit() { Events::Update += &OnUpdate; }

void TimeManager::OnUpdate() {
  const float smoothed = engine::Lerp(customDeltaTime(), engine::Time::deltaTime(), kSmoothing);
  // Clamped before scaling, so a time scale of 0 gives 0, not the minimum.
  customDeltaTime() = engine::Clamp(smoothed, kMinFrameTime, kMaxFrameTime) * engine::Time::timeScale();
}

}  // namespace Velora::Application::Managers
