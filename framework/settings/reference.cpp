/*
 * Picks a sound's pitch: a new random draw on each call, or the fixed value.
 */
#include "framework/settings/reference.h"

#include "engine/core/random.h"

namespace Velora::Audio {

float Reference::GetTargetPitch() const {
  return randomPitch ? engine::Random::Range(minRandomPitch, maxRandomPitch) : pitch;
}

}  // namespace Velora::Audio
