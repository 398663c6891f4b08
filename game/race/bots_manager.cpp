/*
 * Keeps the field of a regular race filled by reacting to game events. Reset clears the track and
 * lines up the starters; each update while racing then removes bots far behind the camera and
 * places at most one ahead. A slow-down arms a repeating timer that sends removed bots back in
 * from behind, and a speed-up or the finish kills it. Two counters tie this together:
 * spawnedBotCount limits new bots, deletedBotCount limits returning ones. A switch to PVP turns
 * spawning off until the next Reset.
 */
#include "game/race/bots_manager.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"
#include "game/race/bot.h"

namespace Velora::Application::Managers {

using engine::Random;
using Entities::Bot;
using Velora::Managers::PoolsManager;

namespace {

constexpr int kStartBots = 3;
constexpr float kStartSpacing = 5;
constexpr float kStartOffsetAfterWin = 20;
constexpr float kXRange = 3;
constexpr float kNotChosen = -1;
constexpr float kDestroyDistance = 70;
constexpr float kDestroyDistanceAtFinish = 5;
constexpr float kBackSpawnDistance = 60;
constexpr float kMinBackSpawnDelay = 2;
constexpr float kMaxBackSpawnDelay = 4;

float CameraZ() {
  return engine::NotNull(Velora::Managers::CameraManager::camera(), "The main camera").GetPositionZ();
}

bool IsRacing() { return StatesManager::currentState() == StatesManager::State::Game; }

}  // namespace

void BotsManager::StaticInit() {
  nextBotZ() = kNotChosen;
  destroyDistance() = kDestroyDistance;
  xRange() = kXRange;
  spawnEnabled() = true;
  for (int color = 1; color <= colorsCount; ++color) {
    for (int skin = 1; skin <= skinsCount; ++skin) {
      // Colours and skins count from 1 but the arrays from 0, so colour 4 with skin 7 lands in
      // [3][6].
      textures()[color - 1][skin - 1] = engine::Resources::Load<engine::Texture>(GetTexturePath(color, skin));
    }
  }

  Events::Reset += &OnReset;
  Events::PlayerSlowDown += &OnPlayerSlowDown;
  Events::PlayerSpeedUp += &OnPlayerSpeedUp;
  Events::PlayerFinished += &OnPlayerFinished;
  Events::LevelSwitchedToPVP += &OnLevelSwitchedToPVP;
  Events::Update += &OnUpdate;
}

int BotsManager::totalBotCount() {
  EnsureInit();
  return LevelsManager::isTutorial() ? 0 : fieldSize;
}

int BotsManager::startBotCount() {
  EnsureInit();
  return LevelsManager::isTutorial() ? 0 : kStartBots;
}

float BotsManager::levelLength() {
  EnsureInit();
  return LevelsManager::GetLevelLength();
}

void BotsManager::OnReset() {
  ClearBots();
  spawnEnabled() = true;
  SpawnStartingBots();
}

void BotsManager::OnUpdate() {
  if (!IsRacing() || !spawnEnabled()) return;
  ClearBotsBehind(destroyDistance());
  SpawnBotsAhead();
}

void BotsManager::OnPlayerSlowDown() {
  if (spawnEnabled()) StartBackSpawner();
}

void BotsManager::OnPlayerSpeedUp() {
  if (spawnEnabled()) backSpawner().Kill();
}

void BotsManager::OnPlayerFinished() {
  if (!spawnEnabled()) return;
  backSpawner().Kill();
  ClearBotsBehind(kDestroyDistanceAtFinish);
}

void BotsManager::OnLevelSwitchedToPVP() {
  // Turned off along with the clearing, or the next update would start filling the track again.
  spawnEnabled() = false;
  ClearBots();
}

void BotsManager::ClearBots() {
  PoolsManager::ClearPool<Bot>();
  backSpawner().Kill();
  spawnedBotCount() = 0;
  deletedBotCount() = 0;
  nextBotZ() = kNotChosen;
}

void BotsManager::ClearBotsBehind(float distance) {
  const float camera = CameraZ();
  for (Bot* bot : PoolsManager::GetPoolActiveElements<Bot>()) {
    // With the camera at 100 and a distance of 70, a bot at 29 is removed and one at 30 stays.
    if (bot->GetPositionZ() + distance >= camera) continue;
    bot->Dispose();
    // A crashed bot is not counted, so it never earns a return from behind.
    if (bot->GetState() != Bot::State::Crash) ++deletedBotCount();
    Events::BotDestroyedBehind.Call(bot);
  }
}

void BotsManager::SpawnStartingBots() {
  // After a win the player starts from where it stopped behind the old finish line.
  const float offset = LevelsManager::currentLevelSucceed() ? kStartOffsetAfterWin : 0;
  for (int i = 1; i <= startBotCount(); ++i) {
    // Bots stand at 5, 10 and 15, or at 25, 30 and 35 after a win.
    SpawnBotAt(kStartSpacing * static_cast<float>(i) + offset);
    ++spawnedBotCount();
  }
  Events::StartBotsSpawned.Call();
}

void BotsManager::SpawnBotsAhead() {
  // Also keeps the first stepOn below from dividing by zero.
  if (notSpawnedBotsCount() == 0) return;
  const float reach = SettingsManager::settings().botMaxGenerationDistance;
  const auto stepOn = [reach](float z, int steps) {
    // Shares out the road that ends two reaches before the finish. With a length of 500, a reach
    // of 50, z at 40 and 9 steps, the next bot goes to 40 + 360 / 9 = 80.
    return z + (levelLength() - z - 2 * reach) / static_cast<float>(steps);
  };

  const float camera = CameraZ();
  const float nearest = camera + spawnDistance;
  if (nextBotZ() == kNotChosen) nextBotZ() = stepOn(nearest, notSpawnedBotsCount());
  if (nextBotZ() < nearest || nextBotZ() > camera + reach) return;

  Bot& bot = SpawnBotAt(nextBotZ());
  ++spawnedBotCount();
  bot.SetState(Bot::State::Normal);
  Events::BotSpawnedAhead.Call(&bot);
  // The count has already dropped by one, so adding 1 keeps the divisor at 1 or more, even after
  // the last bot.
  nextBotZ() = stepOn(nextBotZ(), notSpawnedBotsCount() + 1);
}

void BotsManager::SpawnBotsBehind() {
  if (deletedBotCount() <= 0) return;
  Bot& bot = SpawnBotAt(CameraZ() - kBackSpawnDistance);
  // spawnedBotCount stays as it is, because this bot was counted when it first appeared.
  --deletedBotCount();
  bot.SetState(Bot::State::Normal);
  Events::BotSpawnedBehind.Call(&bot);
}

void BotsManager::StartBackSpawner() {
  // The player can slow down twice in a row, and a timer that is only forgotten could never be stopped.
  backSpawner().Kill();
  const float delay = Random::Range(kMinBackSpawnDelay, kMaxBackSpawnDelay);
  backSpawner() = engine::Tweens::Sequence().AppendInterval(delay).AppendCallback([] {
    // Outside the race the chain ends here without a new timer, and the next slow-down has to
    // start it again.
    if (!IsRacing()) return;
    SpawnBotsBehind();
    StartBackSpawner();
  });
}

Bot& BotsManager::SpawnBotAt(float z) {
  const float x = Random::Range(-xRange(), xRange());
  Bot& bot = PoolsManager::CreateElement<Bot>();
  // The position comes before Reset, since a rider's collider body is placed where the rider
  // stands at that moment.
  bot.SetPosition(x, 0, z);
  bot.Reset();
  AssignTexture(bot);
  return bot;
}

void BotsManager::AssignTexture(Bot& bot) { bot.SetRiderTexture(RandomizeTexture()); }

std::shared_ptr<engine::Texture> BotsManager::RandomizeTexture() {
  std::vector<int>& bag = skins();
  if (bag.empty()) {
    bag.resize(skinsCount);
    std::iota(bag.begin(), bag.end(), 1);
    Extensions::ShuffleList(bag);
    // Dropping a repeat at the seam between two bags leaves this bag with six skins instead of
    // seven.
    if (bag.front() == lastSkins()) bag.erase(bag.begin());
  }
  lastSkins() = bag.front();
  bag.erase(bag.begin());
  const int color = Random::Range(1, colorsCount + 1);
  return textures().at(color - 1).at(lastSkins() - 1);
}

std::string BotsManager::GetTexturePath(int color, int skin) {
  // Colour 2 with skin 5 gives "Textures/Bots/bot.color.2.5".
  return "Textures/Bots/bot.color." + std::to_string(color) + "." + std::to_string(skin);
}

}  // namespace Velora::Application::Managers
