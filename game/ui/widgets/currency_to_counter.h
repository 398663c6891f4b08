#pragma once

#include <functional>

#include "game/flow/entity.h"

namespace engine {
class ParticleSystem;
}

namespace Velora::Application::Entities {

// A coin or gem that flies into its counter, bursts there, and goes back to its pool a second later.
class CurrencyToCounter : public Element, public IPoolable {
 public:
  using Action = std::function<void()>;

  static constexpr float disposeDelay = 1;

  int GetPoolStartElementsCount() const override { return 3; }

  virtual void CurrencyToCounterStart() = 0;
  virtual void CurrencyToCounterFinish() = 0;
  // Its position in its screen: the local positions of `node` and of its ancestors below the first
  // Presentation, summed.
  virtual Vector3 GetStartPosition(Node& node);

  // `action` runs on arrival, or when the flight is cut short: once either way.
  void StartMove(Node& startNode, Node& finishNode, Action action);
  void StartMove(Vector3 start, Node& finishNode, Action action);

  // Cut short, its arrival runs at once, and it goes back to its pool, but only after the deactivation that
  // cut it short is over.
  void OnDisable() override;

  engine::ParticleSystem* bangParticle = nullptr;

 private:
  void Arrive();

  Action arrived;
};

class CoinToCounter : public CurrencyToCounter {
 public:
  void CurrencyToCounterStart() override;
  void CurrencyToCounterFinish() override;
};

class GemsToCounter : public CurrencyToCounter {
 public:
  void CurrencyToCounterStart() override;
  void CurrencyToCounterFinish() override;
};

}  // namespace Velora::Application::Entities
