/*
 * Decides whether to offer a rental, checking for an available ad before anything else.
 */
#include "game/flow/rent_manager.h"

#include "framework/services/ads.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"

namespace Velora::Application::Managers {

namespace {

constexpr int kGamesBetweenOffers = 3;

}  // namespace

bool RentManager::IsRentScreenNeeded() {
  if (!Incentivized::IsAvailable("")) return false;
  const int games = CounterManager::values().gamesCount;
  // Counts 3, 6 and 9 are due; 0 needs its own test because 0 % 3 is also 0. A rented current bike
  // is due at any count.
  const bool due = (games > 0 && games % kGamesBetweenOffers == 0) || BikesManager::IsCurrentBikeRented();
  return due && !LevelsManager::IsPVP() && BikesManager::GetLockedRentCellsCount() > 0;
}

}  // namespace Velora::Application::Managers
