#pragma once

#include <string_view>
#include <vector>

#include "game/ui/screens/screen.h"

namespace Velora::Application::Entities {
class LocationProgressPanel;
class MenuButton;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

// The hub between races: a button to every other screen, the current location's progress, and attention
// effects that walk over the buttons. A race starts from here with a touch on the control surface behind it.
class Menu : public Screen {
 public:
  static constexpr float highlightInterval = 2;
  static constexpr float alertInterval = 2;
  static constexpr std::string_view highlightsSequenceName = "menu.highlights";
  static constexpr std::string_view alertsSequenceName = "menu.alerts";

  Button* mediationButton = nullptr;
  Entities::MenuButton* garageButton = nullptr;
  Entities::MenuButton* storeButton = nullptr;
  Entities::MenuButton* mapButton = nullptr;
  Entities::MenuButton* missionsButton = nullptr;
  Entities::MenuButton* dailyButton = nullptr;
  Entities::MenuButton* bonusButton = nullptr;
  Entities::LocationProgressPanel* locationProgressPanel = nullptr;
  Node* duelButtonInactiveSkin = nullptr;  // over the duel button once no duel is left
  // garage, store, map, missions, daily, bonus
  std::vector<Entities::MenuButton*> menuButtons;

  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;

  virtual void OnMenuState();
  virtual void OnStateChanged();
  virtual void PlayButtonsHighlights();
  virtual void PlayButtonAlerts();
  virtual void StopAllHighlights();
  virtual void OnMissionsButtonClicked();
  virtual void OnMapsButtonClicked();
  virtual void OnDailyRewardButtonClicked();
  virtual void OnGarageButtonClicked();
  virtual void OnBonusButtonClicked();
  virtual void OnCloakroomButtonClicked();
  virtual void OnDuelsButtonClicked();
  virtual void OnMediationButtonClicked();

 private:
  void PlayAlertsPass();

  int highlightCounter = 0;
  int alertCounter = 0;
  std::vector<Entities::MenuButton*> alertButtons;  // kept for its storage: rebuilt every pass
};

}  // namespace Velora::Application::Screens
