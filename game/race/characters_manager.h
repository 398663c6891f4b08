#pragma once

#include <vector>

#include "framework/core/static_class.h"

namespace Velora::Application::Entities {
class Bot;
class Character;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Managers {

// The standings of the race.
class CharactersManager : public StaticClass<CharactersManager> {
 public:
  // The leader first.
  VELORA_STATIC_FIELD(characters, std::vector<Entities::Character*>)
  // That many entries at the front keep their order.
  VELORA_STATIC_FIELD(finishedCharacters, int)

  // From 1. The bots that are yet to appear count as ahead of everybody.
  static int GetCharacterPlace(const Entities::Character* character);
  static int GetCharacterPlace(const Entities::Character& character) { return GetCharacterPlace(&character); }
  static int GetPlayerPosition();
  static const std::vector<Entities::Character*>& GetRacers() { return characters(); }
  // After a respawn: the new player takes the crashed one's place.
  static void UpdatePlayerReference();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnPostReset() { Reset(); }
  static void OnUpdate();
  static void OnStartBotsSpawned() {}
  static void OnBotAheadCreated(Entities::Bot* bot);
  static void OnBotBehindCreated(Entities::Bot* bot);
  static void OnBotBehindDestroyed(Entities::Bot* bot);
  static void OnCharacterFinished() { ++finishedCharacters(); }
  static void OnLevelSwitchedToPVP() { Reset(); }

  static void Reset();
  static void Sort();
};

}  // namespace Velora::Application::Managers
