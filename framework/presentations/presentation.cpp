/*
 * Drives a view between hidden and shown, with a start and a finish callback around each step.
 * Show and Hide run the start callback, store the caller's action under a new token and wait for
 * the step's time; FinishShowing or FinishHiding then runs the finish callback and, after it, the
 * action. The instant variants run both callbacks in a row and take no action. Buttons are
 * collected when showing starts, and locking and unlocking work on that list.
 */
#include "framework/presentations/presentation.h"

#include <algorithm>
#include <utility>

#include "framework/core/events.h"
#include "framework/entities/button.h"

namespace Velora::Presentations {

void Presentation::Show(Action action) {
  if (!IsShowAvailable()) return;
  // A view whose hide is still running does not count as shown: that hide is ended below and the
  // view is shown anew.
  if (isCreated && !hideAnimationRunning) {
    if (action) action();
    return;
  }
  InstantHide();
  Create(true);
  OnStartShowing();
  const uint32_t token = ++lastToken;
  showing = {std::move(action), token};
  if (showingAnimationTime > 0) {
    showingTween = Sequence({Delay(showingAnimationTime, [this, token] { FinishShowing(token); })});
  } else {
    showingTween = {};
    FinishShowing(token);
  }
}

void Presentation::Hide(Action action) {
  if (!isCreated) return;
  // Stops a show in progress, whose end would otherwise unlock the buttons in the middle of the
  // hide.
  std::exchange(showingTween, {}).Kill();
  showing = {};
  // Without a hide in progress, no earlier hide's sequence is left to end.
  if (!hideAnimationRunning) hidings.clear();
  OnStartHiding();
  const uint32_t token = ++lastToken;
  hidings.push_back({std::move(action), token});
  if (hidingAnimationTime > 0) {
    Sequence({Delay(hidingAnimationTime, [this, token] { FinishHiding(token); })});
  } else {
    FinishHiding(token);
  }
}

void Presentation::FinishShowing(uint32_t token) {
  Action action;
  if (showing.token == token) action = std::exchange(showing.action, nullptr);
  OnFinishShowing();
  if (action) action();
}

void Presentation::FinishHiding(uint32_t token) {
  Action action;
  // Hides that overlap with tokens 4 and 5 leave two entries; FinishHiding(4) takes the first and
  // leaves the other waiting for its own step.
  const auto pending = std::find_if(hidings.begin(), hidings.end(),
                                    [token](const Pending& hiding) { return hiding.token == token; });
  if (pending != hidings.end()) {
    action = std::move(pending->action);
    hidings.erase(pending);
  }
  OnFinishHiding();
  // Called last, with the action already out of the list, so that it can itself call Show or Hide.
  if (action) action();
}

void Presentation::Toggle(Action action) { isCreated ? Hide(std::move(action)) : Show(std::move(action)); }

void Presentation::InstantShow() {
  // Unlike Show, this also does nothing during a running hide, because the view is still created
  // then.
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
  // Comes before Dispose, so that the buttons are enabled again by the time the view is taken
  // down.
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
  Events::PreReset += Bind<&Presentation::OnPreReset>(this);
}

void Presentation::Unsubscribe() {
  Node::Unsubscribe();
  Events::PreReset -= Bind<&Presentation::OnPreReset>(this);
}

void Presentation::OnFirstFrame() {
  isCreated = !IsDisposeOnStartNeeded();
  if (!isCreated) Dispose(false);
}

void Presentation::OnPreReset() {
  if (IsHideOnResetNeeded()) InstantHide();
}

}  // namespace Velora::Presentations
