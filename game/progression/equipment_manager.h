#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// What the cloakroom page marks: the cell last selected and the cells on the rider.
class EquipmentManager : public StaticClass<EquipmentManager> {
 public:
  enum class EquipmentType { Cloth = 0, Helmet = 1 };

  struct EquipmentData {
    int topClothIndex = 0;
    int bottomClothIndex = 0;
    int helmetIndex = 0;

    bool IsIndexMatching(int index) const {
      return index == topClothIndex || index == bottomClothIndex || index == helmetIndex;
    }
  };

  VELORA_STATIC_FIELD(currentEquipmentType, EquipmentType)
  VELORA_STATIC_FIELD(index, int)

  static EquipmentData GetEquipmentData() { return equipmentData(); }
  static int GetEquipmentIndex() { return index(); }
  static EquipmentType GetEquipmentType() { return currentEquipmentType(); }
  // This manager may hear the event before the cloth and helmet managers do, so the page calls it again.
  // The helmet manager even hears it after the page (the screens are built before the managers' boot steps),
  // so the record takes a selected or bought helmet cell itself, as the helmet manager is about to.
  static void OnCloakroomSelectionUpdate(int cellIndex);
  static void Save();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnEquipmentChanged(int cellIndex);
  static void OnHelmetPutOn(int cellIndex);
  static void UpdateEquipmentData();

  VELORA_STATIC_FIELD(equipmentData, EquipmentData)
};

}  // namespace Velora::Application::Managers
