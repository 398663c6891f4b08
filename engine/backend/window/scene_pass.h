#pragma once

#include <memory>
#include <vector>

#include "engine/backend/window/font.h"
#include "engine/backend/window/painter.h"
#include "engine/backend/window/steady_mesh.h"
#include "engine/backend/window/still_world.h"

namespace engine {
class Canvas;
}

namespace engine::window {

// The canvas that draws this renderer in place of the cameras, or null.
const Canvas* CanvasOf(const Renderer& renderer);

// Draws what cameras see.
class ScenePass {
 public:
  ScenePass(Painter& painter, Font& font);

  // Into the camera's target, its overlay stack included.
  void Draw(const Camera& camera);
  // Through the painter's current view.
  void DrawRenderer(Renderer& renderer, Surface surface);

  StillWorld& stillWorld() { return still_; }

 private:
  struct Item {
    Renderer* renderer;
    Surface surface;
    float order;  // opaque surfaces go from near to far, blended ones from far to near
  };

  void DrawWorld(const Camera& camera, const Material* skybox);
  // The display's camera, through the still world where it can. Answers whether it drew offscreen.
  bool DrawDisplayed(const Camera& camera, const Material* skybox);
  void Collect(const Camera& camera, const View& view);
  static void Sort(std::vector<Item>& items);
  void DrawItems(std::vector<Item>& items);
  void DrawSky(const std::shared_ptr<Mesh>& sky, const View& view);
  static uint64_t DigestOf(const Item& item);
  void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4& localToWorld, const Surface& surface);
  // Fills `shape_` for a renderer without a mesh and completes its surface. Answers the shape's pose.
  Matrix4 BuildShape(Renderer& renderer, Surface& surface);

  Painter& painter_;
  Font& font_;
  std::shared_ptr<Mesh> shape_ = std::make_shared<Mesh>();
  SteadyMesh sky_;
  std::shared_ptr<Texture> dot_;
  std::vector<Item> opaque_, blended_;
  StillWorld still_;
  std::vector<StillWorld::Surface> stillSurfaces_;
};

}  // namespace engine::window
