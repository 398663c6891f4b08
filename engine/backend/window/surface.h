#pragma once

#include <array>
#include <memory>

#include "engine/render/renderer.h"

namespace engine::window {

// Everything one draw needs to know about its look: a material with its property block applied.
struct Surface {
  static Surface Of(const Renderer& renderer);

  Rgba color = Rgba::White();
  Rgba finalColor = Rgba::Clear();
  std::shared_ptr<Texture> texture;
  std::array<std::shared_ptr<Texture>, 3> maskedTextures;
  Material::Blend blend = Material::Blend::Alpha;
  bool lit = false;
  bool fogged = false;
  bool bent = false;
  bool doubleSided = true;
  bool depthTested = true;
  bool decal = false;  // wins against a surface it lies on
  bool flat = false;   // only the texture and the colour, as the canvas's graphics are drawn
  // The texture sampled at its full size alone, which is how its mipmaps sample it wherever it is shrunk
  // less than twofold, and cheaper for a software rasterizer.
  bool unmipped = false;
};

}  // namespace engine::window
