#pragma once

#include "engine/backend/window/canvas_pass.h"
#include "engine/render/backend.h"

namespace engine::window {

// Draws whole frames, and is the engine's render back-end while it lives. Needs a current OpenGL context.
class FrameRenderer final : public RenderBackend {
 public:
  FrameRenderer() { current = this; }
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;
  ~FrameRenderer() override { current = nullptr; }

  // The cameras with a target texture, then the display's, then the canvases.
  void DrawFrame();
  void DrawToTexture(const Camera& camera) override { scene_.Draw(camera); }
  std::vector<Pixel> ReadPixels(const RenderTexture& texture) override {
    return painter_.ReadPixels(texture);
  }

  Painter& painter() { return painter_; }
  StillWorld& stillWorld() { return scene_.stillWorld(); }

 private:
  Painter painter_;
  Atlas atlas_;
  Font font_{atlas_};
  ScenePass scene_{painter_, font_};
  CanvasPass canvas_{painter_, font_, atlas_, scene_};
};

}  // namespace engine::window
