/*
 * Defines the base classes for the game's top-level states and for the single machine that runs
 * them. A game derives its own menu, game and finish states from the nested ones.
 */
#pragma once

#include "framework/states/singleton_state_machine.h"

namespace Velora {

class GlobalState : public State {
 public:
  virtual void Next() {}
  void LogEnter(State* previousState) override;
  void LogExit(State* nextState) override;

 protected:
  GlobalState() = default;
};

class BaseGlobalStateMachine : public SingletonStateMachine<BaseGlobalStateMachine, GlobalState> {
 public:
  static constexpr const char* kind = "global";

  class BaseMenu : public GlobalState {
   protected:
    // Being protected, this keeps StateType::Of from giving the class a `create` function, so only
    // derived states can be registered.
    BaseMenu() = default;
  };
  class BaseGame : public GlobalState {
   protected:
    BaseGame() = default;
  };
  class BaseFinish : public GlobalState {
   protected:
    BaseFinish() = default;
  };

  void DeclareStates(NestedStates& nested) const override { nested.Add<BaseMenu, BaseGame, BaseFinish>(); }

 protected:
  BaseGlobalStateMachine() = default;
};

}  // namespace Velora
