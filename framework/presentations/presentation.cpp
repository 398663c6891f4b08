#include "framework/presentations/presentation.h"

#include <utility>

#include "framework/core/events.h"
#include "framework/entities/button.h"

namespace Velora::Presentations {

void Presentation::Show(Action action) {
  if (!IsShowAvailable()) return;
  if (isCreated && !hideAnimationRunning) {
    if (action) action();
    return;
  }
  InstantHide();
  Create(true);
  OnStartShowing();
  showingTween = FinishAfter(showingAnimationTime, &Presentation::OnFinishShowing, std::move(action));
}

void Presentation::Hide(Action action) {
  if (!isCreated) return;
  std::exchange(showingTween, {}).Kill();
  OnStartHiding();
  FinishAfter(hidingAnimationTime, &Presentation::OnFinishHiding, std::move(action));
}

void Presentation::Toggle(Action action) { isCreated ? Hide(std::move(action)) : Show(std::move(action)); }

void Presentation::InstantShow() {
  if (!IsShowAvailable() || isCreated) return;
  Create(true);
  OnStartShowing();
  OnFinishShowing();
}

void Presentation::InstantHide() {
  if (!isCreated) return;
  OnStartHiding();
  OnFinishHiding();
}

void Presentation::OnStartShowing() {
  CollectInteractableButtons();
  if (shouldLockContentOnStartShowing && !contentLocked) LockContent();
}

void Presentation::OnStartHiding() {
  hideAnimationRunning = true;
  if (!contentLocked) LockContent();
}

void Presentation::OnFinishShowing() {
  if (contentLocked) UnlockContent();
}

void Presentation::OnFinishHiding() {
  hideAnimationRunning = false;
  UnlockContent();
  Dispose(true);
}

void Presentation::LockContent() {
  contentLocked = true;
  LockButtons();
}

void Presentation::UnlockContent() {
  contentLocked = false;
  UnlockButtons();
}

void Presentation::LockButtons() {
  for (Entities::Button* button : interactableButtons) button->DisableInteractions();
}

void Presentation::UnlockButtons() {
  for (Entities::Button* button : interactableButtons) button->EnableInteractions();
}

void Presentation::CollectInteractableButtons() {
  ClearInteractableButtons();
  gameObject().GetComponentsInChildren(engine::Inactive::Include, interactableButtons);
}

void Presentation::Subscribe() {
  Node::Subscribe();
  Events::PreReset += {this, &Presentation::OnPreReset};
}

void Presentation::Unsubscribe() {
  Node::Unsubscribe();
  Events::PreReset -= {this, &Presentation::OnPreReset};
}

void Presentation::OnFirstFrame() {
  isCreated = !IsDisposeOnStartNeeded();
  if (!isCreated) Dispose(false);
}

void Presentation::OnPreReset() {
  if (IsHideOnResetNeeded()) InstantHide();
}

// Answers the pending sequence, or null when the step takes no time.
TweenSequence Presentation::FinishAfter(float seconds, void (Presentation::*finish)(), Action action) {
  Action end = [this, finish, action = std::move(action)] {
    (this->*finish)();
    if (action) action();
  };
  if (seconds > 0) return Sequence({Delay(seconds, std::move(end))});
  end();
  return {};
}

}  // namespace Velora::Presentations
