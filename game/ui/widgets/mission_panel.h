#pragma once

#include <memory>

#include "framework/entities/spine.h"
#include "game/progression/missions_manager.h"
#include "game/ui/answer_ticket.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Entities {

using Velora::Packages::Spine::Entities::Spine;

// One row of the missions screen: the mission's progress bar, its gem reward and a video that skips it.
class MissionPanel : public Node {
 public:
  using Mission = Managers::MissionsManager::Mission;

  static constexpr const char* skipPlacement = "incentivized_missions_sip";

  // Answers how long its animation takes.
  virtual float UpdateProgressInfo(float delay, bool isComplete, bool animate);
  virtual void AnimateComplete(float delay);
  // The gems fly to the counter and are paid when they land.
  virtual void AnimateGems();
  virtual void SetXAlignmentOnCenter();
  virtual void SetXAlignmentOnLeft();
  virtual void UpdateMission(std::shared_ptr<Mission> mission);
  // Bound to the skip button.
  virtual void OnSkipButtonClicked();

  void OnEnable() override;
  void OnDispose() override;

  Node* parent = nullptr;
  Text* description = nullptr;
  Text* rewardText = nullptr;
  Text* progressText = nullptr;
  Node* progressBarBackground = nullptr;
  Node* progressBarCurrent = nullptr;
  Node* progressBarPrevious = nullptr;
  Node* progressBarHighlight = nullptr;
  Node* gemIcon = nullptr;
  Spine* checkIcon = nullptr;
  ExtendedButton* skipButton = nullptr;
  Rgba activeColor = Rgba::White();
  Rgba completedColor = Rgba::White();
  std::shared_ptr<Mission> currentMission;
  // Ends when the row shows another mission or is put away, and when its screen hides.
  Visit visit;

 private:
  void SetProgress(float value);
  void AnimateProgress(float delay, float duration);
  void ShowCompleted();
  void ShowActive();
  void StartCompleteAnimation();
  void OnSkipResult(bool rewarded);
};

}  // namespace Velora::Application::Entities
