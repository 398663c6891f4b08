#pragma once

#include "framework/core/static_class.h"

namespace Velora::Managers {

// Announces the audio switches at start and pauses music while the application is paused.
class AudioManager : public StaticClass<AudioManager> {
 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationStarted();
  static void OnApplicationPaused(bool paused);
  static void OnApplicationResumed();
};

}  // namespace Velora::Managers
