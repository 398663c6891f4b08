#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/static_class.h"
#include "game/progression/reservations.h"
#include "game/progression/store_grid.h"
#include "game/progression/type_settings.h"

namespace Velora::Application::Managers {

// The cloth cells of the cloakroom, numbered from 0, and the top and bottom that the rider shows.
class ClothManager : public StaticClass<ClothManager> {
  using ClothType = ClothData::ClothType;
  using ClothPiece = ClothData::ClothPiece;

 public:
  struct ClothesPageInfo : CloakroomPageInfo {
    static constexpr GridSource kSource{"Json/structure.store.clothes", "Fill cloakroom json properly!",
                                        "Cloakroom"};

    ClothType clothType = ClothType::None;
    VELORA_DERIVED_FIELDS(CloakroomPageInfo, clothType)
  };
  using ClothCellInfo = CloakroomCellInfo;
  using ClothesInfo = StoreGrid<ClothesPageInfo, ClothCellInfo>;
  using ClothTypeSettings = Managers::ClothTypeSettings;
  using ReservedClothes = Reservations<ClothPiece>::Entry;

  static constexpr int cellsCountOnPage = kCellsOnPage;

  // The cell last put on.
  VELORA_STATIC_FIELD(currentSelectedClothesIndex, int)
  // The cells shown on the rider, which may be locked ones being tried on.
  VELORA_STATIC_FIELD(topClothIndex, int)
  VELORA_STATIC_FIELD(bottomClothIndex, int)
  // The types of the rider's body model.
  VELORA_STATIC_FIELD(topClothes, ClothType)
  VELORA_STATIC_FIELD(bottomClothes, ClothType)

  static int pagesCount() { return clothesInfo().pagesCount; }
  static int cellsCount() { return clothesInfo().cellsCount(); }
  static const ClothesInfo& GetClothesInfo() { return clothesInfo(); }
  static ClothCell& GetClothCellData(int index);
  static ClothCell& GetCurrentClothCellData() { return GetClothCellData(currentSelectedClothesIndex()); }
  static const ClothData& GetCurrentClothData() { return GetCurrentClothCellData().clothData; }
  static int GetUnlockCellPrice(int index) { return GetClothCellData(index).price; }

  static int GetTopClothIndex() { return topClothIndex(); }
  static int GetBottomClothIndex() { return bottomClothIndex(); }
  static ClothType GetTopClothesType() { return topClothes(); }
  static ClothType GetBottomClothesType() { return bottomClothes(); }
  static void SetTopClothesType(ClothType type) { topClothes() = type; }
  static void SetBottomClothesType(ClothType type) { bottomClothes() = type; }

  static ClothPiece GetClothPiece(ClothType type);
  static const std::vector<std::shared_ptr<engine::Texture>>& GetClothCollectionByType(ClothType type);
  static const std::string& GetClothTypeName(ClothType type);
  static Rgba GetClothTypeColor(ClothType type);

  static void AddWatchedVideoToCell(int index);
  // Fills the cell with a texture that no other cell of its piece has.
  static void AddNewClothToCell(int cellIndex);
  static void AddReservedCloth(int index, ClothPiece piece) { reservedClothes().Add(index, piece); }
  // False for a cell that is not filled.
  static bool TrySetCurrentCloth(int cellIndex);
  static void Save();

 private:
  friend StaticClass;
  static void StaticInit();
  static void Subscribe();
  static void Load();
  static int LoadPieceIndex(const char* key, int fallback, ClothPiece piece);

  static void PutOn(int cellIndex);
  static void OnCloakroomSelectionUpdate(int cellIndex);
  static void UpdateClothIndexes(int cellIndex);

  VELORA_STATIC_FIELD(cellData, std::vector<ClothCell>)
  VELORA_STATIC_FIELD(reservedClothes, Reservations<ClothPiece>)
  VELORA_STATIC_FIELD(clothesInfo, ClothesInfo)
};

}  // namespace Velora::Application::Managers
