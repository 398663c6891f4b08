/*
 * Shows or hides a panel as the UI state machine changes screen and popup. OnAwake turns resource
 * names into a set of allowed pairs, Subscribe ties the panel to two machine events, and both
 * handlers lead to ProceedStateChange, which looks up the pair it is given.
 */
#include "framework/presentations/panel.h"

#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/resources/resources.h"
#include "framework/states/ui_state_machine.h"

namespace Velora::Panels {

void Panel::OnAwake() {
  // typeid(*this) gives the running subclass, so each panel class reads its own lists. The hyphen
  // keeps a class Shop from taking names that begin with "ShopBig-".
  const std::string prefix = engine::SimpleName(typeid(*this)) + '-';
  for (const auto& list : engine::Resources::LoadAll<engine::TextAsset>(dataFilesPath)) {
    if (!list->name.starts_with(prefix)) continue;
    const std::string rest = list->name.substr(prefix.size());
    const size_t hyphen = rest.find('-');
    if (hyphen == std::string::npos)
      throw std::out_of_range("The panel list '" + list->name + "' names no popup");
    // The popup ends at the next hyphen, if there is one. For class Shop, "Shop-Main-Offer-2"
    // leaves "Main-Offer-2" and yields the pair Main and Offer, so a suffix can tell apart
    // resources that name the same pair.
    const std::string popup = rest.substr(hyphen + 1);
    states.emplace(rest.substr(0, hyphen), popup.substr(0, popup.find('-')));
  }
}

void Panel::Subscribe() {
  Presentation::Subscribe();
  BaseUIStateMachine& machine = BaseUIStateMachine::GetInstance();
  machine.stateChanging += Bind<&Panel::OnStateChanging>(this);
  machine.stateUpdated += Bind<&Panel::OnStateUpdated>(this);
}

void Panel::Unsubscribe() {
  Presentation::Unsubscribe();
  BaseUIStateMachine& machine = BaseUIStateMachine::GetInstance();
  machine.stateChanging -= Bind<&Panel::OnStateChanging>(this);
  machine.stateUpdated -= Bind<&Panel::OnStateUpdated>(this);
}

void Panel::OnStateChanging(const std::string& screen, const std::string& popup) {
  ProceedStateChange(screen, popup);
}

void Panel::OnStateUpdated(const std::string& screen, const std::string& popup) {
  ProceedStateChange(screen, popup);
}

void Panel::ProceedStateChange(const std::string& screen, const std::string& popup) {
  if (!IsStateChangeProceedNeeded()) return;
  // The conditional applies to the whole && expression, so both tests must pass for Show;
  // otherwise Hide is called.
  IsShowAvailable() && IsShowAvailableWithStates(screen, popup) ? Show() : Hide();
}

bool Panel::IsShowAvailableWithStates(const std::string& screen, const std::string& popup) const {
  return states.contains({screen, popup});
}

bool Panel::IsShowAvailableWithStates() const {
  const BaseUIStateMachine& machine = BaseUIStateMachine::GetInstance();
  return IsShowAvailableWithStates(machine.GetCurrentState() ? machine.GetCurrentStateName() : "", "null");
}

}  // namespace Velora::Panels
