/*
 * Writes the intensity straight to the light component, which is looked up again per call.
 */
#include "framework/entities/lightening.h"

#include "engine/render/light.h"

namespace Velora::Entities {

void Lightening::SetIntensity(float intensity) {
  gameObject().RequireComponent<engine::Light>().intensity = intensity;
}

}  // namespace Velora::Entities
