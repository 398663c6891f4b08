#include "framework/states/global_state_machine.h"

#include "engine/core/log.h"

namespace Velora {

void GlobalState::LogEnter(State*) { engine::Log::Info("<b>Global enter:</b> " + name); }
void GlobalState::LogExit(State*) { engine::Log::Info("<b>Global exit:</b> " + name); }

BaseGlobalStateMachine::~BaseGlobalStateMachine() {
  if (instance == this) instance = nullptr;
}

BaseGlobalStateMachine& BaseGlobalStateMachine::GetInstance() {
  if (!instance) throw std::logic_error("There is no global state machine.");
  return *instance;
}

void BaseGlobalStateMachine::Build() {
  StateMachine::Build();
  if (instance) throw std::logic_error("There is could be just one global state machine.");
  instance = this;
}

void BaseGlobalStateMachine::Subscribe() {
  StateMachine::Subscribe();
  SubscribeToUpdate();
}

}  // namespace Velora
