#pragma once

#include <functional>
#include <string_view>

#include "game/ui/screens/screen.h"

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Screens {

// The dimming layer under the result screens and the popups. It follows the game's states.
class Background : public Screen {
 public:
  Node* background = nullptr;
  float backgroundDefaultFade = 0;  // its alpha as authored

  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;

  virtual void OnMenuState() { Hide(); }
  virtual void OnStoreState() { Hide(); }
  virtual void OnGameState() { Hide(); }
  virtual void OnLoseState() { Hide(); }
  virtual void OnFinishState() { Show(); }
  virtual void OnMissionsState() { Show(); }
  virtual void OnGiftState() { Show(); }
  virtual void OnPauseState() { Show(); }
  virtual void OnReviveState() { Show(); }
  virtual void OnMenuTutorialState();
};

// A black fade over a restart or a state change; the next state change takes it away. Its show step must
// fit in the 0.3 s that callers leave between BlackSplashRequest and their change.
class BlackSplash : public Screen {
 public:
  static constexpr std::string_view fadeSequenceName = "fadeName";

  Node* background = nullptr;

  // Only its own six handlers: no pre-reset hide, no quit handler.
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;

  // In a finished race that was lost, crashed, or leads to a rent offer or another location.
  virtual void OnCoinToCounterFinish();
  // Only when the race earned no coins: otherwise the collect covers the restart.
  virtual void OnFinishRestartButtonClicked();
  virtual void OnPauseRestartButtonClicked() { Show(); }
  virtual void OnRestartFromRevive() { Show(); }
  virtual void OnBlackSplashRequest() { Show(); }
  virtual void OnStateChanged() { Hide(); }
};

// A white flash when a gift box opens; it goes by itself.
class WhiteSplash : public Screen {
 public:
  static constexpr std::string_view fadeSequenceName = "fadeName";
  static constexpr float holdTime = 0.5f;  // beyond the show step

  Node* background = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;

  virtual void OnGiftBoxAnimationOpenFinished();
};

// Catches every pointer while shown. Requests are not counted: one unlock ends any number of locks.
class LockControl : public Screen {
 public:
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnLockControlRequest() { Show(); }
  virtual void OnUnlockControlRequest() { Hide(); }
};

// The start-up screen. It starts the boot when it wakes up, shows its progress, and goes once the
// application has started.
class Preloader : public Screen {
 public:
  using StepListener = std::function<void(float progress, std::string_view name)>;

  static constexpr float hideDelay = 0.5f;
  static constexpr float fadeTime = 0.2f;

  Node* background = nullptr;
  Node* foreground = nullptr;              // the bar, by its fill amount
  Velora::Entities::Text* text = nullptr;  // its template takes the whole percentage

  // Hears every boot step after the preloader has shown it (the launcher's trace). Set it before the scene
  // is loaded.
  static StepListener& stepListener();

  void OnAwake() override;
  bool IsDisposeOnStartNeeded() const override { return false; }
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartHiding() override;

  virtual void OnInitStep(float progress, std::string_view name);
  virtual void OnApplicationStarted() { Hide(); }
};

}  // namespace Velora::Application::Screens
