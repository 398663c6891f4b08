#pragma once

#include "engine/anim/skeletal.h"
#include "engine/backend/window/view.h"
#include "engine/render/particles.h"
#include "engine/ui/graphic.h"

// The triangles of everything that has no mesh of its own. Each function adds to `mesh`.
namespace engine::window {

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

// White, in the xy plane.
void AddRectangle(Mesh& mesh, Rect rect, Rect uv = kWholeTexture);
void AddImage(Mesh& mesh, const Image& image, Rect rect);
// The data's shape in the current pose, coloured by the shape. Answers the texture it is drawn with: the
// sprite's, `disc` for an ellipse, null for a rectangle or nothing.
std::shared_ptr<Texture> AddSkeleton(Mesh& mesh, const SkeletonGraphic& graphic, Rect rect,
                                     const std::shared_ptr<Texture>& disc);

// In world space.
void AddParticles(Mesh& mesh, const ParticleSystem& system, const View& view);
void AddLine(Mesh& mesh, const LineRenderer& line, const View& view);
void AddTrail(Mesh& mesh, const TrailRenderer& trail, const View& view);

// In clip space, on the far plane.
void AddSky(Mesh& mesh, const Material& skybox, const Camera& camera);

}  // namespace engine::window
