#pragma once

#include <vector>

#include "game/progression/bike_data.h"

namespace Velora::Application::Managers {

// Makes random bikes. A part, colour or name comes again only once its whole list has been used.
class BikeRandomizer {
 public:
  // Shuffles anew every queue that is empty. Throws when the items settings offer nothing for one.
  void Refill();
  BikeData GetRandomBikeData(BikeData::Rarity rarity);

 private:
  using Queue = std::vector<int>;

  Queue steeringWheelIndexes;
  Queue frameIndexes;
  Queue wheelIndexes;
  Queue frameColorIndexes;
  Queue nameIndexes;
};

}  // namespace Velora::Application::Managers
