#include "content/content.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/canvas.h"
#include "framework/managers/camera_manager.h"
#include "game/track/main_camera.h"

namespace Velora::Content {

namespace {

// The track ends a little beyond the fog.
constexpr float kFogStart = 45;
constexpr float kFogEnd = 145;
constexpr float kFarClip = 170;

void BuildCamera(engine::GameObject& root) {
  root.SetTag(Managers::CameraManager::cameraMainTag);
  auto& rig = root.AddComponent<Application::Entities::MainCamera>();

  engine::GameObject& view = root.AddChild("Component");
  auto& camera = view.AddComponent<engine::Camera>();
  camera.fieldOfView = rig.fieldDefault;
  camera.farClip = kFarClip;
  rig.component = &view.AddComponent<Entities::Node>();
}

// Its colour comes from the lighting records.
void SetFog() {
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogStart = kFogStart;
  engine::RenderSettings::fogEnd = kFogEnd;
}

// Screens and popups go under the canvas, active: each hides itself before its first frame.
void BuildCanvas(engine::GameObject& canvas) {
  engine::PlaceRect(canvas, {});
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<Entities::Canvas>();
}

}  // namespace

void BuildMainScene(engine::GameObject& root) {
  SetFog();
  BuildCamera(root.AddChild("Camera"));
  BuildCanvas(root.AddChild("Canvas"));
}

}  // namespace Velora::Content
