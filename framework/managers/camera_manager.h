#pragma once

#include "framework/core/static_class.h"
#include "framework/entities/camera.h"

namespace Velora::Managers {

class CameraManager : public StaticClass<CameraManager> {
 public:
  static constexpr const char* cameraMainTag = "Camera.Main";
  static constexpr const char* cameraUITag = "Camera.UI";

  // Null until the scene is prepared.
  VELORA_STATIC_FIELD(camera, Entities::Camera*)
  // Null unless ScenesManager::CreateCameraStack has run.
  VELORA_STATIC_FIELD(ui, Entities::Camera*)

 private:
  friend StaticClass;
  static void StaticInit() {}
};

}  // namespace Velora::Managers
