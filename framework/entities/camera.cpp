/*
 * Finds the engine camera by searching the object tree, caching nothing between calls.
 */
#include "framework/entities/camera.h"

#include "engine/render/camera.h"

namespace Velora::Entities {

engine::Camera* Camera::GetCamera() const { return gameObject().GetComponentInChildren<engine::Camera>(); }

}  // namespace Velora::Entities
