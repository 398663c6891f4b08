#pragma once

#include "engine/core/math.h"
#include "engine/render/camera.h"

namespace engine::window {

// A point of view on the world, and the effects seen through it.
struct View {
  static View Of(const Camera& camera);

  // Whether any of a world-space box may show.
  bool Sees(Bounds bounds, bool bent) const;

  Matrix4 worldToClip;
  Vector3 eye;
  Quaternion rotation;
  bool fog = false;
  Vector2 bend;
  float bendStart = 0;
};

}  // namespace engine::window
