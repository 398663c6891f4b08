#pragma once

#include "engine/core/game_object.h"

namespace Velora::Content {

// Adds a BoostParticle and a DustParticle as children of `bike`, behind the rear wheel. The bike's origin is
// on the ground between its wheels.
void AddRaceParticles(engine::GameObject& bike);

}  // namespace Velora::Content
