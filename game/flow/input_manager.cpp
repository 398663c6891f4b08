/*
 * Hooks an empty handler to the per-frame update event.
 */
#include "game/flow/input_manager.h"

#include "game/flow/events.h"

namespace Velora::Application::Managers {

void InputManager::StaticInit() { Events::Update += &OnUpdate; }

}  // namespace Velora::Application::Managers
