/*
 * Switches a renderer between the shared material and its own copy, sizes sprites and records
 * trails. One system in the Effects stage advances all active trails; the first trail to wake
 * registers it.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  sharedMaterial_ = std::move(material);
  ownsMaterial_ = false;
}

// The asset is copied on the first call after SetSharedMaterial and not read again until the next
// one. A null own copy has a use count of 0, so the first call also allocates.
const std::shared_ptr<Material>& Renderer::material() {
  if (ownsMaterial_) return ownMaterial_;
  // Whoever still holds the last copy, a running fade for one, must not reach the new one.
  if (ownMaterial_.use_count() != 1) ownMaterial_ = std::make_shared<Material>();
  ownMaterial_->ExpireHandles();
  if (sharedMaterial_) {
    *ownMaterial_ = *sharedMaterial_;
  } else {
    *ownMaterial_ = Material();
  }
  ownsMaterial_ = true;
  return ownMaterial_;
}

Bounds Renderer::bounds() const { return TransformBounds(LocalBounds(), transform().localToWorld()); }

Vector2 SpriteRenderer::size() const {
  return resized_ || !sprite ? size_ : sprite->nativeSize() / sprite->pixelsPerUnit;
}

void SpriteRenderer::SetSize(Vector2 size) {
  size_ = size;
  resized_ = true;
}

void TrailRenderer::OnAwake() {
  points_.reserve(kMaxPoints);
  static bool scheduled = false;
  if (std::exchange(scheduled, true)) return;
  Loop::AddSystem(Stage::Effects, [] {
    for (TrailRenderer* trail : active()) trail->Advance();
  });
}

void TrailRenderer::Advance() {
  const double now = Time::time();
  // Points are ordered by age, so the first one still young enough ends the range to erase. When
  // there is none, the whole trail goes.
  points_.erase(points_.begin(),
                std::ranges::find_if(points_, [&](const Point& p) { return now - p.time < time; }));

  const Vector3 position = transform().position();
  if (!points_.empty() && Distance(points_.back().position, position) < minVertexDistance) return;
  if (points_.size() == kMaxPoints) points_.erase(points_.begin());
  points_.push_back({position, now});
}

}  // namespace engine
