#pragma once

#include "framework/core/static_class.h"
#include "framework/entities/canvas.h"

namespace Velora::Managers {

class CanvasManager : public StaticClass<CanvasManager> {
 public:
  // Null until the scene is prepared. Setting it is the first use of the class, just before ScenePrepared.
  VELORA_STATIC_FIELD(canvas, Entities::Canvas*)

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnScenePrepared();
};

}  // namespace Velora::Managers
