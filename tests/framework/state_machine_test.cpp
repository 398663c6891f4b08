/*
 * Exercises state machines: switching, the history to go back through, the collection of states,
 * and the two singleton machines. Noted states write their enter and exit calls to the shared
 * list, and the fixture empties that list after Init, so a fixture test sees just the
 * notifications it causes itself. Init also leaves one entry in the history, which the expected
 * histories below include.
 */
#include "framework/core/events.h"
#include "framework/states/global_state_machine.h"
#include "framework/states/hosted_state_machine.h"
#include "framework/states/ui_state_machine.h"
#include "tests/support/support.h"

namespace Velora {
namespace {

using test::ThrowsText;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

constexpr const char* kNoPrevious = "There is no state machines previous states";

std::vector<std::string> calls;

std::string NameOf(const State* state) { return state ? state->GetName() : "none"; }

struct Noted : State {
  void OnEnter(State* previous) override { calls.push_back(name + " from " + NameOf(previous)); }
  void OnExit(State* next) override { calls.push_back(name + " to " + NameOf(next)); }
};

struct Letters : StateMachine<State> {
  struct A : Noted {};
  struct B : Noted {};
  struct C : Noted {};
  struct D : Noted {};
  struct E : A {};

  void DeclareStates(NestedStates& nested) const override { nested.Add<A, B, C, D, E>(); }

  // Joins the saved states' names, oldest first, so AAB means that B was saved last.
  std::string History() const {
    std::string names;
    for (const State* state : statesHistory) names += state->GetName();
    return names;
  }
};

class StateMachineTest : public testing::Test {
 protected:
  StateMachineTest() {
    machine->Init<Letters::A>();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("A from none"));
  }

