/*
 * Hands the main camera to the engine canvas when the scene is prepared. Both canvas() and
 * CameraManager::camera() must be set before that event is raised.
 */
#include "framework/managers/canvas_manager.h"

#include "engine/ui/canvas.h"
#include "framework/core/events.h"
#include "framework/managers/camera_manager.h"

namespace Velora::Managers {

void CanvasManager::StaticInit() { Events::ScenePrepared += &OnScenePrepared; }

void CanvasManager::OnScenePrepared() {
  auto& component = engine::NotNull(canvas(), "The canvas").gameObject().RequireComponent<engine::Canvas>();
  component.worldCamera = engine::NotNull(CameraManager::camera(), "The main camera").GetCamera();
}

}  // namespace Velora::Managers
