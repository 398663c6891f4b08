/*
 * Runs the opponent of a duel from game events. Switching to a duel takes a boss from the pool and
 * keeps it in bot(), the player's boosts shrink its advantage, and a reset or the player's finish
 * leads to DisposeBot. Between duels bot() is null, so the handlers check it first.
 */
#include "game/race/boss_bot_manager.h"

#include <utility>

#include "engine/core/random.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/progression/pvp_manager.h"
#include "game/race/bot_pvp.h"
#include "game/race/bots_manager.h"
#include "game/race/coin_emitter.h"

namespace Velora::Application::Managers {

using Entities::BotPVP;

namespace {

constexpr float kStartRangeX = 2.5f;
constexpr float kStartAdvantage = 15;
constexpr float kAdvantageLostPerBoost = 3;
constexpr float kOutOfSightDistance = 15;
constexpr float kLingerTime = 3;

}  // namespace

void BossBotManager::StaticInit() {
  Events::Reset += &OnReset;
  Events::PlayerFinished += &OnPlayerFinished;
  Events::LevelSwitchedToPVP += &OnLevelSwitchedToPVP;
  Events::PlayerFlipBoost += &OnPlayerBoost;
}

void BossBotManager::OnReset() { DisposeBot(); }

void BossBotManager::OnLevelSwitchedToPVP() {
  DisposeBot();
  BotPVP& boss = Velora::Managers::PoolsManager::CreateElement<BotPVP>();
  bot() = &boss;
  boss.SetPosition(engine::Random::Range(-kStartRangeX, kStartRangeX), 0, botStartZ);
  boss.Reset();
  boss.SetState(BotPVP::State::Start);
  // The boss is pooled and boosts lower this value, so each duel sets it anew: two boosts take it
  // from 15 to 9.
  boss.maxAdvantage = kStartAdvantage;
  BotsManager::AssignTexture(boss);

  // The duel manager hears this event later, so the count does not include this duel yet.
  using RewardType = CounterManager::RewardType;
  // Rewards alternate: a count of 0 gives coins, 1 gives gems, 2 coins again.
  currencySpawnMode() = PVPManager::duelsCount() % 2 != 0 ? RewardType::Gems : RewardType::Coins;
  boss.coinEmitter->mode = currencySpawnMode();
}

void BossBotManager::OnPlayerBoost(int) {
  if (bot()) bot()->DecreaseMaxAdvantageBy(kAdvantageLostPerBoost);
}

void BossBotManager::OnPlayerFinished() {
  if (!bot()) return;
  // The negated advantage is how far the boss trails: at -20 it is 20 behind and goes at once,
  // while one that is close or ahead lingers for 3 seconds.
  if (-bot()->advantageZ() > kOutOfSightDistance) {
    DisposeBot();
  } else {
    bot()->Sequence({bot()->Delay(kLingerTime, &DisposeBot)});
  }
}

void BossBotManager::DisposeBot() {
  // The pointer is cleared before the disposal, so a repeated call finds null and does nothing.
  if (BotPVP* boss = std::exchange(bot(), nullptr)) boss->Dispose();
}

}  // namespace Velora::Application::Managers
