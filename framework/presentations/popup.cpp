/*
 * Runs the base class's first-frame setup, then links this popup to the UI state machine.
 */
#include "framework/presentations/popup.h"

#include "framework/states/ui_state_machine.h"

namespace Velora::Popups {

void Popup::OnFirstFrame() {
  Presentation::OnFirstFrame();
  BaseUIStateMachine::GetInstance().LinkToState(*this);
}

}  // namespace Velora::Popups
