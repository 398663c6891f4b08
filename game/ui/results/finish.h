#pragma once

#include <string_view>
#include <vector>

#include "game/progression/counter_manager.h"
#include "game/ui/screens/screen.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Entities {
class Text;
}

namespace Velora::Packages::Spine::Entities {
class Spine;
}

namespace Velora::Application::Entities {
class BikeForAdButton;
class ShareButton;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

using Entities::ExtendedButton;
using SpineNode = Packages::Spine::Entities::Spine;

// Shows a node that may have been hidden after it was created: Create alone would leave it inactive.
void ActivateNode(Node& node);

// What every result screen shares: the reward counter and the flying payout.
class FinishBase : public Screen {
 public:
  Node* animatedParent = nullptr;                      // the panel that pops in
  Velora::Entities::Text* rewardAmountText = nullptr;  // one integer
  Node* coinImage = nullptr;                           // where the flying coins or gems start

  virtual void ShowAnimated() {}
  virtual void ShowImmediately() {}
  // Counts the reward down and flies it to its counter, which credits it on arrival. Locks the controls
  // until the screen has hidden.
  virtual void AnimateCollect();

  void OnStartShowing() override;
  void OnFinishHiding() override;
  void OnFocusChanged(bool focused) override;

  // The currency that the screen shows and pays.
  virtual Managers::CounterManager::RewardType GetRewardType() const;
  int GetRewardAmount() const;
};

// A button whose skeletal animation replays every few seconds.
class ButtonSpine : public Node {
 public:
  static constexpr float replayInterval = 3;

  SpineNode* buttonSpine = nullptr;

  void OnAwake() override;
  void OnEnable() override;
};

// One social button at a time, taking turns from one result to the next, beside the rate and leaderboard
// links.
class SocialButtonsGroup : public Node {
 public:
  static int& activeSocialButtonIndex();  // shared by every group

  Node* buttonsContainer = nullptr;
  SpineNode* rateSpineAnimation = nullptr;
  std::vector<ExtendedButton*> interchangeableButtons;

  virtual void ActivateNextSocialButton();
  virtual void PlayRateButtonAnimation();

  virtual void OnLeadersButtonClicked();
  virtual void OnRateButtonClicked();
  virtual void OnInstagramButtonClicked();
  virtual void OnTwitterButtonClicked();
  virtual void OnFacebookButtonClicked();
};

// The result of a regular race: one rotating offer of a reward for a video, the collect button and the
// social buttons.
class Finish : public FinishBase {
 public:
  enum class VideoButtonType { None = 0, Coins = 1, Gems = 2, Missions = 3, Bike = 4, Share = 5, Rate = 6 };

  static constexpr std::string_view videoButtonsLoopTween = "videoButtonsLoopTween";
  static constexpr std::string_view videoPlacement = "incentivized_finish";
  static constexpr int gemsReward = 20;
  static constexpr float bikeOfferDrop = 120;  // the buttons make room for the bike

  // For the whole process, shared by Complete and Lose.
  static VideoButtonType& currentVideoButtonType();
  static VideoButtonType& stashedVideoButtonType();

  SocialButtonsGroup* socialButtonsGroup = nullptr;
  ExtendedButton* collectButton = nullptr;
  Node* videoButtonsRoot = nullptr;
  ExtendedButton* videoButtonCoins = nullptr;
  ExtendedButton* videoButtonGems = nullptr;
  ExtendedButton* videoButtonMissions = nullptr;
  Entities::BikeForAdButton* videoButtonBike = nullptr;
  Entities::ShareButton* buttonShare = nullptr;
  ExtendedButton* rateGameButton = nullptr;
  Vector3 initialCollectButtonPosition;
  Vector3 initialVideoButtonsRootPosition;

  void OnFirstFrame() override;
  void OnStartShowing() override;

  virtual void ShowScreen() = 0;
  virtual void OnCoinsForWatchingVideoClicked();
  virtual void OnGemsForWatchingVideoClicked();
  virtual void OnNewMissionsForWatchingVideoClicked();
  virtual void OnBikeForWatchingVideoClicked();
  virtual void OnRateGameClicked();
  virtual void ResetVideoButtons();

  // Null for None.
  ExtendedButton* GetVideoRewardButton() const;
  float GetShowingDelay() const;
  // Chooses the next offer and shows its button; nothing when `buttonIsActive` is false.
  void RefreshVideoRewardButtonState(bool buttonIsActive);

 protected:
  using Reward = void (Finish::*)();

  template <Reward reward>
  void ShowAds();
  template <Reward reward>
  void OnAdsAnswer(bool rewarded);
  void GiveCoinsReward();
  void GiveGemsReward();
  void GiveMissionsReward();
  void GiveBikeReward();
  // Shrinks the offer button away, then `then` and the button is put back, hidden.
  void ShrinkOffer(ExtendedButton& button, void (*then)());
  bool IsVideoButtonActive() const;
};

}  // namespace Velora::Application::Screens
