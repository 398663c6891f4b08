/*
 * Builds the framework's event table and raises a reset in three phases.
 */
#include "framework/core/events.h"

namespace Velora {

VELORA_DEFINE_CATALOGUE(Events, "Velora.Events", VELORA_FRAMEWORK_EVENTS)

void Events::RequestReset() {
  PreReset.Call();
  Reset.Call();
  PostReset.Call();
}

}  // namespace Velora
