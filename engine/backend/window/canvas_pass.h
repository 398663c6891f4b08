#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/backend/window/opacity.h"
#include "engine/backend/window/scene_pass.h"
#include "engine/backend/window/steady_mesh.h"
#include "engine/ui/canvas.h"

namespace engine::window {

// Draws the canvases over the display: their graphics, and between them the renderers that belong to the UI.
// The graphics of a frame go to the driver as one mesh, sent only when it differs from the last frame's, and
// neighbours in the drawing order that show one texture (the atlas, mostly) share a draw. The opaque parts of
// images are drawn before the scene, each with its number in the stencil, so that neither the scene nor the
// graphics before them are drawn there:
//
//   Prepare();  DrawOccluders();  (the scene)  Draw();
class CanvasPass {
 public:
  CanvasPass(Painter& painter, Font& font, Atlas& atlas, ScenePass& scene);

  // Takes in the canvases as they are now.
  void Prepare();
  // Onto the cleared display; leaves the stencil test on for the scene.
  void DrawOccluders();
  void Draw();

 private:
  // Neighbouring graphics drawn with one texture, or a renderer between them. `occluder` is the number of
  // opaque parts at or before them in the drawing order; they are drawn only where no later one lies.
  struct Step {
    std::shared_ptr<Texture> texture;
    uint32_t firstIndex = 0, indexCount = 0;
    Renderer* renderer = nullptr;
    int occluder = 0;
  };

  // A rectangle of the display, empty when `low` is not below `high`.
  struct Area {
    Vector2 low{1, 1}, high{0, 0};

    bool Overlaps(const Area& other) const {
      return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
    void Enclose(const Area& other) {
      if (other.low.x >= other.high.x) return;
      *this = low.x >= high.x ? other
                              : Area{{std::min(low.x, other.low.x), std::min(low.y, other.low.y)},
                                     {std::max(high.x, other.high.x), std::max(high.y, other.high.y)}};
    }
  };

  void AddGraphic(const VisibleGraphic& visible);
  static Area AreaOf(const Mesh& shape, const Matrix4& localToScreen);
  // Moves the quads of `shape_` that are opaque wherever they are drawn to `opaque_`, the others to `rest_`.
  // False when there are none, or the shape is not made of quads.
  bool SplitOpaque(const Texture* texture, const Matrix4& localToScreen);
  static void AddTo(Mesh& mesh, std::vector<Step>& steps, const Mesh& shape, const VisibleGraphic& visible,
                    std::shared_ptr<Texture> texture, Rect uvArea, int occluder);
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
  std::vector<Step> steps_, occluderSteps_;
  Mesh shape_, opaque_, rest_;
  SteadyMesh mesh_, occluderMesh_;
  Opacity opacity_;
  int occluders_ = 0;
  Area drawnSince_;                // by the graphics drawn since the last opaque part was given its number
  std::shared_ptr<Texture> disc_;  // for the ellipses of skeletons
};

}  // namespace engine::window
