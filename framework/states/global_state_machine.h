#pragma once

#include "framework/states/state_machine.h"

namespace Velora {

class GlobalState : public State {
 public:
  virtual void Next() {}
  void LogEnter(State* previousState) override;
  void LogExit(State* nextState) override;

 protected:
  GlobalState() = default;
};

// A process has one, made with StateMachineCore::Create. Destroying it makes room for another.
class BaseGlobalStateMachine : public StateMachine<GlobalState> {
 public:
  class BaseMenu : public GlobalState {
   protected:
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

  ~BaseGlobalStateMachine() override;

  // Throws when none was built.
  static BaseGlobalStateMachine& GetInstance();

  void DeclareStates(NestedStates& nested) const override { nested.Add<BaseMenu, BaseGame, BaseFinish>(); }

 protected:
  BaseGlobalStateMachine() = default;

  void Build() override;
  void Subscribe() override;

 private:
  static inline BaseGlobalStateMachine* instance = nullptr;
};

}  // namespace Velora
