/*
 * Sets shader parameters that are global, not per material, and subscribes their reset to the end
 * of the application.
 */
#include "framework/managers/effects_manager.h"

#include "engine/render/material.h"
#include "framework/core/events.h"

namespace Velora::Shaders {

void EffectsManager::Subscribe() { Events::ApplicationFinished += &ResetAll; }

void EffectsManager::SetWorldBend(float x, float y, float z) {
  // Static, so the name is turned into an id once, on the first call.
  static const engine::PropertyId worldBend("_WorldBend");
  engine::ShaderGlobals::SetVector(worldBend, {x, y, z, 0});
}

void EffectsManager::SetRectFogColor(Rgba color) {
  static const engine::PropertyId rectFogColor("_RectFogColor");
  engine::ShaderGlobals::SetVector(rectFogColor, {color.r, color.g, color.b, color.a});
}

}  // namespace Velora::Shaders
