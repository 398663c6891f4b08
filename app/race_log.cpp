/*
 * Records one RaceResult per race by listening to the game's events. The first GameState event
 * opens a record, flips, crashes and a win are added as they happen, and FinishState completes the
 * record and appends it to `results`. The `isRacing` flag pairs the two ends.
 */
#include "app/race_log.h"

#include <cstdio>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "game/flow/events.h"
#include "game/progression/counter_manager.h"
#include "game/race/characters_manager.h"

namespace Velora::App {

using GameEvents = Application::Events;

std::string RaceResult::ToString() const {
  char line[160];
  // The cast matches %lld, because int64_t is a plain long on some platforms.
  std::snprintf(line, sizeof line,
                "%s, place %d, coins %d, gems %d, flips %d, crashes %d, frames %lld, wall time %.3f s",
                won ? "won" : "lost", place, coins, gems, flips, crashes, static_cast<long long>(frames),
                wallSeconds);
  return line;
}

// Call it once: each call subscribes another set of handlers.
const RaceLog& RaceLog::Install() {
  auto& log = engine::Immortal<RaceLog>();
  GameEvents::GameState += Bind<&RaceLog::OnGameState>(&log);
  GameEvents::FinishState += Bind<&RaceLog::OnFinishState>(&log);
  GameEvents::PlayerFlipped += [&log] { ++log.race.flips; };
  GameEvents::PlayerCrashed += [&log] { ++log.race.crashes; };
  GameEvents::CompleteState += [&log] { log.race.won = true; };
  return log;
}

void RaceLog::OnGameState() {
  if (std::exchange(isRacing, true)) return;  // back from a pause or a revive
  // Clears what the previous race left, including flips or crashes counted after its finish.
  race = {};
  firstFrame = engine::Time::frameCount();
  started = std::chrono::steady_clock::now();
}

void RaceLog::OnFinishState() {
  // The Finish state can come back after one race, for instance from Missions or Gift; only the
  // first entry adds a result.
  if (!std::exchange(isRacing, false)) return;
  const auto& values = Application::Managers::CounterManager::values();
  race.place = Application::Managers::CharactersManager::GetPlayerPosition();
  race.coins = values.levelCoinsWithBoost;
  race.gems = values.levelGems;
  race.frames = engine::Time::frameCount() - firstFrame;
  race.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  results.push_back(race);
}

}  // namespace Velora::App
