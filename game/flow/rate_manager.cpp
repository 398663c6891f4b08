/*
 * Decides whether to ask for a rating, from the previous state and the counters, without changing
 * either.
 */
#include "game/flow/rate_manager.h"

#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"

namespace Velora::Application::Managers {

namespace {

constexpr int kGamesBetweenOffers = 5;
constexpr int kFirstLevel = 3;

}  // namespace

bool RateManager::IsRateAvailable() {
  using State = StatesManager::State;
  const State previous = StatesManager::previousState();
  if (previous != State::Lose && previous != State::Complete && previous != State::Missions) return false;
  const CounterManager::Values& values = CounterManager::values();
  // Counts of 5 and 10 pass the remainder test, and so does 0; level 3 is the lowest accepted.
  return !values.ratingSet && values.gamesCount % kGamesBetweenOffers == 0 && values.level >= kFirstLevel &&
         !LevelsManager::IsPVP();
}

}  // namespace Velora::Application::Managers
