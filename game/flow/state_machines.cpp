#include "game/flow/state_machines.h"

#include "framework/states/state_binding.h"

namespace Velora::Application::Controllers {

void UIStateMachine::Build() {
  BaseUIStateMachine::Build();
  Attributes::SubscribeToGlobalStateAttribute::Subscribe(this);
}

void CreateStateMachines() {
  // From here on each machine is reached through its GetInstance.
  StateMachineCore::Create<GlobalStateMachine>().release();
  StateMachineCore::Create<UIStateMachine>().release();
}

}  // namespace Velora::Application::Controllers
