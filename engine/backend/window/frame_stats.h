#pragma once

#include <cstdint>

namespace engine::window {

// What drawing one frame cost the driver, counted as it goes.
struct FrameStats {
  int drawCalls = 0;
  int programSwitches = 0;
  int textureSwitches = 0;  // a texture unit given another image
  int uploads = 0;          // meshes and textures copied to the driver
  int64_t uploadedBytes = 0;
  // Pixels shaded by the cameras and by the canvases, overdraw included; -1 unless counted.
  int64_t sceneFragments = -1;
  int64_t interfaceFragments = -1;
};

}  // namespace engine::window
