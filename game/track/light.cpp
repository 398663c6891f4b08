/*
 * Caches the engine light on waking; until then dirLight is null.
 */
#include "game/track/light.h"

#include "engine/render/light.h"

namespace Velora::Application::Entities {

void Light::OnAwake() { dirLight = &gameObject().RequireComponent<engine::Light>(); }

}  // namespace Velora::Application::Entities
