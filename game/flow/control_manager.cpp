/*
 * Tracks whether the pointer is held, by following the bus's press and release events.
 */
#include "game/flow/control_manager.h"

#include "game/flow/events.h"

namespace Velora::Application::Managers {

void ControlManager::StaticInit() {
  Events::PointerDown += &OnPointerDown;
  Events::PointerUp += &OnPointerUp;
}

}  // namespace Velora::Application::Managers
