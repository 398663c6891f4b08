/*
 * Inline setters that change an engine material or particle system in place, so callers need not
 * know which member holds a setting.
 */
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "framework/core/engine_types.h"

namespace Velora::Extensions {

// Both leave "_BaseColor" opaque.
inline void SetColor(engine::Material& material, float r, float g, float b) {
  material.SetMainColor({r, g, b, 1});
}
inline void SetColor(engine::Material& material, Rgba color) {
  // The colour's own alpha is dropped: {0.2, 0.4, 0.6, 0.5} is set with alpha 1.
  SetColor(material, color.r, color.g, color.b);
}

inline void SetEmission(engine::ParticleSystem& particles, bool enable) {
  // Changes the switch alone; the rate is a separate member and keeps its value while emission is
  // off.
  particles.emission.enabled = enable;
}
inline bool GetEmission(const engine::ParticleSystem& particles) { return particles.emission.enabled; }
inline void SetEmissionRate(engine::ParticleSystem& particles, float rate) {
  particles.emission.rateOverTime = rate;
}

inline void SetShapeType(engine::ParticleSystem& particles, engine::ParticleSystem::ShapeType shapeType) {
  particles.shape.type = shapeType;
}
inline void SetShapeMesh(engine::ParticleSystem& particles, std::shared_ptr<engine::Mesh> mesh) {
  // The type is set along with the mesh, since the mesh assignment by itself leaves the previous
  // shape type selected.
  SetShapeType(particles, engine::ParticleSystem::ShapeType::Mesh);
  particles.shape.mesh = std::move(mesh);
}

}  // namespace Velora::Extensions
