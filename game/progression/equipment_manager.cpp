/*
 * Mirrors the worn cells from ClothManager and HelmetManager and remembers the last selected cell.
 * Clothes and helmets share one numbering, with cells from ClothManager::cellsCount() on treated
 * as helmets. Only the selection is stored; the worn cells are copied anew at start and on each
 * event.
 */
#include "game/progression/equipment_manager.h"

#include "game/flow/events.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/saved_index.h"

namespace Velora::Application::Managers {
namespace {

constexpr const char* kTypeKey = "EquipmentType";
constexpr const char* kIndexKey = "EquipmentIndex";

}  // namespace

void EquipmentManager::StaticInit() {
  Events::CloakroomSelectionUpdate += &OnCloakroomSelectionUpdate;
  Events::CloakroomClothBought += &OnEquipmentChanged;
  Events::CloakroomHelmetBought += &OnHelmetPutOn;
  Events::EquipmentChangedRequest += &OnEquipmentChanged;
  UpdateEquipmentData();
  // Helmet cells end the numbering: with a start of 18 and 9 helmets, the last valid index is 26.
  const int lastCell = HelmetManager::helmetStartIndex() + HelmetManager::cellsCount() - 1;
  currentEquipmentType() =
      LoadEnum(kTypeKey, EquipmentType::Cloth, EquipmentType::Cloth, EquipmentType::Helmet);
  index() = StorageManager::GetIntInRange(kIndexKey, 0, 0, lastCell);
}

void EquipmentManager::Save() {
  StorageManager::SetInt(kTypeKey, static_cast<int>(currentEquipmentType()));
  StorageManager::SetInt(kIndexKey, index());
}

void EquipmentManager::OnCloakroomSelectionUpdate(int cellIndex) {
  index() = cellIndex;
  currentEquipmentType() =
      cellIndex >= ClothManager::cellsCount() ? EquipmentType::Helmet : EquipmentType::Cloth;
  UpdateEquipmentData();
  // Must follow UpdateEquipmentData, which replaces the whole record and would bring back the
  // helmet that HelmetManager still reports.
  if (cellIndex >= HelmetManager::helmetStartIndex()) equipmentData().helmetIndex = cellIndex;
  Save();
}

void EquipmentManager::OnEquipmentChanged(int) { UpdateEquipmentData(); }

void EquipmentManager::OnHelmetPutOn(int cellIndex) {
  UpdateEquipmentData();
  equipmentData().helmetIndex = cellIndex;
}

void EquipmentManager::UpdateEquipmentData() {
  equipmentData() = {ClothManager::topClothIndex(), ClothManager::bottomClothIndex(),
                     HelmetManager::equipmentHelmetIndex()};
}

}  // namespace Velora::Application::Managers
