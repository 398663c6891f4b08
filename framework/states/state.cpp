/*
 * Lets a machine adopt a state during its construction, and forwards state changes to that
 * machine.
 */
#include "framework/states/state.h"

#include <utility>

#include "engine/core/object.h"

namespace Velora {

State::State() {
  // Cleared before it runs, so the hook serves one state only, even if adopting constructs
  // another.
  if (const auto adopt = std::exchange(adoptNext, nullptr)) adopt(*this);
}

void State::GoTo(const std::type_info& type) {
  engine::NotNull(machine, "The state's machine").ChangeState(type);
}

}  // namespace Velora
