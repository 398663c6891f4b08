#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Entities {
class Light;
}

namespace Velora::Application::Managers {

// Creates the objects that exist once per process.
class SceneManager : public StaticClass<SceneManager> {
 public:
  // Null until the application is loaded.
  VELORA_STATIC_FIELD(directionalLight, Entities::Light*)

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationLoaded();
  static void OnApplicationStarted();
};

}  // namespace Velora::Application::Managers
