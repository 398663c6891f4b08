#pragma once

#include "game/progression/level_type.h"
#include "game/ui/screens/screen.h"

namespace engine {
class ParticleSystem;
}

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Entities {
class LocationProgressPanel;
class ShadowText;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

// The level number or the duel token, the level progress bar and the player's place during a race, and the
// location's progress after it. Driven by the bus alone: it takes no part in the base's reset or quit
// handling.
class Progress : public Screen {
 public:
  struct Texts {
    Velora::Entities::Text* currentLevel = nullptr;
    Entities::ShadowText* placeText = nullptr;
  };

  // The share of the way to the player's progress that the bar covers in a frame.
  static constexpr float barFollowFactor = 0.2f;

  Node* levelProgressParent = nullptr;
  Node* progressBar = nullptr;  // its progress value is the fill
  Texts texts;
  Node* tutorialText = nullptr;
  Entities::LocationProgressPanel* locationProgressPanel = nullptr;
  engine::ParticleSystem* locationProgressParticles = nullptr;
  Node* levelNumberParent = nullptr;
  Node* tokenParent = nullptr;
  int currentPlace = 0;
  int previousPlace = 0;

  void Subscribe() override;
  void Unsubscribe() override;
  // Runs the screen's reset again.
  void OnFinishShowing() override;
  void OnFrame() override;
  void OnFocusChanged(bool hasFocus) override;

  virtual void OnStateChanged();
  virtual void OnMenuState();
  virtual void OnMenuTutorialState();
  virtual void OnLevelTypeChanged(Managers::LevelType type);
  virtual void OnGameState();
  virtual void OnReviveState();
  virtual void OnFinishState();
  virtual void OnLocationProgressbarFilled();
  virtual void OnFinishNextButtonClicked();

  virtual void ShowLocationProgressAnimated();
  virtual void ShowLocationProgressInstant();
  virtual void SetPlaceText(int place);

 private:
  void HideLocationPanelOnCurrentLocation();
};

}  // namespace Velora::Application::Screens
