/*
 * Tints a mark through its property block and disposes of it once the camera is far enough ahead
 * along z.
 */
#include "game/race/trail.h"

#include "engine/render/renderer.h"
#include "framework/managers/camera_manager.h"

namespace Velora::Application::Entities {

void Trail::OnCreate() {
  Element::OnCreate();
  ClearTrail();
  SetColor(Rgba::White());
}

void Trail::SetColor(Rgba color) {
  static const engine::PropertyId kColor("_Color");
  mpBlock.SetColor(kColor, color);
  gameObject().RequireComponent<engine::TrailRenderer>().propertyBlock = mpBlock;
}

void Trail::OnFrame() {
  const auto& camera = engine::NotNull(Velora::Managers::CameraManager::camera(), "The main camera");
  // With the camera at z 50 and a clearDistance of 10, the mark goes once its z drops below 40.
  if (GetPositionZ() < camera.transform().position().z - clearDistance) Dispose();
}

}  // namespace Velora::Application::Entities
