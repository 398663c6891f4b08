#pragma once

#include "game/race/bot.h"

namespace Velora::Application::Entities {

class CoinEmitter;

// The duel boss: fastest when level with the player, slowest `maxAdvantage` away. It drops currency behind
// it.
class BotPVP : public Bot {
 public:
  static constexpr float defaultMinSpeed = 0.9f;
  static constexpr float defaultMaxSpeed = 1.4f;

  int GetPoolStartElementsCount() const override { return 0; }
  void OnCreate() override;
  float GetSpeed() const override;
  void StartMove() override;

  // How far ahead of the player it is.
  float advantageZ() const;
  void DecreaseMaxAdvantageBy(float value);

  float maxAdvantage = 0;
  float minSpeed = defaultMinSpeed;
  float maxSpeed = defaultMaxSpeed;
  CoinEmitter* coinEmitter = nullptr;

 protected:
  void OnFinish() override;
  void OnCollisionWithCharacter(Character& other) override;
  const std::type_info& GetBikeType() const override;
};

}  // namespace Velora::Application::Entities
