#pragma once

#include <string_view>

#include "game/ui/screens/screen.h"

namespace Velora::Application::Screens {

// The instruction texts of the start screen. The tutorial slows or stops game time, so its fades run on
// unscaled time.
class Tutorial : public Screen {
 public:
  Node* dragText = nullptr;
  Node* flipsText = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnStateChanged();
  // Comes after StateChanged, which has started the fade out.
  virtual void OnGameState();
  virtual void OnMenuState();
  virtual void OnMenuTutorialState();
  virtual void OnPrepareState();
  virtual void OnCloakroomState() { InstantHide(); }
};

// One gesture hint (release, drag or press) while the tutorial asks for it. It fades on unscaled time, as
// game time may stand still meanwhile.
class TutorialHint : public Screen {
 public:
  static constexpr std::string_view fadeSequenceName = "fade";
  static constexpr float fadeTime = 0.5f;

  Node* releaseNode = nullptr;
  Node* dragNode = nullptr;
  Node* pressNode = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  // These replace the presentation's steps: a hint has no buttons to lock.
  void OnStartShowing() override;
  void OnStartHiding() override;

  virtual void OnTutorialReleaseHintShowRequest() { ShowHint(releaseNode); }
  virtual void OnTutorialDragHintShowRequest() { ShowHint(dragNode); }
  virtual void OnTutorialFlipHintShowRequest() { ShowHint(pressNode); }
  virtual void OnHintHideRequest() { Hide(); }

 private:
  // Restarts the fade in from nothing, also over another hint.
  void ShowHint(Node* picture);
};

}  // namespace Velora::Application::Screens
