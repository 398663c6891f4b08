#include "game/flow/events.h"

namespace Velora::Application {

// Uses the same list as the class, keeping both in step.
VELORA_DEFINE_CATALOGUE(Events, "Velora.Application.Events", VELORA_GAME_EVENTS)

}  // namespace Velora::Application
