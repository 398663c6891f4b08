/*
 * Draws a frame so that later pictures can show earlier ones: cameras with a target texture render
 * during the walk, then the first one left for the display, then the canvases.
 */
#include "engine/backend/window/frame_renderer.h"

namespace engine::window {

void FrameRenderer::DrawFrame() {
  painter_.BeginFrame();
  const Camera* shown = nullptr;
  for (Camera* camera : Camera::active()) {
    if (camera->clear == Camera::Clear::Overlay) continue;
    if (camera->targetTexture) {
      camera->Render();
    } else if (!shown) {
      shown = camera;
    }
  }
  if (shown) {
    scene_.Draw(*shown);
  } else {
    painter_.SetTarget(nullptr);
    painter_.ClearColor({});
  }
  painter_.BeginPass(Painter::Pass::Interface);
  canvas_.Draw();
  painter_.EndFrame();
}

}  // namespace engine::window
