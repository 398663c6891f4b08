/*
 * Makes one state per screen and popup class, shows and hides linked views through the events of
 * those states, and keeps open popups on a stack apart from the current screen. Opening or closing
 * a popup leaves currentState alone, and listeners are told the screen and popup names together.
 */
#include "framework/states/ui_state_machine.h"

#include "framework/core/module.h"
#include "framework/presentations/presentation.h"

namespace Velora {
namespace {

using engine::SimpleName;

constexpr const char* kNoPopup = "null";

}  // namespace

void UIState::CloseState() { engine::NotNull(machine, "The state's machine").BackToPreviousState(); }

void BaseUIStateMachine::CollectStates() {
  std::vector<StateType> stateClasses;
  for (const Module& module : Modules::Loaded()) {
    for (const auto& [uiKind, type] : module.uiTypes) {
      if (uiKind == UIType::Kind::State && type.create) stateClasses.push_back(type);
      if (uiKind != UIType::Kind::Screen && uiKind != UIType::Kind::Popup) continue;

      const std::string name = SimpleName(*type.type);
      (uiKind == UIType::Kind::Screen ? screenNames : popupNames).push_back(name);
      RegisterState(name, Adopt(std::make_unique<UIState>(), name));
    }
  }
  // Done only after every module is read: a state class may share its name with a screen of a
  // later module, and had it been registered first, RegisterState would throw on the taken name.
  for (const StateType& type : stateClasses) ReplaceState(Adopt(type.create(), SimpleName(*type.type)));
}

void BaseUIStateMachine::LinkToState(Presentations::Presentation& presentation) {
  const std::string name = SimpleName(typeid(presentation));
  if (!ContainsState(name)) throw std::invalid_argument("Link is impossible. There is no state " + name);

  // The machine outlives the scene's views.
  const engine::Handle view(&presentation);
  UIState& state = GetState<UIState>(name);
  state.enter += [view] {
    if (view) view->Show();
  };
  state.exit += [view] {
    if (view) view->Hide();
  };
  state.screen = view;
}

void BaseUIStateMachine::ChangeState(const std::type_info& type) {
  StateMachine::ChangeState(type);
  // Runs after the switch, so popup exit handlers find the new screen current, and an unknown type
  // throws with the popups still open. SwitchScreen closes them first.
  CloseAllPopups();
  RaiseScreenChanging();
}

void BaseUIStateMachine::BackToPreviousScreen() {
  CloseAllPopups();
  if (UIState* current = GetCurrentState()) {
    current->CloseState();
  } else {
    BackToPreviousState();  // a reset leaves the history but no state to close
  }
  RaiseScreenChanging();
}

void BaseUIStateMachine::ShowPopup(std::string_view popupName) {
  State& popup = GetState(popupName);
  State* previous = popupsStack.empty() ? currentState : popupsStack.back();
  stateChanging.Call(currentStateName, std::string(popupName));
  // Pushed before OnEnter, so an enter handler that calls CloseCurrentPopup closes this popup and
  // not the one below.
  popupsStack.push_back(&popup);
  popup.OnEnter(previous);
}

void BaseUIStateMachine::CloseCurrentPopup() {
  if (popupsStack.empty()) return;
  State& popup = *popupsStack.back();
  popupsStack.pop_back();
  // With Pause under Confirm, closing Confirm reports "Pause" and hands that state to OnExit;
  // closing the last popup reports "null" and hands over a null pointer.
  State* next = popupsStack.empty() ? nullptr : popupsStack.back();
  stateUpdated.Call(currentStateName, next ? next->GetName() : kNoPopup);
  popup.OnExit(next);
}

void BaseUIStateMachine::CloseAllPopups() {
  // Emptied first, so that an exit handler that opens or closes a popup cannot disturb the walk.
  const std::vector<State*> open = std::exchange(popupsStack, {});
  for (auto popup = open.rbegin(); popup != open.rend(); ++popup) (*popup)->OnExit(nullptr);
}

// Raises no stateChanging itself: ChangeScreen does so afterwards, directly or through ShowPopup,
// so a screen opened with a popup is announced once.
void BaseUIStateMachine::SwitchScreen(const std::type_info& screen) {
  CloseAllPopups();
  SwitchToState(SimpleName(screen));
}

void BaseUIStateMachine::RaiseScreenChanging() { stateChanging.Call(currentStateName, kNoPopup); }

}  // namespace Velora
