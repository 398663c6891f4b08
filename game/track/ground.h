#pragma once

#include "framework/entities/node.h"

namespace Velora::Application::Entities {

// The slab under the whole race, which carries the riders where there is no chunk. It never moves: a world
// shift brings everything else back over its start.
class Ground : public Velora::Entities::Node {};

}  // namespace Velora::Application::Entities
