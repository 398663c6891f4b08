#pragma once

#include <initializer_list>
#include <typeindex>
#include <utility>

#include "framework/states/state.h"

namespace Velora {

// Everything of StateMachine<T> that does not depend on T.
class StateMachineCore : public IStateMachine, public IStateOwner {
 public:
  enum SwitchType { NoEvents = 0, FirePrevExitEvent = 1, FireNextEnterEvent = 2, Regular = 3 };

  // The way to make a machine: subscribing and collecting are virtual, so no constructor can do them.
  template <std::derived_from<StateMachineCore> Machine, class... Args>
  static std::unique_ptr<Machine> Create(Args&&... args) {
    auto machine = std::make_unique<Machine>(std::forward<Args>(args)...);
    static_cast<StateMachineCore&>(*machine).Build();
    return machine;
  }

  StateMachineCore(const StateMachineCore&) = delete;
  StateMachineCore& operator=(const StateMachineCore&) = delete;
  ~StateMachineCore() override;

  using IStateMachine::ChangeState;
  using IStateMachine::GetState;
  using IStateMachine::Init;

  void Init(const std::type_info& type) override;
  virtual void Init(const State& state) { Init(typeid(state)); }
  // Leaves no state current, without notifications. The name and the history stay.
  virtual void Reset() { currentState = nullptr; }

  void ChangeState(const std::type_info& type) override;
  virtual void ChangeState(const State& state) { ChangeState(typeid(state)); }
  virtual void ChangeToPreviousState();
  void BackToPreviousState() override { ChangeToPreviousState(); }
  virtual void SwitchToState(std::string_view nextStateName);
  virtual void SwitchToState(std::string_view nextStateName, bool saveCurrentStateToHistory);
  virtual void SwitchToState(std::string_view nextStateName, SwitchType switchType,
                             bool saveCurrentStateToHistory);

  virtual void Update();
  virtual void LateUpdate();
  virtual void FixedUpdate();

  virtual void ClearStatesHistory() { statesHistory.clear(); }
  virtual void SaveCurrentStateToHistory();
  virtual State& PopState();

  // Whether the current state is an S or derives from it.
  template <class S>
  bool IsState() const {
    return dynamic_cast<const S*>(currentState) != nullptr;
  }
  // Whether the current state's exact class is one of these.
  bool IsState(std::initializer_list<std::type_index> types) const;

  State& GetState(std::string_view stateName) const override;
  State& GetState(const std::type_info& type) const override;
  const std::string& GetCurrentStateName() const { return currentStateName; }

  bool ContainsState(std::string_view stateName) const override { return Find(stateName) != nullptr; }
  bool ContainsState(const std::type_info& type) const;
  template <class S>
  bool ContainsState() const {
    return ContainsState(typeid(S));
  }

 protected:
  StateMachineCore() = default;

  // The second half of construction. An override calls its base's first.
  virtual void Build();
  virtual void Subscribe();
  virtual void OnPreReset() { Reset(); }
  virtual void CollectStates();
  virtual State& CreateState(const StateType& type);
  virtual std::vector<StateType> GetNestedStatesTypes(const IStateOwner& owner, bool includeInherited) const;
  // Under the class's simple name; when that is taken the first registration stays.
  virtual void RegisterState(const std::type_info& type, State& state);
  // A name that is taken throws std::invalid_argument.
  virtual void RegisterState(std::string_view name, State& state);

  // Names a state that is already constructed and keeps it for the life of the machine.
  State& Adopt(std::unique_ptr<State> state, std::string_view name);
  // Takes the place of the state of the same name, if there is one.
  void ReplaceState(State& state);
  // For a machine whose Update runs on the bus.
  void SubscribeToUpdate();

  std::string currentStateName;
  State* currentState = nullptr;
  std::vector<std::pair<std::string, State*>> states;  // in registration order
  std::vector<State*> statesHistory;                   // oldest first

 private:
  State* Find(std::string_view stateName) const;
  std::string DescribeMissing(std::string_view stateName) const;

  std::vector<std::unique_ptr<State>> ownedStates;
};

// A machine of named states of class T. Its states are the nested classes that DeclareStates lists.
template <std::derived_from<State> T>
class StateMachine : public StateMachineCore {
 public:
  static constexpr const std::type_info& machineStateType = typeid(T);

  T* GetCurrentState() const { return static_cast<T*>(currentState); }

  std::vector<std::pair<std::string, T*>> GetStates() const {
    std::vector<std::pair<std::string, T*>> typed;
    for (const auto& [name, state] : states) typed.emplace_back(name, static_cast<T*>(state));
    return typed;
  }

 protected:
  StateMachine() = default;

  std::vector<StateType> GetNestedStatesTypes(const IStateOwner& owner,
                                              bool includeInherited) const override {
    std::vector<StateType> types = StateMachineCore::GetNestedStatesTypes(owner, includeInherited);
    std::erase_if(types, [](const StateType& type) { return !type.DerivesFrom<T>(); });
    return types;
  }
};

}  // namespace Velora
