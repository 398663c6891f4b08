/*
 * Keeps a set of named states, at most one of them current, and moves between them. Build first
 * hooks the machine to the bus and then creates the states, which are registered by simple class
 * name. ChangeState and ChangeToPreviousState end in the three-argument SwitchToState, which
 * records history, finds the target and fires exit and enter around the change of currentState.
 * States made by CreateState or passed to Adopt are owned until the machine dies, so the raw
 * pointers to them stay valid that long.
 */
#include "framework/states/state_machine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "framework/core/events.h"

namespace Velora {
namespace {

using engine::SimpleName;

constexpr size_t kHistoryLength = 3;

bool IsGeneric(const std::type_info& type) { return engine::FullName(type).find('<') != std::string::npos; }

}  // namespace

StateMachineCore::~StateMachineCore() {
  // Both handlers are bound to this object, so they have to leave the bus before it is gone.
  // Update is removed whether or not SubscribeToUpdate ran.
  Events::PreReset -= Bind<&StateMachineCore::OnPreReset>(this);
  Events::Update -= Bind<&StateMachineCore::Update>(this);
}

void StateMachineCore::Build() {
  Subscribe();
  CollectStates();
}

void StateMachineCore::Subscribe() { Events::PreReset += Bind<&StateMachineCore::OnPreReset>(this); }
void StateMachineCore::SubscribeToUpdate() { Events::Update += Bind<&StateMachineCore::Update>(this); }

void StateMachineCore::CollectStates() {
  for (const StateType& type : GetNestedStatesTypes(*this, true)) {
    if (!type.create) continue;
    if (IsGeneric(*type.type)) {
      throw std::logic_error(
          "Hosted State Machine is currently doesn't support creating state machine "
          "and provide host for classes which is generic typed.");
    }
    CreateState(type);
  }
}

State& StateMachineCore::CreateState(const StateType& type) {
  // Set before create() runs, because the name, the machine and the registration reach the new
  // state only through this callback. It captures `type` by reference, so it must not be run after
  // that object is gone.
  State::adoptNext = [this, &type](State& state) {
    state.SetName(SimpleName(*type.type));
    state.SetStateMachine(this);
    RegisterState(*type.type, state);
  };
  return *ownedStates.emplace_back(type.create());
}

std::vector<StateType> StateMachineCore::GetNestedStatesTypes(const IStateOwner& owner,
                                                              bool includeInherited) const {
  NestedStates nested;
  owner.DeclareStates(nested);
  std::vector<StateType> types;
  for (const std::vector<StateType>& level : nested.levels) {
    types.insert(types.end(), level.begin(), level.end());
    if (!includeInherited) break;
  }
  return types;
}

void StateMachineCore::RegisterState(const std::type_info& type, State& state) {
  if (!ContainsState(type)) RegisterState(SimpleName(type), state);
}

void StateMachineCore::RegisterState(std::string_view name, State& state) {
  if (ContainsState(name)) {
    throw std::invalid_argument("A state named [" + std::string(name) + "] is already registered");
  }
  states.emplace_back(name, &state);
}

State& StateMachineCore::Adopt(std::unique_ptr<State> state, std::string_view name) {
  state->SetName(name);
  state->SetStateMachine(this);
  return *ownedStates.emplace_back(std::move(state));
}

void StateMachineCore::ReplaceState(State& state) {
  for (auto& [name, registered] : states) {
    if (name != state.GetName()) continue;
    // Only the pointer changes: the entry keeps its place in the registration order, and the
    // replaced object is not destroyed here.
    registered = &state;
    return;
  }
  states.emplace_back(state.GetName(), &state);
}

void StateMachineCore::Init(const std::type_info& type) {
  const std::string name = SimpleName(type);
  State* state = Find(name);
  if (!state) throw std::invalid_argument(DescribeMissing(name));

  currentState = state;
  currentStateName = name;
  state->OnEnter(nullptr);
  // Cleared after the enter handler, so the history starts with the state that is current by then.
  // After Init(A) and switches to B, C and D it holds A, B, C: saving C made a fourth entry, and
  // the older of two A's was dropped.
  ClearStatesHistory();
  SaveCurrentStateToHistory();
}

void StateMachineCore::ChangeState(const std::type_info& type) { SwitchToState(SimpleName(type)); }

// Going back is not saved; otherwise the state being left would be on top and the next call would
// return to it. An empty history throws in PopState.
void StateMachineCore::ChangeToPreviousState() { SwitchToState(PopState().GetName(), false); }

void StateMachineCore::SwitchToState(std::string_view nextStateName) {
  SwitchToState(nextStateName, Regular, true);
}

void StateMachineCore::SwitchToState(std::string_view nextStateName, bool saveCurrentStateToHistory) {
  SwitchToState(nextStateName, Regular, saveCurrentStateToHistory);
}

void StateMachineCore::SwitchToState(std::string_view nextStateName, SwitchType switchType,
                                     bool saveCurrentStateToHistory) {
  if (saveCurrentStateToHistory) SaveCurrentStateToHistory();

  State* const previous = currentState;
  State* const next = Find(nextStateName);
  if (!next) {
    throw std::invalid_argument(DescribeMissing(nextStateName) + "\nTransition called from [" +
                                (previous ? SimpleName(typeid(*previous)) : "null") + "]");
  }
  // A switch to the current state fires nothing, though the history already has its entry if
  // saving was asked for.
  if (next == previous) return;

  std::string name(nextStateName);  // an exit handler may change what the view refers to
  // The exit handler still sees the old state as current, the enter handler the new one. A switch
  // made inside OnExit is overwritten by the lines that follow. With NoEvents neither handler
  // runs.
  if ((switchType & FirePrevExitEvent) && previous) previous->OnExit(next);
  currentState = next;
  currentStateName = std::move(name);
  if (switchType & FireNextEnterEvent) next->OnEnter(previous);
}

void StateMachineCore::Update() {
  if (currentState) currentState->Update();
}

void StateMachineCore::LateUpdate() {
  if (currentState) currentState->LateUpdate();
}

void StateMachineCore::FixedUpdate() {
  if (currentState) currentState->FixedUpdate();
}

void StateMachineCore::SaveCurrentStateToHistory() {
  if (!currentState) return;
  statesHistory.push_back(currentState);
  if (statesHistory.size() > kHistoryLength) statesHistory.erase(statesHistory.begin());
}

State& StateMachineCore::PopState() {
  if (statesHistory.empty()) throw std::logic_error("There is no state machines previous states");
  State& newest = *statesHistory.back();
  statesHistory.pop_back();
  return newest;
}

bool StateMachineCore::IsState(std::initializer_list<std::type_index> types) const {
  // The null test comes first, since typeid on the target of a null pointer throws
  // std::bad_typeid.
  return currentState && std::ranges::count(types, std::type_index(typeid(*currentState))) > 0;
}

State& StateMachineCore::GetState(std::string_view stateName) const {
  State* state = Find(stateName);
  if (!state) throw std::out_of_range(DescribeMissing(stateName));
  return *state;
}

State& StateMachineCore::GetState(const std::type_info& type) const { return GetState(SimpleName(type)); }

bool StateMachineCore::ContainsState(const std::type_info& type) const {
  return ContainsState(SimpleName(type));
}

State* StateMachineCore::Find(std::string_view stateName) const {
  for (const auto& [name, state] : states) {
    if (name == stateName) return state;
  }
  return nullptr;
}

std::string StateMachineCore::DescribeMissing(std::string_view stateName) const {
  return "Machine [" + SimpleName(typeid(*this)) + "] does not have state [" + std::string(stateName) + "]";
}

}  // namespace Velora
