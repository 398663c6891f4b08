#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

class TimeManager : public StaticClass<TimeManager> {
 public:
  // The smoothed frame time, times the time scale.
  VELORA_STATIC_FIELD(customDeltaTime, float)

  // The factor for per-frame amounts: 1 at a steady 60 frames per second, at most 4.
  static float GetTimeModification() { return customDeltaTime() * 60; }

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnUpdate();
};

}  // namespace Velora::Application::Managers
