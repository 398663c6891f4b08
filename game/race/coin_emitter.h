#pragma once

#include <vector>

#include "framework/entities/node.h"
#include "game/progression/counter_manager.h"

namespace Velora::Application::Entities {

// While enabled, tosses coins or gems onto the track; takes them all back when disabled.
class CoinEmitter : public Velora::Entities::Tweener {
 public:
  using Node = Velora::Entities::Node;
  using RewardType = Managers::CounterManager::RewardType;

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A new draw each time.
  static float spawnDelay();
  // Answers the seconds it takes.
  float Spawn();

  RewardType mode = RewardType::Coins;
  TweenSequence spawner;
  std::vector<Node*> spawnedCoins;

 private:
  void DelayerSpawn(float time);
  void Toss(Node& item);
};

}  // namespace Velora::Application::Entities
