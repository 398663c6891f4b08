/*
 * Tosses pickups from its own position for as long as it is enabled. DelayerSpawn waits, calls
 * Spawn and schedules itself again, while Toss animates each item and records it in spawnedCoins.
 * Disabling ends the loop and gives the recorded items back.
 */
#include "game/race/coin_emitter.h"

#include "engine/core/random.h"
#include "framework/managers/pools_manager.h"
#include "game/track/collectables.h"
#include "game/track/generation_manager.h"

namespace Velora::Application::Entities {

using engine::Random;
using Velora::Managers::PoolsManager;

namespace {

constexpr size_t kInitialCapacity = 20;
constexpr float kMinSpawnDelay = 1;
constexpr float kMaxSpawnDelay = 3;
constexpr int kMinCoins = 4;
constexpr int kMaxCoins = 6;
constexpr float kCoinInterval = 0.1f;

// The size and height of the pickups that lie on the track.
constexpr float kItemScale = 0.6f;
constexpr float kItemY = Managers::GenerationManager::pickupsFloatHeight;

constexpr float kRise = 1.5f;
constexpr float kRiseTime = 0.3f;
constexpr float kFallTimePerUnit = 0.3f;
constexpr float kSpin = 1000;
constexpr float kSpinTime = 0.4f;

}  // namespace

float CoinEmitter::spawnDelay() { return Random::Range(kMinSpawnDelay, kMaxSpawnDelay); }

void CoinEmitter::OnAwake() { spawnedCoins.reserve(kInitialCapacity); }

void CoinEmitter::OnEnable() { DelayerSpawn(spawnDelay()); }

void CoinEmitter::OnDisable() {
  Tweener::OnDisable();
  // The loop ends before the items go back, so it cannot toss another one into the list being
  // emptied.
  spawner.Kill();
  for (Node* item : spawnedCoins) item->Dispose();
  spawnedCoins.clear();
}

void CoinEmitter::DelayerSpawn(float time) {
  spawner = Sequence({Delay(time, [this] {
    const float busy = Spawn();
    // The next wait starts after the burst: 5 coins take 0.5, so the next spawn follows 1.5 to 3.5
    // later.
    DelayerSpawn(busy + spawnDelay());
  })});
}

float CoinEmitter::Spawn() {
  // One gem at once, which takes no time, so the mode check below answers 0.
  if (mode == RewardType::Gems) Toss(PoolsManager::CreateElement<Gem>());
  if (mode != RewardType::Coins) return 0;

  const int count = Random::Range(kMinCoins, kMaxCoins + 1);
  for (int i = 0; i < count; ++i) {
    // Queues a toss and a pause for each coin; the Sequence call after the loop runs them as one
    // chain.
    Finish([this] { Toss(PoolsManager::CreateElement<Coin>()); });
    Delay(kCoinInterval);
  }
  Sequence();
  return static_cast<float>(count) * kCoinInterval;
}

void CoinEmitter::Toss(Node& item) {
  spawnedCoins.push_back(&item);
  const Vector3 from = transform().position();
  item.SetPosition(from);
  item.SetScale(0);
  item.Sequence({item.Scale(kRiseTime, kItemScale).SetEase(Ease::OutSine)});
  // The fall time grows with the height: from y 0.5 the top is at 2, so 2 * 0.3 = 0.6. Growth,
  // flight and spin are separate sequences and run side by side. The x and z are those of the
  // toss, so the item drops straight down even if the emitter moves on.
  item.Sequence(
      {item.Move(kRiseTime, from.x, from.y + kRise, from.z).SetEase(Ease::OutSine),
       item.Move((from.y + kRise) * kFallTimePerUnit, from.x, kItemY, from.z).SetEase(Ease::InSine)});
  item.Sequence({item.RotateBy(kSpinTime, 0, kSpin, 0).SetEase(Ease::OutSine)});
}

}  // namespace Velora::Application::Entities
