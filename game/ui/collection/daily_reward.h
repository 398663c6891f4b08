#pragma once

#include <string_view>

#include "game/ui/screens/screen.h"

namespace Velora::Entities {
class Text;
}
namespace Velora::Packages::Spine::Entities {
class Spine;
}
namespace Velora::Application::Entities {
class ButtonCorner;
class DailyRewardButton;
class DailyRewardPrizePanel;
class DailyScrollController;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

// The calendar of daily rewards over the garage of reward boxes, with the button that takes today's.
class DailyReward : public Screen {
 public:
  static constexpr std::string_view raritypanelSequenceName = "rarityPanel";
  static constexpr const char* raritySpineIdleName = "Idle";
  static constexpr const char* rewardSequenceName = "daily.reward";
  static constexpr float particleDelay = 1;
  static constexpr float prizeHideDelay = 1;
  static constexpr float unlockDelay = 0.7f;

  Entities::DailyScrollController* scrollController = nullptr;
  Velora::Entities::Text* currentDayText = nullptr;  // "DAY {0}"
  Entities::DailyRewardButton* takeButton = nullptr;
  Entities::ButtonCorner* backButton = nullptr;
  Node* rarityPanel = nullptr;
  Entities::DailyRewardPrizePanel* prizePanel = nullptr;
  Packages::Spine::Entities::Spine* raritySpine = nullptr;
  int currentDay = 0;  // the day being taken

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;

  virtual void OnDailyRewardState() { Show(); }
  virtual void OnMenuState() { Hide(); }
  virtual void OnRewardStateAvailable();
  virtual void OnRewardStateWaiting();
  virtual void OnDailyRewardPageChanged();
  virtual void OnDailyRewardProgressFinishFilled();
  virtual void OnBackButtonClicked();
  virtual void OnTakeButtonClicked();
  virtual void OnDailyRewardBoxOpened();
  virtual void UpdateRarityPanelState();
  virtual void ShowRarityPanel();
  virtual void HideRarityPanel();
  virtual void ActivateRaritySpine();
  virtual void UpdateCurrentDayText();

 private:
  bool IsSelectedItemBike() const;
  // Pays the day once, whether the coin or gem reaches the counter or the screen goes first.
  void PayPendingReward();

  bool rewardPending = false;
  bool takeInProgress = false;  // from the take button to the end of the reward's presentation
};

}  // namespace Velora::Application::Screens
