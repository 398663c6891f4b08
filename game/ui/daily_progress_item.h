#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/flow/entity.h"

namespace engine {
class Sprite;
}

namespace Velora::Entities {
class Text;
}

namespace Velora::Application::Entities {

class ShadowText;

// One day of the daily calendar on the strip. Its place is set by the container that spawns it.
class DailyProgressItem : public Entity, public IPoolable {
 public:
  enum class RewardType { Coin = 1, Gem = 2, Box = 3, Bike = 4 };

  struct RewardDescriptions {
    Node* container = nullptr;
    ShadowText* rewardText = nullptr;
  };

  int GetPoolStartElementsCount() const override { return 7; }

  // `index` is the step, from 0.
  virtual void Initialize(int index);
  virtual void UpdateDayText(bool isToday);
  virtual float GetItemPositionXInContent() const { return GetPositionX(); }
  virtual bool IsBikeType() const { return rewardType == RewardType::Bike; }
  virtual void ActivateDescription(RewardType type, std::string_view reward);
  // Throws for a negative day.
  virtual std::string GetItemRewardPrizeText(int day) const;
  virtual void Reset();
  // Pops the check mark in.
  virtual void MarkReceived();
  void OnDispose() override { Reset(); }

  // In the order Coin, Gem, Box, Bike.
  std::array<RewardDescriptions, 4> descriptions;
  Node* checkMark = nullptr;
  Velora::Entities::Text* dayText = nullptr;
  Node* separator = nullptr;
  float defaultSeparatorHeight = 0;
  std::shared_ptr<engine::Sprite> defaultBackground;
  std::shared_ptr<engine::Sprite> bikeBackground;
  Node* background = nullptr;

  int day = 0;  // the step, from 1
  RewardType rewardType = RewardType::Coin;
};

}  // namespace Velora::Application::Entities
