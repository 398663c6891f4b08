#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// Sets how much the world bends; the camera sets the point it bends from.
class CurvatureManager : public StaticClass<CurvatureManager> {
 public:
  static void UpdateCurvature();

 private:
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora::Application::Managers
