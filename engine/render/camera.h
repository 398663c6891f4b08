#pragma once

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/render/active_list.h"
#include "engine/render/texture.h"

namespace engine {

// A perspective view along the object's +z. Every active and enabled camera draws once a frame: into its
// target texture (with neither fog nor world bend), or else onto the display, which shows only one.
class Camera final : public ActiveList<Camera> {
 public:
  enum class Clear {
    Skybox,  // the background colour while there is no skybox
    Color,
    Overlay,  // draws only as part of another camera's stack, over that camera's picture
  };

  // Width over height of the target.
  float aspect() const;
  // View space is the camera's own, without its scale: +z ahead.
  Matrix4 worldToView() const;
  // From view space to OpenGL's clip space.
  Matrix4 projection() const;
  // x and y from 0 to 1 across the view, from the bottom-left corner; z is the distance ahead.
  Vector3 WorldToViewportPoint(Vector3 world) const;

  // Draws into the target texture now, even when disabled. Nothing without a target.
  void Render();

  float fieldOfView = 60;  // vertical
  float nearClip = 0.3f;
  float farClip = 1000;
  LayerMask cullingMask = kAllLayers;
  Clear clear = Clear::Skybox;
  Rgba backgroundColor = {0.19f, 0.3f, 0.47f, 0};
  std::shared_ptr<RenderTexture> targetTexture;
  std::vector<Handle<Camera>> overlayStack;
};

}  // namespace engine
