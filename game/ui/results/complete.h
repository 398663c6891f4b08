/*
 * Declares the two concrete result screens, which fill in the pure ShowScreen of Finish and bring
 * their own state handlers. Finish::OnStartShowing calls ShowScreen whenever a screen comes up and
 * places the buttons afterwards, by the offer it then finds active. The offer types are statics of
 * Finish, so an offer chosen on one screen moves the rotation on for the other.
 */
#pragma once

#include <array>
#include <string_view>

#include "game/ui/results/finish.h"

namespace engine {
class ParticleSystem;
}

namespace Velora::Application::Screens {

// After a won race, or the end of the tutorial race.
class Complete : public Finish {
 public:
  struct Texts {
    Velora::Entities::Text* win = nullptr;
    Velora::Entities::Text* place = nullptr;
    Velora::Entities::Text* ending = nullptr;
    Velora::Entities::Text* tutorialCompleted = nullptr;
  };

  Texts texts;
  SpineNode* rays = nullptr;
  Node* defaultCup = nullptr;
  Node* tutorialCup = nullptr;
  engine::ParticleSystem* cupStars = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnFinishShowing() override;
  // An offer that is to be seen must have its button active when this returns: Finish reads that
  // right after, to decide on the drop of the buttons.
  void ShowScreen() override;
  void ShowAnimated() override;
  void ShowImmediately() override;
  // Replaces the rule of FinishBase: only the collect button is put right.
  void OnFocusChanged(bool focused) override;

  virtual void OnFinishState();
  virtual void OnMenuState() { InstantHide(); }
  virtual void OnStoreState() { InstantHide(); }
  virtual void OnSettingsState() { InstantHide(); }
  virtual void OnCollectButtonClicked();
  virtual void ActivateRayAnimation();
};

// After any other place, or a crash.
class Lose : public Finish {
 public:
  struct Texts {
    Velora::Entities::Text* lose = nullptr;
    Velora::Entities::Text* title = nullptr;
    Velora::Entities::Text* place = nullptr;
    Velora::Entities::Text* placeEnding = nullptr;
  };

  static constexpr std::array<std::string_view, 2> finishedNotFirstTexts{"WIN THE RACE TO ADVANCE",
                                                                         "MORE FLIPS - MORE SPEED"};
  static constexpr std::string_view crashedFlipText = "RELEASE TO STOP FLIPPING";

  Texts texts;
  int finishedNotFirstCounter = 0;

  void Subscribe() override;
  void Unsubscribe() override;
  void ShowScreen() override;
  void ShowAnimated() override;
  // Lose keeps the focus rule of FinishBase, so this also runs when focus is lost in the Revive or
  // Finish state, possibly in the middle of ShowAnimated.
  void ShowImmediately() override;

  virtual void OnFinishState();
  virtual void OnMenuState() { InstantHide(); }
  virtual void OnSettingsState() { InstantHide(); }
  virtual void OnStoreState() { InstantHide(); }
  // The collect button of this screen.
  virtual void OnRestartButtonClicked();

 private:
  std::string_view NextHint();
};

}  // namespace Velora::Application::Screens
