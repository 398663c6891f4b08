#pragma once

#include "game/ui/screens/screen.h"

namespace Velora::Application::Entities {
class ButtonCorner;
}

namespace Velora::Application::Screens {

// The pause button of a race. Driven by the bus alone: it takes no part in the base's reset or quit
// handling.
class PauseButton : public Screen {
 public:
  Entities::ButtonCorner* pauseButton = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  // The button slides in and out with the screen.
  void OnStartShowing() override;
  void OnStartHiding() override;

  virtual void OnPauseButtonClicked();

  // Never during the tutorial.
  virtual void OnGameState();
  virtual void OnLeavingGame() { Hide(); }
};

// The settings button of the menu, the results and the revive offer. Driven by the bus alone.
class SettingsButton : public Screen {
 public:
  Entities::ButtonCorner* settingsButton = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;

  virtual void OnSettingsButtonClicked();

  // The revive screen has finished loading.
  virtual void OnReviveStateLoaded() { Show(); }
  virtual void OnStateChanged();
};

}  // namespace Velora::Application::Screens
