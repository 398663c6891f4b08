#pragma once

#include <memory>
#include <vector>

#include "engine/backend/window/scene_pass.h"
#include "engine/ui/canvas.h"

namespace engine::window {

// Draws the canvases over the display: their graphics, and between them the renderers that belong to the UI.
class CanvasPass {
 public:
  CanvasPass(Painter& painter, Font& font, ScenePass& scene);

  void Draw();

 private:
  void AddGraphic(const VisibleGraphic& visible);
  // Fills `shape_` in the graphic's own space and answers its texture.
  std::shared_ptr<Texture> BuildShape(Graphic& graphic, Rect rect);
  void DrawRenderer(Renderer& renderer);
  void Flush();

  Painter& painter_;
  Font& font_;
  ScenePass& scene_;
  View screen_;
  std::vector<VisibleGraphic> graphics_;
  std::vector<Renderer*> renderers_;
  Mesh shape_;
  // Neighbouring graphics with one texture share a draw.
  std::shared_ptr<Mesh> batch_ = std::make_shared<Mesh>();
  std::shared_ptr<Texture> batchTexture_;
  std::shared_ptr<Texture> disc_;  // for the ellipses of skeletons
};

}  // namespace engine::window
