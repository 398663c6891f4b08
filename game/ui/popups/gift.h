/*
 * Declares the gift screen with its nodes, animation names and reward state. The nodes are plain
 * pointers that must be set before the screen awakes. The reward lives in currentRewardType and
 * rewardAmount from the draw until it is credited, and isVideoReward tells the first box from the
 * second.
 */
#pragma once

#include <string_view>

#include "game/progression/counter_manager.h"
#include "game/ui/screens/screen.h"
#include "game/ui/widgets/buttons.h"

namespace engine {
class Animator;
}
namespace Velora::Packages::Spine::Entities {
class Spine;
}
namespace Velora::Application::Entities {
class ExplosionBox;
}

namespace Velora::Application::Screens {

// The gift box on the way back from a race: it falls, hops until tapped, bursts open and shows coins or
// gems, which a video can double or trade for a second box.
class Gift : public Screen {
 public:
  using RewardType = Managers::CounterManager::RewardType;
  using ExtendedButton = Entities::ExtendedButton;

  static constexpr std::string_view openAnimationName = "Open";
  static constexpr std::string_view boxJumpAnimationName = "boxJump";
  static constexpr std::string_view normalBoxOpenAnimationName = "UserClickRegistered";
  static constexpr std::string_view glowSpineAnimationName = "Idle";
  static constexpr std::string_view noThanksTweenName = "noThanksFadeInTween";
  static constexpr std::string_view doublePlacement = "incentivized_gift_2";
  static constexpr std::string_view freeBoxPlacement = "incentivized_gift_1";

  // Seconds of the hop loop: rest, up, down, rest.
  static constexpr float hopRest = 1.2f;
  // Used for the way up and again for the way down, so one loop lasts 1.2 + 0.275 + 0.275 + 1.585
  // = 3.335 s. Both moves cover hopHeight, which returns the box to where it began.
  static constexpr float hopTime = 0.275f;
  static constexpr float hopHeight = 250;
  static constexpr float hopLandedRest = 1.585f;

  // These pointers are used without a null check.
  struct Texts {
    Velora::Entities::Text* tapToOpen = nullptr;
    Velora::Entities::Text* title = nullptr;
    Velora::Entities::Text* reward = nullptr;  // one integer
    Velora::Entities::Text* noThanks = nullptr;
  };
  struct Buttons {
    Button* open = nullptr;
    Button* collect = nullptr;
    Button* noThanks = nullptr;
    ExtendedButton* freeBox = nullptr;
    ExtendedButton* x2GemsButton = nullptr;
    ExtendedButton* x2CoinsButton = nullptr;
  };

  Texts texts;
  Buttons buttons;
  Node* coinImage = nullptr;
  Node* gemImage = nullptr;
  // Carries the fall and the opening rise, while normalBox hops inside it.
  Node* boxesContainer = nullptr;
  Node* normalBox = nullptr;
  engine::Animator* normalBoxAnimator = nullptr;  // on `normalBox`
  Entities::ExplosionBox* explosionBox = nullptr;
  Node* rewardParent = nullptr;
  Packages::Spine::Entities::Spine* backgroundGlowSpine = nullptr;

  Vector3 initialBoxesContainerPosition;
  Vector3 defaultFreeBoxButtonPosition;
  RewardType currentRewardType = RewardType::Coins;
  // True once a video has paid for a second box; it suppresses the draw and the video offers at
  // the next opening.
  bool isVideoReward = false;
  // The amount on show, already doubled if a video was watched. It is not yet in the player's
  // balance.
  int rewardAmount = 0;

  // Remembers where the box and the free-box button rest.
  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnFocusChanged(bool focused) override;

  virtual void OnGiftState() { Show(); }
  virtual void OnOpenButtonClicked();
  virtual void OnCollectButtonClicked();
  virtual void OnFreeBoxButtonClicked() { ShowVideo(); }
  virtual void OnX2GemsButtonClicked() { ShowDoubleVideo(); }
  virtual void OnX2CoinsButtonClicked() { ShowDoubleVideo(); }
  virtual void OnNoThanksButtonClicked();
  virtual void AnimateShow();
  virtual void AnimateOpen();
  // Chooses between the video offers and the plain collect button.
  virtual void HideGiftBoxAndShowRewards();
  virtual void AnimateCollect();
  virtual void ShowBox();
  virtual void ShowCollect();
  virtual void HideVideoButtons();
  virtual void ShowVideo();
  virtual void SwitchReward();
  // Draws the type at random for a first box, then lets UpdateReward draw the amount.
  virtual void SelectReward();
  virtual void UpdateReward();
  // Silent credits at once and stays on the screen; otherwise the payout animation runs and leaves
  // it.
  virtual void CollectReward(bool isSilent);

 private:
  void HideAll();
  void ShowDoubleVideo();
  void OnDoubleAnswer(bool rewarded);
  void OnFreeBoxAnswer(bool rewarded);
  void OnStateChanged();
  // The double button that matches the current reward type, so the type must be settled before the
  // call.
  ExtendedButton& RewardButton() const;
};

}  // namespace Velora::Application::Screens
