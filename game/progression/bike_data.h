#pragma once

#include <string>

namespace Velora::Application::Managers {

// One bike. The indexes point into the items settings.
struct BikeData {
  enum class Rarity {
    None = -1,
    Basic = 0,
    Rare = 1,
    Unique = 2,
    Epic = 3,
    Legendary = 4,
    Video = 5,
    Rent = 6,
    Mythic = 7,
    Extreme = 8,
    Duel = 9
  };

  int handlebarIndex = 0;
  int frameIndex = 0;
  int wheelIndex = 0;
  int frameColorIndex = 0;
  Rarity rarity = Rarity::Basic;
  int nameIndex = 0;
  std::string bikeType = "DefaultBike";  // the model; an empty or unknown name means the default one
};

}  // namespace Velora::Application::Managers
