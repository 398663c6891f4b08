/*
 * Turns a bike's stored indexes into meshes, a colour, a name and an entity class by looking them
 * up in the items settings. A bike comes from explicit indexes, from the saved values of a cell or
 * from a preset cell and its page. Save and the loading constructor use the same keys, so a field
 * added to one has to be added to the other.
 */
#include "game/progression/bike_data.h"

#include "game/flow/settings_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/saved_index.h"
#include "game/race/bike.h"

namespace Velora::Application::Managers {
namespace {

// These names are part of the players' saved data. Changing one makes the values stored under the
// old name unreachable.
constexpr const char* kHandlebarKey = "SteeringWheelIndex";
constexpr const char* kFrameKey = "FrameIndex";
constexpr const char* kWheelKey = "WheelIndex";
constexpr const char* kFrameColorKey = "FrameColorIndex";
constexpr const char* kRarityKey = "BikeRarity";
constexpr const char* kNameKey = "NameIndex";
constexpr const char* kModelKey = "BikeType";

// Holds references into the settings, so it must not outlive them; here it is used and dropped
// within a single call.
struct Names {
  const Settings::ItemsSettings& owner;
  const std::vector<std::string>& list;
  const char* setting;
};

// The rarity decides which list a name index counts in: index 2 is a different name for a Mythic,
// a Duel and an ordinary bike.
Names NamesOf(BikeData::Rarity rarity) {
  const auto& items = SettingsManager::items();
  if (rarity == BikeData::Rarity::Mythic) return {items, items.mythicBikeNames, "mythicBikeNames"};
  if (rarity == BikeData::Rarity::Duel) return {items, items.duelBikeNames, "duelBikeNames"};
  return {items, items.bikeNames, "bikeNames"};
}

template <class List>
const auto& ItemAt(const List& list, int index, const char* listName) {
  return SettingAt(SettingsManager::items(), list, index, listName);
}

const std::string& NameAt(BikeData::Rarity rarity, int index) {
  const Names names = NamesOf(rarity);
  return SettingAt(names.owner, names.list, index, names.setting);
}

}  // namespace

BikeData::BikeData(int handlebar, int frame, int wheel, int frameColor, Rarity bikeRarity, int name)
    : handlebarIndex(handlebar),
      frameIndex(frame),
      wheelIndex(wheel),
      frameColorIndex(frameColor),
      rarity(bikeRarity),
      nameIndex(name) {}

BikeData::BikeData(int cellIndex) {
  const auto& items = SettingsManager::items();
  handlebarIndex = LoadIndex(CellKey(kHandlebarKey, cellIndex), items.handlebars);
  frameIndex = LoadIndex(CellKey(kFrameKey, cellIndex), items.frames);
  wheelIndex = LoadIndex(CellKey(kWheelKey, cellIndex), items.wheels);
  frameColorIndex = LoadIndex(CellKey(kFrameColorKey, cellIndex), items.frameColors);
  rarity = LoadEnum(CellKey(kRarityKey, cellIndex), Rarity::Basic, Rarity::None, Rarity::Duel);
  // Needs the rarity loaded just above, since that picks the list this index belongs to.
  nameIndex = LoadIndex(CellKey(kNameKey, cellIndex), NamesOf(rarity).list);
  bikeType = StorageManager::GetString(CellKey(kModelKey, cellIndex));
}

BikeData::BikeData(const BikeCellInfo& cell, const BikePageInfo& page)
    : BikeData(cell.handlebarIndex, cell.frameIndex, cell.wheelIndex, cell.frameColorIndex, page.rarity,
               cell.nameIndex) {
  // A preset without a model keeps kDefaultModel from the member initializer.
  if (!cell.bikeType.empty()) bikeType = cell.bikeType;
}

void BikeData::Save(int cellIndex) const {
  StorageManager::SetInt(CellKey(kHandlebarKey, cellIndex), handlebarIndex);
  StorageManager::SetInt(CellKey(kFrameKey, cellIndex), frameIndex);
  StorageManager::SetInt(CellKey(kWheelKey, cellIndex), wheelIndex);
  StorageManager::SetInt(CellKey(kFrameColorKey, cellIndex), frameColorIndex);
  StorageManager::SetInt(CellKey(kRarityKey, cellIndex), static_cast<int>(rarity));
  StorageManager::SetInt(CellKey(kNameKey, cellIndex), nameIndex);
  StorageManager::SetString(CellKey(kModelKey, cellIndex), bikeType);
}

const std::shared_ptr<engine::Mesh>& BikeData::GetHandlebarMesh() const {
  return ItemAt(SettingsManager::items().handlebars, handlebarIndex, "handlebars").mesh;
}

const std::shared_ptr<engine::Mesh>& BikeData::GetFrameMesh() const {
  return ItemAt(SettingsManager::items().frames, frameIndex, "frames").mesh;
}

const std::shared_ptr<engine::Mesh>& BikeData::GetWheelMesh() const {
  return ItemAt(SettingsManager::items().wheels, wheelIndex, "wheels").mesh;
}

Rgba BikeData::GetFrameColor() const {
  return ItemAt(SettingsManager::items().frameColors, frameColorIndex, "frameColors");
}

const std::string& BikeData::GetName() const { return NameAt(rarity, nameIndex); }

// Uses neither this bike's rarity nor its own name index.
const std::string& BikeData::GetNameByBikeIndex(int index) const { return NameAt(Rarity::Mythic, index); }

const std::type_info& BikeData::GetBikeType() const { return Entities::BikeClassByName(bikeType); }

// Since an unknown model name resolves to the default class, a misspelt one answers false here.
// CheckPreset in the bikes manager relies on that to find it.
bool BikeData::IsSpecial() const { return GetBikeType() != typeid(Entities::DefaultBike); }

}  // namespace Velora::Application::Managers
