#pragma once

#include "framework/core/static_class.h"

namespace Velora::Managers {

// Sets up the tweening library and holds every tween while the application is out of focus.
class TweensManager : public StaticClass<TweensManager> {
 private:
  friend StaticClass;

  static void StaticInit();
  static void Subscribe();
  static void OnApplicationPaused(bool);
  static void OnApplicationResumed();
};

}  // namespace Velora::Managers
