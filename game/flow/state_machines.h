#pragma once

#include "framework/states/global_state_machine.h"
#include "framework/states/ui_state_machine.h"

namespace Velora::Application::Controllers {

class GlobalStateMachine : public BaseGlobalStateMachine {};

class UIStateMachine : public BaseUIStateMachine {
 protected:
  void Build() override;
};

// The start-up hook: builds the global machine and then the UI machine, for the life of the process.
void CreateStateMachines();

}  // namespace Velora::Application::Controllers
