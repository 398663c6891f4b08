#pragma once

#include <stdexcept>
#include <string>

#include "framework/states/state_machine.h"

namespace Velora {

// A kind of machine that a process has one of, updated by the bus. It is made with StateMachineCore::Create,
// and destroying it makes room for another. `Machine::kind` names it in errors.
template <class Machine, class T>
class SingletonStateMachine : public StateMachine<T> {
 public:
  ~SingletonStateMachine() override {
    if (instance == this) instance = nullptr;
  }

  // Throws when none was built.
  static Machine& GetInstance() {
    if (!instance) Fail("There is no ");
    return static_cast<Machine&>(*instance);
  }

 protected:
  void Build() override {
    StateMachine<T>::Build();
    if (instance) Fail("There is could be just one ");
    instance = this;
  }

  void Subscribe() override {
    StateMachine<T>::Subscribe();
    this->SubscribeToUpdate();
  }

 private:
  [[noreturn]] static void Fail(const char* lead) {
    throw std::logic_error(std::string(lead) + Machine::kind + " state machine.");
  }

  static inline SingletonStateMachine* instance = nullptr;
};

}  // namespace Velora
