#pragma once

#include "framework/core/static_class.h"
#include "game/progression/counter_manager.h"

namespace Velora::Application::Entities {
class BotPVP;
}

namespace Velora::Application::Managers {

// Puts the single opponent of a duel on the track.
class BossBotManager : public StaticClass<BossBotManager> {
 public:
  static constexpr float botStartZ = 15;

  // Null outside a duel.
  VELORA_STATIC_FIELD(bot, Entities::BotPVP*)
  VELORA_STATIC_FIELD(currencySpawnMode, CounterManager::RewardType)

  static CounterManager::RewardType GetCurrencySpawnMode() { return currencySpawnMode(); }

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnReset();
  static void OnPlayerFinished();
  static void OnLevelSwitchedToPVP();
  static void OnPlayerBoost(int flips);
  static void DisposeBot();
};

}  // namespace Velora::Application::Managers
