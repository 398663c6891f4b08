#pragma once

#include "framework/core/static_class.h"
#include "framework/entities/lightening.h"

namespace Velora::Managers {

class LighteningManager : public StaticClass<LighteningManager> {
 public:
  // Null until the application has loaded.
  VELORA_STATIC_FIELD(lightening, Entities::Lightening*)

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationLoaded();
};

}  // namespace Velora::Managers
