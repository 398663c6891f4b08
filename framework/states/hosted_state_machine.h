#pragma once

#include "framework/entities/node.h"
#include "framework/states/state_machine.h"

namespace Velora {

class StateHosting {
 public:
  static constexpr const char* hostFieldName = "host";

  // What a state class initializes its host field with: `Rider* host = StateHosting::HostOf<Rider>(*this);`.
  // Null unless the state's machine is hosted by an H.
  template <class H>
  static H* HostOf(const State& state) {
    const auto* hosting = dynamic_cast<const StateHosting*>(state.GetStateMachine());
    return hosting ? dynamic_cast<H*>(hosting->host) : nullptr;
  }

 protected:
  explicit StateHosting(Entities::Node& node) : host(&node) {}
  virtual ~StateHosting() = default;

  Entities::Node* host;
};

// A machine that a node owns. A host that is an IStateOwner adds its nested states after the machine's own.
template <std::derived_from<State> T>
class HostedStateMachine : public StateMachine<T>, public StateHosting {
 public:
  explicit HostedStateMachine(Entities::Node& node) : StateHosting(node) {}

 protected:
  std::vector<StateType> GetNestedStatesTypes(const IStateOwner& owner,
                                              bool includeInherited) const override {
    std::vector<StateType> types = StateMachine<T>::GetNestedStatesTypes(owner, includeInherited);
    if (const auto* hostOwner = dynamic_cast<const IStateOwner*>(host)) {
      const std::vector<StateType> hosted =
          StateMachine<T>::GetNestedStatesTypes(*hostOwner, includeInherited);
      types.insert(types.end(), hosted.begin(), hosted.end());
    }
    return types;
  }
};

}  // namespace Velora
