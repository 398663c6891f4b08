/*
 * Checks that a handler's method name alone decides which state and which notification it is bound
 * to, for global and UI states. CreateMachinesWith loads a module holding one handler and then
 * creates both machines; Subscribe later connects the handlers of an entity's class. That order
 * matters, as Subscribe needs a living machine. The name tests do all this in child processes,
 * which keeps their machines apart.
 */
#include "framework/states/state_binding.h"

#include "framework/core/events.h"
#include "framework/core/module.h"
#include "framework/states/global_state_machine.h"
#include "framework/states/ui_state_machine.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace Velora {
namespace {

using Global = Attributes::SubscribeToGlobalStateAttribute;
using UI = Attributes::SubscribeToUIStateAttribute;

struct Name : GlobalState {};
struct MenuTutorial : GlobalState {};
struct MenuLate : GlobalState {};
struct Menu : UIState {};
struct OfferPVP : UIState {};

struct Machine : BaseGlobalStateMachine {
  void DeclareStates(NestedStates& nested) const override { nested.Add<Name, MenuTutorial, MenuLate>(); }
};

struct Polymorphic {
  virtual ~Polymorphic() = default;
};
struct Entity {
  virtual ~Entity() = default;
};
// Its Entity part is not at its start.
struct Listener : Polymorphic, Entity {
  void Hear() { ++heard; }

  int heard = 0;
};

template <class Attribute>
void CreateMachinesWith(const char* methodName) {
  Modules::Load({{.catalogues = {Events::Describe()},
                  .uiTypes = UITypes<Menu, OfferPVP>(),
                  .stateMethods = {Attribute::template On<Listener, &Listener::Hear>(methodName)}}});
  // A unique_ptr left in place would destroy the machine at the end of the statement, before an
  // entity could subscribe.
  StateMachineCore::Create<Machine>().release();
  StateMachineCore::Create<BaseUIStateMachine>().release();
}

template <class Attribute>
void ExpectBinding(const char* methodName, const char* stateName, Event<> State::*notification) {
  SCOPED_TRACE(methodName);
  test::InChildProcess([&] {
    CreateMachinesWith<Attribute>(methodName);
    Event<>& bound = Attribute::Machine().GetState(stateName).*notification;
    Listener first, second;
    // Going through Entity* hands over an address inside the Listener, so the binding must convert
    // it back before it calls Hear.
    for (Entity* entity : {&first, &second}) {
      Global::Subscribe(entity);
      UI::Subscribe(entity);
    }
    bound.Call();
    // The first call reaches both listeners and the second only the one still subscribed, hence
    // counts of 1 and 2.
    Attribute::Unsubscribe(&first);
    bound.Call();
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 2);
  });
}

TEST(StateBinding, TheMethodNameSelectsTheStateAndTheNotification) {
  ExpectBinding<Global>("GlobalStateNameEnter", "Name", &State::enter);
  // The last capitalised word is the notification and what lies before it the state, so
  // MenuTutorialUpdate splits into MenuTutorial and update.
  ExpectBinding<Global>("GlobalStateMenuTutorialUpdate", "MenuTutorial", &State::update);
  ExpectBinding<Global>("GlobalStateMenuLateUpdate", "MenuLate", &State::update);
  ExpectBinding<UI>("UIStateMenuExit", "Menu", &State::exit);
  ExpectBinding<UI>("UIStateOfferPVPEnter", "OfferPVP", &State::enter);
}

TEST(StateBinding, ABadNameFailsEveryTime) {
  // The state is looked up before the notification: UIState alone fails on an empty state name,
  // while UIStateMenuOpen finds Menu and then fails on Open.
  const std::pair<const char*, const char*> cases[] = {
      {"OnMenuEnter",
       "Please make sure you are using right method name convention for method OnMenuEnter:\n"
       "GlobalStateNameEnter or UIStateMenuExit"},
      {"UIStateStoreEnter",
       "There is no state Store\nPlease make sure you are using right method name convention:\n"
       "GlobalStateNameEnter or UIStateMenuExit"},
      {"UIStateMenuFixedUpdate", "There is no state MenuFixed\n"},
      {"UIState", "There is no state \n"},
      {"UIStateMenuOpen", "Not supported event Open"},
  };
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      CreateMachinesWith<UI>(row.first);
      Listener listener;
      // The second attempt must fail like the first, so a failed lookup may not be remembered as
      // done.
      for (int i = 0; i < 2; ++i)
        EXPECT_THAT([&] { UI::Subscribe(&listener); }, test::ThrowsText(row.second));
    });
  }
}

TEST(StateBinding, AClassWithoutMethodsNeedsTheMachineButAllocatesNothing) {
  Entity entity;
  EXPECT_THAT([&] { UI::Subscribe(&entity); }, test::ThrowsText("There is no ui state machine."));
  CreateMachinesWith<UI>("UIStateMenuExit");
  EXPECT_EQ(test::CountAllocations([&] {
              Global::Subscribe(&entity);
              UI::Subscribe(&entity);
            }),
            0);
  EXPECT_THROW(UI::Subscribe(typeid(Listener), nullptr), engine::NullReferenceError);
}

}  // namespace
}  // namespace Velora
