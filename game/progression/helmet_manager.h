#pragma once

#include <vector>

#include "framework/core/static_class.h"
#include "game/flow/settings_items.h"
#include "game/progression/reservations.h"
#include "game/progression/store_grid.h"
#include "game/progression/type_settings.h"

namespace Velora::Application::Managers {

// The helmet cells of the cloakroom, numbered on from the cloth cells, and the helmet worn.
class HelmetManager : public StaticClass<HelmetManager> {
  using HelmetCell = Entities::HelmetCell;
  using HelmetType = HelmetData::HelmetType;

 public:
  struct HelmetPageInfo : CloakroomPageInfo {
    static constexpr GridSource kSource{"Json/structure.store.helmets", "Fill helmet json properly!",
                                        "Helmet"};

    HelmetType helmetType = HelmetType::Default;
    VELORA_DERIVED_FIELDS(CloakroomPageInfo, helmetType)
  };
  using HelmetCellInfo = CloakroomCellInfo;
  using HelmetInfo = StoreGrid<HelmetPageInfo, HelmetCellInfo>;
  using HelmetTypeSettings = Managers::HelmetTypeSettings;
  using ReservedHelmet = Reservations<HelmetType>::Entry;

  static constexpr int cellsCountOnPage = kCellsOnPage;

  VELORA_STATIC_FIELD(helmetStartIndex, int)
  // The cell worn.
  VELORA_STATIC_FIELD(currentSelectedHelmetIndex, int)
  // The cell last selected in the cloakroom, which may be locked.
  VELORA_STATIC_FIELD(equipmentHelmetIndex, int)

  static const Settings::CloakroomSettings& settings();
  static int pagesCount() { return helmetInfo().pagesCount; }
  static int cellsCount() { return helmetInfo().cellsCount(); }
  static const HelmetInfo& GetHelmetInfo() { return helmetInfo(); }
  // Throws for an index that no helmet cell has.
  static HelmetCell& GetHelmetCellData(int index);
  static HelmetCell& GetCurrentHelmetCellData() { return GetHelmetCellData(currentSelectedHelmetIndex()); }
  static const HelmetData& GetCurrentHelmetData() { return GetCurrentHelmetCellData().helmetData; }
  static int GetUnlockCellPrice(int index) { return GetHelmetCellData(index).price; }
  static int GetEquipmentHelmetIndex() { return equipmentHelmetIndex(); }
  static void SetEquipmentHelmetIndex(int index) { equipmentHelmetIndex() = index; }

  static void AddWatchedVideoToCell(int index);
  // Fills the cell with a texture, or a special helmet, that no other cell has.
  static void AddNewHelmetToCell(int cellIndex);
  static void AddReservedHelmet(int index, HelmetType type) { reservedHelmets().Add(index, type); }
  // False for a cell that is not filled.
  static bool TrySetCurrentHelmet(int cellIndex);
  static void Save();

  static const std::vector<Settings::CloakroomSettings::HelmetPartData>& GetSpecialHelmets();
  static int GetRandomHelmetBodyIndex();
  static int GetRandomHelmetJawIndex();
  static int GetRandomHelmetVisorIndex();
  static int GetRandomDefaultHelmetTextureIndex();
  static int GetRandonSpecialHelmetIndex();

 private:
  friend StaticClass;
  static void StaticInit();
  static void Subscribe();
  static void Load();

  static void PutOn(int cellIndex);
  static void OnCloakroomSelectionUpdate(int cellIndex);

  static HelmetCell* FindCell(int index);

  VELORA_STATIC_FIELD(cellData, std::vector<HelmetCell>)
  VELORA_STATIC_FIELD(reservedHelmets, Reservations<HelmetType>)
  VELORA_STATIC_FIELD(helmetInfo, HelmetInfo)
};

}  // namespace Velora::Application::Managers
