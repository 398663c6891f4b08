#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/core/event.h"

namespace Velora {

namespace Attributes {

// A state, screen or popup class that derives from this marker is never registered as a state.
struct StateMachineIgnoreAttribute {};

}  // namespace Attributes

class State;

class IStateMachine {
 public:
  virtual ~IStateMachine() = default;

  virtual void Init(const std::type_info& type) = 0;
  virtual void ChangeState(const std::type_info& type) = 0;
  virtual void BackToPreviousState() = 0;
  virtual bool ContainsState(std::string_view stateName) const = 0;
  // A state that is not registered throws std::out_of_range.
  virtual State& GetState(std::string_view stateName) const = 0;
  virtual State& GetState(const std::type_info& type) const = 0;

  template <class S>
  void Init() {
    Init(typeid(S));
  }
  template <class S>
  void ChangeState() {
    ChangeState(typeid(S));
  }
  template <class S>
  S& GetState() const {
    return dynamic_cast<S&>(GetState(typeid(S)));
  }
  template <class S>
  S& GetState(std::string_view stateName) const {
    return dynamic_cast<S&>(GetState(stateName));
  }
};

class State {
 public:
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  virtual ~State() = default;

  virtual void Initialize() {}
  virtual void OnEnter(State* /*previousState*/) { enter.Call(); }
  virtual void OnExit(State* /*nextState*/) { exit.Call(); }
  virtual void LogEnter(State* /*previousState*/) {}
  virtual void LogExit(State* /*nextState*/) {}
  virtual void GoTo(const std::type_info& type);
  virtual void Update() { update.Call(); }
  virtual void LateUpdate() { lateUpdate.Call(); }
  virtual void FixedUpdate() { fixedUpdate.Call(); }

  template <class S>
  void GoTo() {
    GoTo(typeid(S));
  }

  const std::string& GetName() const { return name; }
  void SetName(std::string_view value) { name = value; }
  IStateMachine* GetStateMachine() const { return machine; }
  void SetStateMachine(IStateMachine* value) { machine = value; }

  Event<> enter, exit, update, lateUpdate, fixedUpdate;

 protected:
  State();

  std::string name;
  IStateMachine* machine = nullptr;

 private:
  friend class StateMachineCore;

  // Run once by the next State constructor, so that a machine has named and registered a state by the time
  // the constructor of the state's own class runs.
  static inline std::function<void(State&)> adoptNext;
};

// A state class as a machine sees it.
struct StateType {
  const std::type_info* type = nullptr;
  // Null for a class that is never registered: ignored, abstract or without a public constructor.
  std::unique_ptr<State> (*create)() = nullptr;
  // A thrown pointer is the only way to ask about a class's bases at run time without an object of it.
  void (*throwPointer)() = nullptr;

  template <std::derived_from<State> S>
  static StateType Of() {
    StateType described{.type = &typeid(S), .throwPointer = [] { throw static_cast<S*>(nullptr); }};
    if constexpr (std::is_default_constructible_v<S> &&
                  !std::is_base_of_v<Attributes::StateMachineIgnoreAttribute, S>) {
      described.create = []() -> std::unique_ptr<State> { return std::make_unique<S>(); };
    }
    return described;
  }

  template <class T>
  bool DerivesFrom() const {
    try {
      throwPointer();
    } catch (const T*) {
      return true;
    } catch (const void*) {
    }
    return false;
  }
};

// The state classes nested in a class and in its bases: one level per class, the most derived first.
struct NestedStates {
  std::vector<std::vector<StateType>> levels;

  template <class... States>
  void Add() {
    levels.push_back({StateType::Of<States>()...});
  }
};

// A class with nested state classes: a machine, or the host of one.
class IStateOwner {
 public:
  // An override adds its own classes in declaration order, `nested.Add<A, B>()`, and then calls its base's.
  virtual void DeclareStates(NestedStates& /*nested*/) const {}

 protected:
  ~IStateOwner() = default;
};

}  // namespace Velora
