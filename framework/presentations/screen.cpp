/*
 * Runs the base class's first-frame setup, then links this screen to the UI state machine.
 */
#include "framework/presentations/screen.h"

#include "framework/states/ui_state_machine.h"

namespace Velora::Screens {

void Screen::OnFirstFrame() {
  Presentation::OnFirstFrame();
  BaseUIStateMachine::GetInstance().LinkToState(*this);
}

}  // namespace Velora::Screens
