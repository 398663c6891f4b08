#pragma once

#include <string_view>

#include "game/progression/counter_manager.h"
#include "game/ui/screens/screen.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Screens {

// The race's pickup counter, which rides just above the player, and the flip-boost banner. Driven by the bus
// alone: it takes no part in the base's reset or quit handling.
class Game : public Screen {
 public:
  using RewardType = Managers::CounterManager::RewardType;

  static constexpr std::string_view showCoinsTweenName = "showCoins";
  static constexpr std::string_view collectCoinTimerTweenName = "collectCoinTimer";
  // A run of pickups closer together than this shows one total.
  static constexpr float collectDelay = 0.75f;

  Velora::Entities::Text* flipBoostText = nullptr;
  Velora::Entities::Text* collectedText = nullptr;
  engine::RectTransform* collectedTextRect = nullptr;
  Node* iconCoin = nullptr;
  Node* iconGem = nullptr;
  engine::Camera* currentCamera = nullptr;  // the main camera's, found on the first show
  int collectedItems = 0;
  RewardType collectedItemType = RewardType::None;

  static int flipReward();

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnFrame() override;

  virtual void OnGameState() { Show(); }
  virtual void OnFinishState() { Hide(); }
  virtual void OnMissionsState() { Hide(); }
  virtual void OnPauseState() { Hide(); }
  virtual void OnPlayerFlipBoost(int flips);
  virtual void OnPlayerFlipped();
  virtual void OnPlayerCoinCollected();
  virtual void OnPlayerGemCollected(int amount);

  // A pickup of another kind replaces the count.
  virtual void UpdateCollectedItemsCounter(int count, RewardType type);
  // Waits for the run of pickups to end, unless the label is already up.
  virtual void ShowCollectedItemsCounterDelayed();
  virtual void ShowCollectedItemsCounter();

  // The number the label shows: coins with the coin upgrade's boost, rounded up.
  int GetShownCount() const;
};

}  // namespace Velora::Application::Screens
