#pragma once

#include "framework/states/state.h"

namespace Velora {

namespace Presentations {
class Presentation;
}
namespace Screens {
class Screen;
}
namespace Popups {
class Popup;
}

class UIState;

// A row of Module::uiTypes: a screen, popup or UIState class that the UI machine makes a state of.
struct UIType {
  enum class Kind { Ignored, Screen, Popup, State };

  Kind kind = Kind::Ignored;
  StateType state;  // only `type` is set for a screen or a popup

  template <class T>
  static UIType Of() {
    if constexpr (std::is_abstract_v<T> || std::is_base_of_v<Attributes::StateMachineIgnoreAttribute, T>) {
      return {Kind::Ignored, {&typeid(T)}};
    } else if constexpr (std::is_base_of_v<Screens::Screen, T>) {
      return {Kind::Screen, {&typeid(T)}};
    } else if constexpr (std::is_base_of_v<Popups::Popup, T>) {
      return {Kind::Popup, {&typeid(T)}};
    } else {
      static_assert(std::is_base_of_v<UIState, T>, "Not a screen, a popup or a UI state");
      return {Kind::State, StateType::Of<T>()};
    }
  }
};

// module.uiTypes = UITypes<Menu, Store, Pause>();
template <class... Classes>
std::vector<UIType> UITypes() {
  return {UIType::Of<Classes>()...};
}

}  // namespace Velora