  std::unique_ptr<Letters> machine = StateMachineCore::Create<Letters>();
};

TEST_F(StateMachineTest, ASwitchToTheCurrentStateIsSilentButIsSaved) {
  machine->GetCurrentState()->GoTo<Letters::B>();
  // Already in B, so nothing is exited or entered, but B is saved: the history holds A from Init,
  // A from the first switch and B from this one.
  machine->ChangeState<Letters::B>();
  EXPECT_EQ(machine->History(), "AAB");
  // Takes the newest entry, B, which is already current, so calls does not grow; the entry is used
  // up all the same.
  machine->ChangeToPreviousState();
  EXPECT_THAT(calls, ElementsAre("A to B", "B from A"));
  machine->BackToPreviousState();
  EXPECT_THAT(calls, ElementsAre("A to B", "B from A", "B to A", "A from B"));
  // The last entry is A again, and going back saves nothing, so the next attempt finds the history
  // empty.
  machine->BackToPreviousState();
  EXPECT_THAT([&] { machine->BackToPreviousState(); }, ThrowsText(kNoPrevious));
}

TEST_F(StateMachineTest, KeepsTheLastThreeStates) {
  for (const char* name : {"B", "C", "D", "E"}) machine->SwitchToState(name);
  // Five states have been saved, A, A, B, C and D, and the two oldest have been dropped.
  EXPECT_EQ(machine->History(), "BCD");
  // The template form accepts a base class of the current state E, while the list form wants its
  // exact type.
  EXPECT_TRUE(machine->IsState<Letters::A>());
  EXPECT_FALSE(machine->IsState({typeid(Letters::A), typeid(Letters::B)}));
  EXPECT_TRUE(machine->IsState({typeid(Letters::A), typeid(Letters::E)}));
}

TEST_F(StateMachineTest, TheSwitchTypeSelectsTheNotifications) {
  // The last argument, false, leaves the current state out of the history, so only the entry from
  // Init remains.
  machine->SwitchToState("B", Letters::NoEvents, false);
  machine->SwitchToState("C", Letters::FirePrevExitEvent, false);
  machine->SwitchToState("D", Letters::FireNextEnterEvent, false);
  EXPECT_THAT(calls, ElementsAre("B to C", "D from C"));
  EXPECT_EQ(machine->History(), "A");
}

TEST_F(StateMachineTest, AnUnknownStateFailsAndKeepsTheCurrentOne) {
  EXPECT_THAT([&] { machine->SwitchToState("Z"); },
              ThrowsText("Machine [Letters] does not have state [Z]\nTransition called from [A]"));
  EXPECT_THAT([&] { machine->Init<Noted>(); }, ThrowsText("Machine [Letters] does not have state [Noted]"));
  EXPECT_THROW(machine->GetState("Z"), std::out_of_range);
  EXPECT_EQ(machine->GetCurrentStateName(), "A");
  // One A is from Init; the other was saved although the state asked for was not found.
  EXPECT_EQ(machine->History(), "AA");
}

TEST_F(StateMachineTest, AResetLeavesNoEmptyEntryToGoBackTo) {
  Events::PreReset.Call();
  EXPECT_EQ(machine->GetCurrentState(), nullptr);
  // A reset clears the pointer, but the name still gives the last state.
  EXPECT_EQ(machine->GetCurrentStateName(), "A");
  EXPECT_THAT([&] { machine->SwitchToState("Z"); }, ThrowsText("Transition called from [null]"));
  // With no current state there is nothing to save, so going back leads to the entry from Init, A.
  machine->ChangeState<Letters::B>();
  machine->BackToPreviousState();
  EXPECT_THAT(calls, ElementsAre("B from none", "B to A", "A from B"));

  Events::PreReset.Call();
  machine->ChangeState<Letters::B>();
  EXPECT_THAT([&] { machine->BackToPreviousState(); }, ThrowsText(kNoPrevious));
}

TEST(StateCollection, TakesTheDerivedClassFirstAndSkipsIgnoredAndAbstractStates) {
  struct Derived : Letters {
    struct C : State {
      // Member initialisers run during construction, so these two fields show that the name and
      // the registration are in place before a state's constructor body.
      std::string nameAtBirth = name;
      bool registeredAtBirth = machine->ContainsState("C");
    };
    struct Ignored : State, Attributes::StateMachineIgnoreAttribute {};
    struct Abstract : State {
      void Initialize() override = 0;
    };

    void DeclareStates(NestedStates& nested) const override {
      nested.Add<Ignored, C, Abstract>();
      // Declared after the derived C, so Letters::C finds its name taken and is left out; the keys
      // keep this order of declaration.
      Letters::DeclareStates(nested);
    }
  };
  const auto machine = StateMachineCore::Create<Derived>();
  EXPECT_THAT(machine->GetStates(), ElementsAre(Key("C"), Key("A"), Key("B"), Key("D"), Key("E")));
  EXPECT_EQ(machine->GetState<Derived::C>().nameAtBirth, "C");
  EXPECT_TRUE(machine->GetState<Derived::C>().registeredAtBirth);
}

template <class>
struct Generic : State {};

TEST(StateCollection, RefusesAGenericState) {
  struct Machine : StateMachine<State> {
    void DeclareStates(NestedStates& nested) const override { nested.Add<Generic<int>>(); }
  };
  EXPECT_THAT(StateMachineCore::Create<Machine>, ThrowsText("state machine and provide host for classes"));
}

TEST(StateCollection, AHostAddsItsStatesOfTheMachinesKind) {
  struct Rider : Entities::Node, IStateOwner {
    struct Riding : Noted {
      // Read during construction, so the state must be able to reach its host by then.
      Rider* host = StateHosting::HostOf<Rider>(*this);
    };
    // Not a Noted, so a machine of that kind passes over it.
    struct OtherKind : GlobalState {};

    void DeclareStates(NestedStates& nested) const override { nested.Add<Riding, OtherKind>(); }
  };
  struct Machine : HostedStateMachine<Noted> {
    using HostedStateMachine::HostedStateMachine;
    void DeclareStates(NestedStates& nested) const override { nested.Add<Letters::A>(); }
  };
  Rider& rider = engine::GameObject::CreateDormant("rider").AddComponent<Rider>();
  const auto machine = StateMachineCore::Create<Machine>(rider);
  EXPECT_THAT(machine->GetStates(), ElementsAre(Key("A"), Key("Riding")));
  EXPECT_EQ(machine->GetState<Rider::Riding>().host, &rider);
}

TEST(SingletonMachines, ThereIsExactlyOneOfEachKindAndItRunsOnTheBus) {
  struct Global : BaseGlobalStateMachine {
    struct Menu : BaseMenu {};

    void DeclareStates(NestedStates& nested) const override {
      nested.Add<Menu>();
      BaseGlobalStateMachine::DeclareStates(nested);
    }
  };
  EXPECT_THAT(BaseGlobalStateMachine::GetInstance, ThrowsText("There is no global state machine."));
  EXPECT_THAT(BaseUIStateMachine::GetInstance, ThrowsText("There is no ui state machine."));

  const auto global = StateMachineCore::Create<Global>();
  const auto ui = StateMachineCore::Create<BaseUIStateMachine>();
  EXPECT_THAT(StateMachineCore::Create<Global>,
              ThrowsText("There is could be just one global state machine."));
  EXPECT_THAT(StateMachineCore::Create<BaseUIStateMachine>,
              ThrowsText("There is could be just one ui state machine."));
  EXPECT_EQ(&BaseGlobalStateMachine::GetInstance(), global.get());
  EXPECT_EQ(&BaseUIStateMachine::GetInstance(), ui.get());
  EXPECT_THAT(global->GetStates(), ElementsAre(Key("Menu")));

  global->GetState("Menu").update += [] { calls.push_back("update"); };
  // Without a current state the bus event reaches nobody; Init supplies Menu and PreReset takes it
  // away, which leaves one update out of three.
  Events::Update.Call();
  EXPECT_THAT(calls, IsEmpty());
  global->Init<Global::Menu>();
  Events::Update.Call();
  Events::PreReset.Call();
  Events::Update.Call();
  EXPECT_THAT(calls, ElementsAre("update"));
}

}  // namespace
}  // namespace Velora
