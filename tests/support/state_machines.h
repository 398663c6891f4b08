#pragma once

#include "framework/states/global_state_machine.h"
#include "framework/states/ui_state_machine.h"

namespace test {

// Builds the two machines that entities and the director need, for the rest of the test's process. A test
// with screens or popups of its own first loads a module that lists them in `uiTypes`.
inline void CreateStateMachines() {
  struct GlobalMachine : Velora::BaseGlobalStateMachine {};
  Velora::StateMachineCore::Create<GlobalMachine>().release();
  Velora::StateMachineCore::Create<Velora::BaseUIStateMachine>().release();
}

}  // namespace test
