/*
 * Holds the balances, score and win count in one record. Event handlers keep it in step with the
 * race: OnFinishState and OnLevelSucceed count and save, a lost race only saves, and Reset
 * rebuilds the record from storage. The Add methods change memory alone and tell listeners by how
 * much, so a change that is not saved is gone after the next Reset. Arithmetic on the counters
 * goes through the Wrap helpers.
 */
#include "game/progression/counter_manager.h"

#include "framework/managers/settings_manager.h"
#include "framework/managers/storage_manager.h"
#include "framework/services/services.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/upgrade_manager.h"
#include "integrations/notifications/notifications.h"

namespace Velora::Application::Managers {

using engine::WrapAdd;
using engine::WrapSub;
using Velora::Managers::StorageManager;

namespace {

constexpr int kLevelLeaderboard = 0;
// The first win takes the level from 0 to 1 and is not reported; the second, from 1 to 2, is.
constexpr int kFirstReportedLevel = 2;
constexpr int kFirstLevelToAskForNotifications = 3;

}  // namespace

void CounterManager::StaticInit() {
  // Checked now: the level is reported only when a race has been won, too late to refuse the settings.
  Velora::Managers::SettingsManager::GetServicesLeaderboardID(kLevelLeaderboard);
  // Must come before any Save: that writes the whole record, so default values would replace the
  // stored ones with zeros.
  Reset();
  Events::FinishState += &OnFinishState;
  Events::LoseState += &Save;
  Events::Reset += &Reset;
  Events::LevelSucceed += &OnLevelSucceed;
}

// Listeners get the change, not the new balance, which is already in place when they are called.
void CounterManager::AddCoins(int value, bool silently) {
  values().coins = WrapAdd(values().coins, value);
  Events::CoinsChanged.Call(value, silently);
}

// Goes through AddCoins, so listeners see a removal as a negative change: removing 50 calls them
// with -50.
void CounterManager::RemoveCoins(int value) { AddCoins(WrapSub(0, value), false); }

void CounterManager::AddGems(int value, bool silently) {
  values().gems = WrapAdd(values().gems, value);
  Events::GemsChanged.Call(value, silently);
}

void CounterManager::RemoveGems(int value) { AddGems(WrapSub(0, value), false); }

// The boost is applied and rounded for each pickup, not for the race total. With a boost of 1.5, a
// pickup of 10 adds 15 to the boosted sum and 10 to the plain one.
void CounterManager::AddLevelCoins(int value) {
  Values& counters = values();
  const int boosted = engine::RoundToInt(static_cast<float>(value) * UpgradeManager::GetCurrentBoostCoin());
  counters.levelCoinsWithBoost = WrapAdd(counters.levelCoinsWithBoost, boosted);
  counters.levelCoins = WrapAdd(counters.levelCoins, value);
}

void CounterManager::AddLevelGems(int value) { values().levelGems = WrapAdd(values().levelGems, value); }

void CounterManager::AddScore(int value) {
  Score& score = values().score;
  score.current = WrapAdd(score.current, value);
  // The best score rises together with the current one. With a best of 100, going from 95 to 105
  // sets the flag and makes the best 105; merely reaching 100 does neither.
  if (score.current > score.best) {
    score.update = true;
    score.best = score.current;
  }
  Events::ScoreChanged.Call();
}

void CounterManager::Save() {
  const Values& counters = values();
  StorageManager::SetInt(bestScoreStorageKey, counters.score.best);
  StorageManager::SetInt(coinsStorageKey, counters.coins);
  StorageManager::SetInt(gemsStorageKey, counters.gems);
  StorageManager::SetInt(levelStorageKey, counters.level);
  StorageManager::SetInt(gamesCountStorageKey, counters.gamesCount);
  StorageManager::SetBool(ratingSetStorageKey, counters.ratingSet);
  StorageManager::Save();
}

void CounterManager::Reset() {
  Values& counters = values();
  // Clears what storage does not hold: the current score, its flag and the race's pickups. These
  // must be paid out before a reset.
  counters = {};
  counters.score.best = StorageManager::GetInt(bestScoreStorageKey);
  counters.coins = StorageManager::GetInt(coinsStorageKey);
  counters.gems = StorageManager::GetInt(gemsStorageKey);
  counters.level = StorageManager::GetInt(levelStorageKey);
  counters.gamesCount = StorageManager::GetInt(gamesCountStorageKey);
  counters.ratingSet = StorageManager::GetBool(ratingSetStorageKey);
  // So that the counter widgets redraw.
  Events::CoinsChanged.Call(0, false);
  Events::GemsChanged.Call(0, false);
  Events::ScoreChanged.Call();
}

void CounterManager::OnFinishState() {
  // Coming back from the settings enters the finish state again for the same race, which must not
  // be counted twice.
  if (StatesManager::previousState() == StatesManager::State::Settings) return;
  if (!LevelsManager::isTutorial()) values().gamesCount = WrapAdd(values().gamesCount, 1);
  Save();
}

void CounterManager::OnLevelSucceed(int, int) {
  using Notifications = Velora::Notifications::Notifications;
  // A reference, so the checks below see the level after this win. The event's own arguments are
  // not used.
  int& level = values().level;
  if (LevelsManager::IsRegular()) {
    level = WrapAdd(level, 1);
    if (level >= kFirstReportedLevel) Services::UpdateLeaderboard(kLevelLeaderboard, level);
  }
  // Asked again after each further success, in irregular races too, until permission is granted.
  if (level >= kFirstLevelToAskForNotifications && !Notifications::IsPermissionsGranted()) {
    Notifications::RequestPermissions();
  }
  Save();
}

}  // namespace Velora::Application::Managers
