#pragma once

#include <memory>
#include <vector>

#include "engine/backend/window/reach.h"
#include "engine/backend/window/scene_pass.h"
#include "engine/backend/window/steady_mesh.h"
#include "engine/ui/canvas.h"

namespace engine::window {

// Draws the canvases over the display: their graphics, and between them the renderers that belong to the UI.
// The graphics of a frame go to the driver as one mesh, sent only when it differs from the last frame's, and
// neighbours in the drawing order that show one texture (the atlas, mostly) share a draw.
class CanvasPass {
 public:
  CanvasPass(Painter& painter, Font& font, Atlas& atlas, ScenePass& scene);

  void Draw();

 private:
  // Neighbouring graphics drawn with one texture, or a renderer between them.
  struct Step {
    std::shared_ptr<Texture> texture;
    uint32_t firstIndex = 0, indexCount = 0;
    Renderer* renderer = nullptr;
    bool unmipped = false;  // see Surface
  };

  void AddGraphic(const VisibleGraphic& visible, Mesh& mesh);
  // Whether the graphic in `shape_` changes any pixel of the display; trims from `shape_` what would not.
  bool Shows(Rgba tint, const std::shared_ptr<Texture>& picture, bool unmipped);
  // Fills `shape_` in the graphic's own space and answers its texture.
  std::shared_ptr<Texture> BuildShape(Graphic& graphic, Rect rect);
  void DrawRenderer(Renderer& renderer);

  Painter& painter_;
  Font& font_;
  Atlas& atlas_;
  ScenePass& scene_;
  View screen_;
  std::vector<VisibleGraphic> graphics_;
  std::vector<Renderer*> renderers_;
  std::vector<Step> steps_;
  Mesh shape_;
  SteadyMesh mesh_;
  Reach reach_;
  std::shared_ptr<Texture> disc_;  // for the ellipses of skeletons
};

}  // namespace engine::window
