#pragma once

#include "game/progression/counter_manager.h"

namespace Velora::Application::Managers {

// Chooses the currency that the finish screen shows and pays out, and credits the other one silently.
class CurrencyReceiverManager : public StaticClass<CurrencyReceiverManager> {
 public:
  VELORA_STATIC_FIELD(displayedRewardType, CounterManager::RewardType)

  static CounterManager::RewardType GetDisplayedRewardType() { return displayedRewardType(); }
  // What the race earned of the displayed currency.
  static int GetRewardAmount();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnRaceEnded();
};

}  // namespace Velora::Application::Managers
