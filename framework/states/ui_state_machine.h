#pragma once

#include "engine/core/object.h"
#include "engine/core/type_name.h"
#include "framework/states/singleton_state_machine.h"
#include "framework/states/ui_type.h"

namespace Velora {

class UIState : public State {
 public:
  UIState() = default;

  virtual void CloseState();

  engine::Handle<Presentations::Presentation> screen;
};

// One state per screen and popup class of the loaded modules' `uiTypes`, with a stack of popups above the
// current screen. Make it after the modules are loaded.
class BaseUIStateMachine : public SingletonStateMachine<BaseUIStateMachine, UIState> {
 public:
  static constexpr const char* kind = "ui";

  // The state named after the view's class shows it on enter and hides it on exit.
  void LinkToState(Presentations::Presentation& presentation);

  using StateMachine::ChangeState;
  void ChangeState(const std::type_info& type) override;

  template <class S>
  void ChangeScreen() {
    SwitchScreen(typeid(S));
    RaiseScreenChanging();
  }
  template <class S, class P>
  void ChangeScreen() {
    SwitchScreen(typeid(S));
    ShowPopup<P>();
  }
  void BackToPreviousScreen();

  template <class P>
  void ShowPopup() {
    ShowPopup(engine::SimpleName(typeid(P)));
  }
  void ShowPopup(std::string_view popupName);
  void CloseCurrentPopup();

  std::vector<std::string> GetPopupNames() const { return popupNames; }
  std::vector<std::string> GetScreenNames() const { return screenNames; }

  // The current screen's name, and the popup's name or "null".
  Event<std::string, std::string> stateChanging, stateUpdated;

 protected:
  void CollectStates() override;
  void CloseAllPopups();

 private:
  void SwitchScreen(const std::type_info& screen);
  void RaiseScreenChanging();

  std::vector<std::string> popupNames;
  std::vector<std::string> screenNames;
  std::vector<State*> popupsStack;  // the top is last
};

}  // namespace Velora
