#pragma once

#include "framework/core/engine_types.h"

namespace Velora::Shaders {

// The global shader parameters.
class EffectsManager {
 public:
  EffectsManager() = delete;

  // From then on, everything is reset when the application finishes.
  static void Initialize() { Subscribe(); }

  static void SetWorldBend(float x, float y, float z);
  static void SetWorldBend(Vector3 bend) { SetWorldBend(bend.x, bend.y, bend.z); }
  static void ResetWorldBend() { SetWorldBend(0, 0, 0); }
  static void ResetAll() { ResetWorldBend(); }
  static void SetRectFogColor(Rgba color);

 private:
  static void Subscribe();
};

}  // namespace Velora::Shaders
