/*
 * Keeps the duel timer, the token balance and the duel counters, and mirrors them in storage.
 * Starting a duel closes access and stamps the time; no clock event ends the wait, which is over
 * only once somebody asks for the remaining time. Tokens gather separately and are exchanged for
 * the nearest locked duel bike.
 */
#include "game/progression/pvp_manager.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/managers/storage_manager.h"
#include "framework/services/times.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"

namespace Velora::Application::Managers {
namespace {

using Velora::Managers::StorageManager;

// Null when no duel cell is locked or the cell has no bike data. The pointer refers into the cell
// itself, not to a copy.
const BikeData* NextDuelBike() {
  const Entities::BikeCell* cell = BikesManager::GetNearestLockedDuelCell();
  return cell && cell->bikeData ? &*cell->bikeData : nullptr;
}

}  // namespace

void PVPManager::StaticInit() {
  Events::LevelSwitchedToPVP += &OnLevelSwitchedToPVP;
  currentTokensCollected() =
      StorageManager::GetIntInRange(tokensStorageKey, 0, 0, std::numeric_limits<int>::max());
  lastDuelTime() = StorageManager::GetInt(lastDuelTimeStorageKey);
  isDuelAvaliable() = StorageManager::GetBool(isDuelAvaliableStorageKey);
  wonDuelsCount() = StorageManager::GetInt(wonDuelsCountStorageKey);
  duelsCount() = StorageManager::GetInt(duelsCountStorageKey);
  GetRemainingTime();  // ends a wait that ran out while the game was closed
}

void PVPManager::Save() {
  StorageManager::SetInt(tokensStorageKey, currentTokensCollected());
  StorageManager::SetInt(lastDuelTimeStorageKey, lastDuelTime());
  StorageManager::SetBool(isDuelAvaliableStorageKey, isDuelAvaliable());
  StorageManager::SetInt(wonDuelsCountStorageKey, wonDuelsCount());
  StorageManager::SetInt(duelsCountStorageKey, duelsCount());
  StorageManager::Save();
}

void PVPManager::OnLevelSwitchedToPVP() {
  lastDuelTime() = Times::NowSeconds();
  isDuelAvaliable() = false;
  Save();
  duelsCount() = engine::WrapAdd(duelsCount(), 1);
}

int PVPManager::GetRemainingTime() {
  if (isDuelAvaliable()) return 0;
  // A duel started at 1000 and asked about at 2500 gives 1000 + 1800 - 2500 = 300 seconds. The
  // call that finds the wait over may return a negative number; later calls return 0.
  const int left = engine::WrapSub(engine::WrapAdd(lastDuelTime(), timeBetweenDuels), Times::NowSeconds());
  if (left <= 0) FinishTimer();
  return left;
}

bool PVPManager::IsDuelAvaliable() {
  GetRemainingTime();
  return isDuelAvaliable();
}

void PVPManager::FinishTimer() {
  // Set before the event, so a handler that asks for the remaining time gets 0 and does not finish
  // the timer again.
  isDuelAvaliable() = true;
  Events::DuelTimerFinished.Call();
  Save();
}

void PVPManager::AddTokens(int count) {
  currentTokensCollected() = engine::WrapAdd(currentTokensCollected(), count);
  Save();
}

// Negative when more than the price is held: 23 tokens give -3. The progress below then passes 1,
// at 1.15.
int PVPManager::GetLeftTokens() { return engine::WrapSub(neededTokens, currentTokensCollected()); }

float PVPManager::GetTokensProgress() { return static_cast<float>(currentTokensCollected()) / neededTokens; }

int PVPManager::GetNeededTokensCount() {
  EnsureInit();
  return neededTokens;
}

void PVPManager::GiveRewardBike() {
  EnsureInit();
  if (!NextDuelBike()) return engine::Log::Error("There is no duel bike left to give; the tokens are kept");
  if (currentTokensCollected() < neededTokens) {
    return engine::Log::Error("The duel bike needs " + std::to_string(neededTokens) +
                              " tokens, and there are " + std::to_string(currentTokensCollected()) +
                              "; it is not given");
  }
  // A surplus stays for the next bike: 23 tokens leave 3.
  currentTokensCollected() = engine::WrapSub(currentTokensCollected(), neededTokens);
  wonDuelsCount() = engine::WrapAdd(wonDuelsCount(), 1);
  BikesManager::OpenNearestDuelCell();
  Save();
}

const BikeData& PVPManager::GetCurrentRewardBike() {
  EnsureInit();
  return engine::NotNull(NextDuelBike(), "The next duel bike");
}

bool PVPManager::IsAllDuelsFinished() {
  EnsureInit();
  return !BikesManager::GetNearestLockedDuelCell();
}

}  // namespace Velora::Application::Managers
