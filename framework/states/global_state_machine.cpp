/*
 * Logs the name of each global state as it is entered and left.
 */
#include "framework/states/global_state_machine.h"

#include "engine/core/log.h"

namespace Velora {

void GlobalState::LogEnter(State*) { engine::Log::Info("<b>Global enter:</b> " + name); }
void GlobalState::LogExit(State*) { engine::Log::Info("<b>Global exit:</b> " + name); }

}  // namespace Velora
