#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/active_list.h"
#include "engine/render/material.h"

namespace engine {

// A directional light shining along its object's +z. Of several, the most intense one lights the scene.
class Light final : public ActiveList<Light> {
 public:
  Rgba color = Rgba::White();
  float intensity = 1;
};

// The environment of the scene.
struct RenderSettings {
  static inline std::shared_ptr<Material> skybox;

  // The ambient light on surfaces that face up, sideways and down.
  static inline Rgba ambientSkyColor = {0.55f, 0.55f, 0.6f};
  static inline Rgba ambientEquatorColor = {0.4f, 0.4f, 0.42f};
  static inline Rgba ambientGroundColor = {0.25f, 0.24f, 0.22f};

  // Linear in the distance ahead of the camera.
  static inline bool fog = false;
  static inline Rgba fogColor = {0.5f, 0.5f, 0.5f};
  static inline float fogStart = 0;
  static inline float fogEnd = 300;
};

}  // namespace engine
