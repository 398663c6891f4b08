#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/routine.h"
#include "game/ui/results/finish.h"

namespace Velora::Application::Screens {

// Offers to go on with a crashed race: free, or for a video, with a no-thanks button that comes late.
class Revive : public FinishBase {
 public:
  static constexpr std::string_view noThanksTweenName = "noThanksReviveScreenTween";
  static constexpr std::string_view videoPlacement = "incentivized_revive";
  static constexpr float buttonsDelay = 1.3f;
  // Wall-clock time: the race behind is paused by then, and so are the tweens.
  static constexpr int64_t loadedDelayMilliseconds = 500;
  static constexpr float noThanksDelay = 2;
  // Beyond the flight of the coins: a restart never waits for ever on an icon that does not land.
  static constexpr int64_t restartTimeoutMarginMilliseconds = 1000;

  ExtendedButton* freeReviveButton = nullptr;
  ExtendedButton* videoReviveButton = nullptr;
  ExtendedButton* collectButton = nullptr;
  ExtendedButton* noThanksButton = nullptr;
  Velora::Entities::Text* noThanksText = nullptr;
  Node* reviveSpineAnimationNode = nullptr;
  SpineNode* reviveSpineAnimation = nullptr;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  // The show step would make every button pressable before the revive's own timeline does.
  void OnFinishShowing() override;
  void ShowAnimated() override;
  void ShowImmediately() override;
  // Always coins: the displayed type is the last finished race's, maybe a duel's gems.
  Managers::CounterManager::RewardType GetRewardType() const override;

  virtual void OnReviveState() { Show(); }
  virtual void OnSettingsState() { InstantHide(); }
  virtual void OnFreeReviveClicked();
  virtual void OnVideoReviveClicked();
  virtual void OnNoThanksClicked() { CollectAndRestart(); }
  virtual void OnCollectClicked() { CollectAndRestart(); }
  virtual void CollectAndRestart();
  virtual void OnCoinToCounterFinish();
  virtual void RestartGame();

 private:
  void ReleaseButtons();
  void OnVideoReviveAnswer(bool rewarded);
  void OnGemsToCounterFinish() { OnCoinToCounterFinish(); }
  // Each does nothing once the visit of its start has ended.
  engine::Routine LoadAfterWait(Visit::Ticket shown);
  engine::Routine RestartAfterTimeout(Visit::Ticket shown);
  std::array<ExtendedButton*, 4> Buttons() const {
    return {freeReviveButton, videoReviveButton, collectButton, noThanksButton};
  }

  bool buttonsReleased = false;
  bool restartPending = false;
  bool restarting = false;
};

}  // namespace Velora::Application::Screens
