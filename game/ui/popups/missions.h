#pragma once

#include <string_view>
#include <vector>

#include "game/ui/screens/screen.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Entities {
class MissionPanel;
}

namespace Velora::Application::Screens {

// The three missions with their progress: finished ones pay through their panels, a video brings a new set
// when none is left, and the continue button goes on to the finish or the menu.
class Missions : public Screen {
 public:
  static constexpr std::string_view okButtonDeactivationSequenceName = "okButtonDeactivationSequence";
  static constexpr std::string_view newMissionsPlacement = "incentivized_missions";
  static constexpr std::string_view panelTemplate = "UI/Widgets/MissionPanel";
  static constexpr float panelSpacing = 220;

  Node* parent = nullptr;  // faded in with the screen
  Node* missionsParent = nullptr;
  Node* mainLabel = nullptr;
  Velora::Entities::Text* timeLeftText = nullptr;  // hours, minutes, seconds
  Node* timerParent = nullptr;
  Button* buttonOK = nullptr;
  Node* nextText = nullptr;
  Node* okText = nullptr;
  Entities::ExtendedButton* newMissionsButton = nullptr;
  Button* noThanksButton = nullptr;
  std::vector<Entities::MissionPanel*> missionPanels;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;
  void OnFrame() override;

  virtual void OnMissionRewardReceived();
  virtual void OnMissionsState();
  virtual void OnMissionReset();
  virtual void OnMissionProgressbarStarted(float duration);
  virtual void OnNextButtonClicked();
  virtual void OnNewMissionsButtonClicked();
  virtual void AnimateShow();
  virtual bool IsShowNextMissionsButton() const;
  virtual void UpdateInfo();

 private:
  Entities::MissionPanel& TakePanel();
  void OnStateChanged();
  void OnNewMissionsAnswer(bool rewarded);

  // Every panel ever made, shown or not: they are reused.
  std::vector<Entities::MissionPanel*> panelPool;
};

}  // namespace Velora::Application::Screens
