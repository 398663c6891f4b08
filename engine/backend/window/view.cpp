/*
 * Captures a camera as a matrix, an eye and world effects, then tests boxes against it. A camera
 * that draws into a texture keeps the defaults, without fog or bend.
 */
#include "engine/backend/window/view.h"

#include <algorithm>

#include "engine/render/light.h"
#include "engine/render/mesh.h"

namespace engine::window {

View View::Of(const Camera& camera) {
  View view{camera.projection() * camera.worldToView(), camera.transform().position(),
            camera.transform().rotation()};
  if (camera.targetTexture) return view;
  const Vector4 bend = ShaderGlobals::GetVector("_WorldBend");
  view.fog = RenderSettings::fog;
  view.bend = {bend.x, bend.y};
  view.bendStart = ShaderGlobals::GetVector("_WorldBendPoint").z;
  return view;
}

bool View::Sees(Bounds bounds, bool bent) const {
  if (bent) {
    const auto bentAt = [&](float z) {
      const float ahead = std::max(0.0f, z - bendStart);
      return Bounds{bounds.center + Vector3{bend.x, bend.y, 0} * (ahead * ahead), bounds.size};
    };
    // The shift grows steadily with z, so its two ends bound it: with bend.y -0.01 and bendStart
    // 0, z from 10 to 20 lowers by 1 to 4.
    bounds = Enclose(bentAt(bounds.Min().z), bentAt(bounds.Max().z));
  }
  // Each side of the frustum is the matrix's last row plus or minus one of the others.
  const float* m = worldToClip.m;
  for (int row = 0; row < 3; ++row) {
    for (const float sign : {-1.0f, 1.0f}) {
      float reach = m[15] + sign * m[12 + row];
      for (int axis = 0; axis < 3; ++axis) {
        const float normal = m[axis * 4 + 3] + sign * m[axis * 4 + row];
        // Takes the corner farthest inwards, so only a box wholly outside one side is refused.
        reach += normal * bounds.center[axis] + std::abs(normal) * bounds.size[axis] / 2;
      }
      if (reach < 0) return false;
    }
  }
  return true;
}

}  // namespace engine::window
