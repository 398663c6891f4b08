#pragma once

#include <string_view>

#include "engine/resources/templates.h"
#include "framework/entities/node.h"
#include "framework/states/global_state_machine.h"
#include "framework/states/ui_state_machine.h"
#include "tests/support/support.h"

namespace test {

// A running engine with the two state machines that Node::Subscribe needs.
class EntityTest : public testing::Test {
 protected:
  // A T on a new active object. Its start hook runs with the next frame.
  template <class T>
  static T& Add(engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create("entity", parent).AddComponent<T>();
  }

  // A template with nothing but a T.
  template <class T>
  static void AddTemplate(std::string_view path) {
    engine::Templates::Register(path, [](engine::GameObject& root) { root.AddComponent<T>(); });
  }

  struct GlobalMachine : Velora::BaseGlobalStateMachine {};

  engine::Harness harness;
  std::unique_ptr<GlobalMachine> globalMachine = Velora::StateMachineCore::Create<GlobalMachine>();
  std::unique_ptr<Velora::BaseUIStateMachine> uiMachine =
      Velora::StateMachineCore::Create<Velora::BaseUIStateMachine>();
};

}  // namespace test
