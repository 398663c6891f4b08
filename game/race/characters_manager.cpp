/*
 * Keeps the riders in one list, the leader first, and reads places off the index. Events add and
 * remove bots, a reset rebuilds the list from the active pool elements, and OnUpdate sorts it by
 * distance during a race. Finishing raises a count that shuts the front of the list off from
 * sorting.
 */
#include "game/race/characters_manager.h"

#include <algorithm>

#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/race/bot.h"
#include "game/race/bots_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Managers {

using Entities::Bot;
using Entities::Character;

void CharactersManager::StaticInit() {
  // Room for the field of bots and the player.
  characters().reserve(BotsManager::fieldSize + 1);
  Events::PostReset += &OnPostReset;
  Events::Update += &OnUpdate;
  Events::StartBotsSpawned += &OnStartBotsSpawned;
  Events::BotSpawnedAhead += &OnBotAheadCreated;
  Events::BotSpawnedBehind += &OnBotBehindCreated;
  Events::BotDestroyedBehind += &OnBotBehindDestroyed;
  Events::CharacterFinished += &OnCharacterFinished;
  Events::LevelSwitchedToPVP += &OnLevelSwitchedToPVP;
}

int CharactersManager::GetCharacterPlace(const Character* character) {
  const std::vector<Character*>& riders = characters();
  const auto found = std::find(riders.begin(), riders.end(), character);
  const int index = found == riders.end() ? -1 : static_cast<int>(found - riders.begin());
  // With 3 bots yet to appear, index 1 is place 3 + 1 + 1 = 5. A rider that is not in the list has
  // index -1 and so gets one less than the leader, 0 in PVP.
  return (LevelsManager::IsPVP() ? 0 : BotsManager::notSpawnedBotsCount()) + 1 + index;
}

int CharactersManager::GetPlayerPosition() {
  EnsureInit();
  return GetCharacterPlace(PlayerManager::player());
}

void CharactersManager::UpdatePlayerReference() {
  for (Character*& rider : characters()) {
    // Replaced in its slot, so the standings hold without a sort.
    if (rider->As<Entities::Player>()) rider = PlayerManager::player();
  }
}

void CharactersManager::OnUpdate() {
  const StatesManager::State state = StatesManager::currentState();
  // In other states the order stays as it last was.
  if (state == StatesManager::State::Game || state == StatesManager::State::Revive) Sort();
}

void CharactersManager::OnBotAheadCreated(Bot* bot) {
  characters().push_back(bot);
  Sort();
}

// The end of the list is where a bot from behind belongs, so no sort is needed here.
void CharactersManager::OnBotBehindCreated(Bot* bot) { characters().push_back(bot); }

void CharactersManager::OnBotBehindDestroyed(Bot* bot) { std::erase(characters(), bot); }

void CharactersManager::Reset() {
  characters().clear();
  Velora::Managers::PoolsManager::GetPoolsActiveElements<Character>().AppendTo(characters());
  // Must be 0 before the sort, or the first entries would be left unsorted.
  finishedCharacters() = 0;
  Sort();
}

// By swapping neighbours: stable, needs no buffer, and takes one pass in a frame without an overtaking.
void CharactersManager::Sort() {
  std::vector<Character*>& riders = characters();
  const size_t first = finishedCharacters();
  for (size_t next = first + 1; next < riders.size(); ++next) {
    // Never reaches past the finished entries. Distances 10, 30, 20 become 30, 10, 20 and then 30,
    // 20, 10.
    for (size_t i = next; i > first && riders[i - 1]->GetPositionZ() < riders[i]->GetPositionZ(); --i) {
      std::swap(riders[i - 1], riders[i]);
    }
  }
}

}  // namespace Velora::Application::Managers
