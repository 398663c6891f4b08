/*
 * Splits a race's earnings when CompleteState or LoseState is raised. Coins are displayed except
 * in PVP, where the boss bot's spawn mode decides. The total that is not displayed is already in
 * the balance afterwards, so only GetRewardAmount is left to pay.
 */
#include "game/progression/currency_receiver_manager.h"

#include "game/flow/events.h"
#include "game/progression/levels_manager.h"
#include "game/race/boss_bot_manager.h"

namespace Velora::Application::Managers {

using RewardType = CounterManager::RewardType;

void CurrencyReceiverManager::StaticInit() {
  displayedRewardType() = RewardType::Coins;
  Events::CompleteState += &OnRaceEnded;
  Events::LoseState += &OnRaceEnded;
}

int CurrencyReceiverManager::GetRewardAmount() {
  const RewardType type = displayedRewardType();
  if (type == RewardType::Coins) return CounterManager::values().levelCoinsWithBoost;
  return type == RewardType::Gems ? CounterManager::values().levelGems : 0;
}

void CurrencyReceiverManager::OnRaceEnded() {
  const RewardType type = LevelsManager::IsPVP() ? BossBotManager::currencySpawnMode() : RewardType::Coins;
  displayedRewardType() = type;
  // With no currency to display, neither total is credited here.
  if (type == RewardType::None) return;
  if (type == RewardType::Gems) {
    CounterManager::AddCoins(CounterManager::values().levelCoinsWithBoost, true);
  } else {
    CounterManager::AddGems(CounterManager::values().levelGems, true);
  }
  // Without this the silent credit would be lost when Reset reloads the balances.
  CounterManager::Save();
}

}  // namespace Velora::Application::Managers
