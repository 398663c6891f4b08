#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/static_class.h"
#include "game/progression/bike_randomizer.h"
#include "game/progression/store_grid.h"

namespace Velora::Application::Managers {

struct BikePageInfo : GridPageInfo {
  static constexpr GridSource kSource{"Json/structure.store.bikes", "Fill store json properly!", "Store"};

  BikeData::Rarity rarity = BikeData::Rarity::Basic;
  VELORA_DERIVED_FIELDS(GridPageInfo, rarity)
};

struct BikeCellInfo : GridCellInfo {
  bool isDefaultBikeSet = false;  // whether the fields below give the cell's bike
  std::string bikeType = BikeData::kDefaultModel;
  int handlebarIndex = 0;
  int frameIndex = 0;
  int wheelIndex = 0;
  int frameColorIndex = 0;
  int nameIndex = 0;
  VELORA_DERIVED_FIELDS(GridCellInfo, isDefaultBikeSet, bikeType, handlebarIndex, frameIndex, wheelIndex,
                        frameColorIndex, nameIndex)
};

// The garage: the store's cells, the bike ridden and the bike on trial. Cells last for the whole process.
class BikesManager : public StaticClass<BikesManager> {
  using BikeCell = Entities::BikeCell;

 public:
  using BikeData = Managers::BikeData;
  using BikeRandomizer = Managers::BikeRandomizer;
  using PageInfo = BikePageInfo;
  using CellInfo = BikeCellInfo;
  using StoreInfo = StoreGrid<PageInfo, CellInfo>;

  static constexpr int cellsCountOnPage = kCellsOnPage;

  VELORA_STATIC_FIELD(currentSelectedBike, int)

  static int pagesCount() { return storeInfo().pagesCount; }
  static int cellsCount() { return storeInfo().cellsCount(); }
  static const StoreInfo& GetStoreInfo() { return storeInfo(); }
  static std::vector<BikeCell>& GetBikeCells() { return bikeCellsData(); }
  static BikeCell& GetBikeCellData(int index);
  static int GetBikesCount();

  static BikeCell& GetCurrentPlayerBikeCell();
  // The rented bike if there is one, else the selected cell's.
  static const BikeData& GetCurrentPlayerBikeData();
  // False for a cell that is not filled.
  static bool TrySetCurrentBike(int cellIndex);
  static void SetCurrentSelectedBike(int cellIndex) { currentSelectedBike() = cellIndex; }
  static void Save();

  static BikeData GetRandomBikeData();
  static void AddNewBikeToCell(int cellIndex);
  // Does not save.
  static void ReRandomBikeDataOnCell(int cellIndex);
  static void RemoveBikeFromCell(int cellIndex);

  static bool IsCurrentBikeRented() { return rentedBikeData().has_value(); }
  static void SetRentedBike(const BikeData& data);
  static void DismissRentedBike();
  static void ApproveRentedBike();
  static int GetLockedRentCellsCount();

  static void AddWatchedVideoToCell(int index);
  // The locked video cell with the fewest watched videos, or -1.
  static int GetVideoCellToUnlock();

  // Null when none is left.
  static BikeCell* GetNearestLockedDuelCell();
  static void OpenNearestDuelCell();

  static BikeCell& GetDailyRewardBikeByDay(int day);
  // Unlocks and selects a cell that holds a bike.
  static void OpenCellIfFilled(int cellIndex);

  static int GetCellIndexInPage(int cellIndex);
  static BikeData::Rarity GetCellRarity(int cellIndex);
  static BikeData::Rarity GetPageRarity(int pageIndex);
  static Rgba GetRarityColor(BikeData::Rarity rarity);
  static std::string GetRarityString(BikeData::Rarity rarity);
  static int GetRarityPrice(BikeData::Rarity rarity);
  static int GetUnlockCellPrice(int cellIndex);

 private:
  friend StaticClass;
  static void StaticInit();
  static void Subscribe();
  static void Load();

  static void OnStoreBikeChosen(int cellIndex);
  static void OnStoreSetVideoBikeRequest(BikeData data);
  static void OnMenuState();

  static void GiveBike(BikeCell& cell, const BikeData& data);

  VELORA_STATIC_FIELD(bikeCellsData, std::vector<BikeCell>)
  VELORA_STATIC_FIELD(rentedBikeData, std::optional<BikeData>)
  VELORA_STATIC_FIELD(bikeRandomizer, BikeRandomizer)
  VELORA_STATIC_FIELD(storeInfo, StoreInfo)
};

}  // namespace Velora::Application::Managers
