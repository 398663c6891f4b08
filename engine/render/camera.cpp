/*
 * Turns a camera's pose and lens into the matrices that take a world point to view space and on to
 * clip space, and has the backend draw into the target texture on demand.
 */
#include "engine/render/camera.h"

#include "engine/core/input.h"
#include "engine/render/backend.h"

namespace engine {

float Camera::aspect() const {
  return targetTexture
             ? static_cast<float>(targetTexture->width()) / static_cast<float>(targetTexture->height())
             : static_cast<float>(Display::width()) / static_cast<float>(Display::height());
}

Matrix4 Camera::worldToView() const {
  const Quaternion inverse = transform().rotation().Inverse();
  // The rotation applies before the translation, so the negated position is rotated too: an
  // unturned camera at z = -10 sees the world's origin at view z 10.
  return Matrix4::TRS(inverse * -transform().position(), inverse, Vector3::One());
}

Matrix4 Camera::projection() const {
  const float focal = 1 / std::tan(fieldOfView * kDegToRad / 2);
  const float depth = farClip - nearClip;
  return {{focal / aspect(), 0, 0, 0,              //
           0, focal, 0, 0,                         //
           0, 0, (farClip + nearClip) / depth, 1,  //
           0, 0, -2 * farClip * nearClip / depth, 0}};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = worldToView().MultiplyPoint(world);
  // A point level with the camera has no projection and gives zeros; one behind it keeps its
  // negative z.
  if (view.z == 0) return {};
  const Vector3 clip = projection().MultiplyPoint(view);
  return {(clip.x / view.z + 1) / 2, (clip.y / view.z + 1) / 2, view.z};
}

void Camera::Render() {
  if (!targetTexture) return;
  // Counted and coloured even when no backend draws.
  ++targetTexture->renderCount_;
  targetTexture->background_ = backgroundColor;
  if (RenderBackend::current) RenderBackend::current->DrawToTexture(*this);
}

}  // namespace engine
