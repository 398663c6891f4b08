#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "framework/core/engine_types.h"

namespace engine {
class Mesh;
}

namespace Velora::Application::Managers {

struct BikeCellInfo;
struct BikePageInfo;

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

  static constexpr const char* kDefaultModel = "DefaultBike";

  BikeData() = default;
  BikeData(int handlebar, int frame, int wheel, int frameColor, Rarity bikeRarity, int name);
  // The bike saved for a cell.
  explicit BikeData(int cellIndex);
  // The preset bike of a grid cell.
  BikeData(const BikeCellInfo& cell, const BikePageInfo& page);

  void Save(int cellIndex) const;

  const std::shared_ptr<engine::Mesh>& GetHandlebarMesh() const;
  const std::shared_ptr<engine::Mesh>& GetFrameMesh() const;
  const std::shared_ptr<engine::Mesh>& GetWheelMesh() const;
  Rgba GetFrameColor() const;
  const std::string& GetName() const;
  // One of the mythic names.
  const std::string& GetNameByBikeIndex(int index) const;
  // The bike entity class, as the pools take it.
  const std::type_info& GetBikeType() const;
  Rarity GetRarity() const { return rarity; }
  void SetRarity(Rarity value) { rarity = value; }
  bool IsMythic() const { return rarity == Rarity::Mythic; }
  bool IsDuel() const { return rarity == Rarity::Duel; }
  // A fixed model, not one assembled from parts.
  bool IsSpecial() const;

  bool operator==(const BikeData&) const = default;

  int handlebarIndex = 0;
  int frameIndex = 0;
  int wheelIndex = 0;
  int frameColorIndex = 0;
  Rarity rarity = Rarity::Basic;
  int nameIndex = 0;
  std::string bikeType = kDefaultModel;  // the model; an empty or unknown name means the default one
};

}  // namespace Velora::Application::Managers
