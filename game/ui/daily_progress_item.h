#pragma once

namespace Velora::Application::Entities {

// One day of the daily calendar.
class DailyProgressItem {
 public:
  enum class RewardType { Coin = 1, Gem = 2, Box = 3, Bike = 4 };
};

}  // namespace Velora::Application::Entities
