#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {

class Camera;

// The requests that cannot wait for the frame to be drawn.
class RenderBackend {
 public:
  // Null when nothing draws.
  static inline RenderBackend* current = nullptr;

  virtual ~RenderBackend() = default;

  virtual void DrawToTexture(const Camera& camera) = 0;
  // Bottom row first.
  virtual std::vector<Pixel> ReadPixels(const RenderTexture& texture) = 0;
};

}  // namespace engine
