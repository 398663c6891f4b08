#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/entities/node.h"

namespace Velora::Entities {
class Button;
}

namespace Velora::Presentations {

// A view that is in the scene from the start and is shown and hidden in steps of fixed length, during which
// its buttons are locked. Place it active: it hides itself before its first frame.
class Presentation : public Entities::Node {
 public:
  using Action = std::function<void()>;

  bool shouldLockContentOnStartShowing = true;
  float showingAnimationTime = 0;
  float hidingAnimationTime = 0;

  // `action` runs when the step ends, and never if the step is cut short. Showing a view that is already
  // there runs it at once; hiding a hidden view does not run it.
  void Show() { Show(nullptr); }
  void Show(Action action);
  void Hide() { Hide(nullptr); }
  void Hide(Action action);
  virtual void Toggle(Action action);
  void InstantShow();
  void InstantHide();

  // Subclasses call the base and add animations that fit in the step's time.
  virtual void OnStartShowing();
  virtual void OnStartHiding();
  virtual void OnFinishShowing();
  virtual void OnFinishHiding();

  virtual bool IsContentLocked() const { return contentLocked; }
  void LockContent();
  void UnlockContent();
  // Unlocking enables every collected button, also one that was disabled before.
  void LockButtons();
  void UnlockButtons();
  virtual void CollectInteractableButtons();
  virtual void ClearInteractableButtons() { interactableButtons.clear(); }

  virtual bool IsShowAvailable() const { return true; }
  virtual bool IsDisposeOnStartNeeded() const { return true; }
  virtual bool IsHideOnResetNeeded() const { return true; }
  bool IsRemovePoolablesNeeded() const override { return false; }

  void Subscribe() override;
  void Unsubscribe() override;
  void OnFirstFrame() override;
  void OnPreReset();

 protected:
  // Pooled objects are never destroyed, and a button that goes back to its pool locked must still be
  // unlocked.
  std::vector<Entities::Button*> interactableButtons;
  TweenSequence showingTween;
  bool contentLocked = false;
  bool hideAnimationRunning = false;

 private:
  // A step's action waits here rather than in its sequence's callback, which then holds no more than the
  // small buffer of a std::function: showing and hiding allocate nothing. The token tells which step it is.
  struct Pending {
    Action action;
    uint32_t token = 0;
  };

  void FinishShowing(uint32_t token);
  void FinishHiding(uint32_t token);

  Pending showing;
  // Hides that overlap each keep their action until their own step ends.
  std::vector<Pending> hidings;
  uint32_t lastToken = 0;
};

}  // namespace Velora::Presentations
