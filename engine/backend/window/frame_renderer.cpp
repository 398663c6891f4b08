#include "engine/backend/window/frame_renderer.h"

namespace engine::window {

void FrameRenderer::DrawFrame() {
  painter_.BeginFrame();
  canvas_.Prepare();
  const Camera* shown = nullptr;
  for (Camera* camera : Camera::active()) {
    if (camera->clear == Camera::Clear::Overlay) continue;
    if (camera->targetTexture) {
      camera->Render();
    } else if (!shown) {
      shown = camera;
    }
  }
  // The opaque parts of the interface go first, so that nothing under them is drawn.
  if (shown) {
    scene_.ClearTarget(*shown);
  } else {
    painter_.SetTarget(nullptr);
    painter_.ClearColor({});
  }
  painter_.BeginPass(Painter::Pass::Interface);
  canvas_.DrawOccluders();
  painter_.BeginPass(Painter::Pass::Scene);
  if (shown) scene_.DrawWorlds(*shown);
  painter_.BeginPass(Painter::Pass::Interface);
  canvas_.Draw();
  painter_.EndFrame();
}

}  // namespace engine::window
