#include "content/content.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/camera.h"
#include "framework/entities/canvas.h"
#include "framework/managers/camera_manager.h"

namespace Velora::Content {

namespace {

void BuildCamera(engine::GameObject& camera) {
  camera.SetTag(Managers::CameraManager::cameraMainTag);
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<Entities::Camera>();
}

// Screens and popups go under the canvas, active: each hides itself before its first frame.
void BuildCanvas(engine::GameObject& canvas) {
  engine::PlaceRect(canvas, {});
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<Entities::Canvas>();
}

}  // namespace

void BuildMainScene(engine::GameObject& root) {
  BuildCamera(root.AddChild("Camera"));
  BuildCanvas(root.AddChild("Canvas"));
}

}  // namespace Velora::Content
