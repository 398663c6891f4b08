#pragma once

#include "framework/presentations/popup.h"
#include "game/ui/answer_ticket.h"

namespace Velora::Application::Popups {

using Velora::Entities::Node;

// The base of the game's popups: the dimming layer fades in and the panel pops in with a wobble. Unlike the
// framework's views, a game popup stays as it is on a reset.
class Popup : public Velora::Popups::Popup {
 public:
  Node* background = nullptr;  // optional: the dimming layer behind the popup
  Node* foreground = nullptr;  // the popup's panel
  // Ends as the popup starts hiding: a video answered after that does nothing.
  Visit visit;

  void OnStartShowing() override;
  void OnStartHiding() override;
  void OnFinishShowing() override;
  void OnFinishHiding() override;
  bool IsHideOnResetNeeded() const override { return false; }

 protected:
  // Locks the controls until the popup has hidden, however it goes.
  void LockControlUntilHidden();

 private:
  bool controlLocked = false;
};

}  // namespace Velora::Application::Popups
