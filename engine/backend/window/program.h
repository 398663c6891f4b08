#pragma once

#include "engine/backend/window/gl.h"

namespace engine::window {

// One variant of the only shader, with the locations of its uniforms.
struct Program {
  // A software rasterizer pays for every sample, so a surface gets only the ones it needs.
  // kInterface draws the main texture tinted, and nothing else.
  enum Textures { kNone, kMain, kMainAndMasked, kInterface, kVariantCount };
  static constexpr int kMainUnit = 0;
  static constexpr int kFirstMaskedUnit = 1;

  // Throws std::runtime_error when the driver refuses it.
  explicit Program(Textures textures);

  GLuint id;
  GLint localToWorld, normalToWorld, worldToClip;
  GLint color, finalColor, opaque;
  GLint lit, toLight, lightColor, ambient;
  GLint bend, fogRamp, fogColor;
};

}  // namespace engine::window
