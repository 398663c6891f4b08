/*
 * Plays a popup's entrance and ties two things to its lifetime: the visit ends when hiding starts,
 * while a lock taken through LockControlUntilHidden lasts until hiding has finished.
 */
#include "game/ui/screens/popup.h"

#include <utility>

#include "game/flow/events.h"

namespace Velora::Application::Popups {
namespace {

constexpr float kDimFrom = 0.5f;
constexpr float kDimTo = 0.8f;
constexpr float kDimTime = 0.2f;
constexpr float kPanelScale = 0.95f;
constexpr float kPanelTilt = -1;  // degrees about z
constexpr float kScaleTime = 0.8f;
constexpr float kTiltTime = 1.1f;

}  // namespace

void Popup::OnStartShowing() {
  Velora::Popups::Popup::OnStartShowing();
  if (background) {
    background->SetFade(kDimFrom);
    background->Sequence({background->Fade(kDimTime, kDimTo).SetEase(Ease::OutSine)});
  }
  // The start pose is set before the tweens: the panel grows from 0.95 to 1 while it turns from -1
  // degree to 0, in separate sequences, so the turn can outlast the scale by 0.3 s.
  foreground->SetScale(kPanelScale);
  foreground->SetRotation(0, 0, kPanelTilt);
  foreground->Sequence({foreground->Scale(kScaleTime, 1).SetEase(Ease::OutElastic)});
  foreground->Sequence({foreground->Rotate(kTiltTime, 0, 0, 0, true).SetEase(Ease::OutElastic)});
}

void Popup::OnStartHiding() {
  visit.End();
  Velora::Popups::Popup::OnStartHiding();
}

void Popup::OnFinishShowing() { Velora::Popups::Popup::OnFinishShowing(); }

void Popup::OnFinishHiding() {
  Velora::Popups::Popup::OnFinishHiding();
  // The exchange clears the flag before the call, so one lock sends one unlock, and a popup that
  // took none leaves the locks of others alone.
  if (std::exchange(controlLocked, false)) Events::UnlockControlRequest.Call();
}

void Popup::LockControlUntilHidden() {
  Events::LockControlRequest.Call();
  controlLocked = true;
}

}  // namespace Velora::Application::Popups
