/*
 * Owns the cloakroom's cloth cells, the selected cell and the two cells that dress the rider, one
 * top and one bottom. Load reads the grid, builds the cells and then reads the three indexes,
 * which refer to those cells. Later changes arrive through events: PutOn records the piece and
 * then tries to select the cell, which saves and announces it only if the cell is filled.
 */
#include "game/progression/cloth_manager.h"

#include "engine/core/log.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/saved_index.h"

namespace Velora::Application::Managers {
namespace {

constexpr const char* kSelectedKey = "currentClothesIndex";
constexpr const char* kTopKey = "currentClothesTopIndex";
constexpr const char* kBottomKey = "currentClothesBottomIndex";
// The fallback for the top piece, so the grid must keep a top cloth in this cell.
constexpr int kFirstTopCell = 32;

const ClothTypeSettings& TypeSettings(ClothData::ClothType type) {
  ClothManager::EnsureInit();
  for (const ClothTypeSettings& row : SettingsManager::settings().clothTypeSettings) {
    // The first row of the type wins.
    if (row.clothType == type) return row;
  }
  throw Exceptions::Exception(
      Records::NameSource(Records::SourceOf(SettingsManager::settings()),
                          "clothTypeSettings has no row for type " + std::to_string(static_cast<int>(type))));
}

}  // namespace

// The rider is dressed from these two cells, so each must hold a piece of its kind.
int ClothManager::LoadPieceIndex(const char* key, int fallback, ClothPiece piece) {
  const int index = LoadIndex(key, cellData(), fallback);
  // The fallback is returned without a check of its piece. A saved top index of 5 whose cell holds
  // pants is logged and becomes 32.
  if (index == fallback || cellData()[index].clothData.clothPiece == piece) return index;
  engine::Log::Error("The saved value " + std::to_string(index) + " of '" + key + "' is no " +
                     (piece == ClothPiece::Top ? "top" : "bottom") + " cloth; using " +
                     std::to_string(fallback));
  return fallback;
}

void ClothManager::StaticInit() {
  topClothes() = ClothType::TShirt;
  bottomClothes() = ClothType::Pants;
  Subscribe();
  Load();
}

void ClothManager::Subscribe() {
  Events::CloakroomClothBought += &PutOn;
  Events::CloakroomSelectionUpdate += &OnCloakroomSelectionUpdate;
  Events::EquipmentChangedRequest += &UpdateClothIndexes;
}

void ClothManager::Load() {
  // Must come first, because the ClothCell constructor reads its page and entry from here.
  clothesInfo() = ClothesInfo::Load();
  for (int index = 0; index < cellsCount(); ++index) {
    // Cells are added in order, so a cell's position equals its index. The reference is good only
    // for this pass, since the next emplace_back may move the cells.
    const ClothCell& cell = cellData().emplace_back(index);
    // The texture is fetched only to test the lookup while loading; the result is dropped.
    ClothesInfo::CheckCell(index, [&] { cell.clothData.GetClothesTexture(); });
  }
  // Read after the loop, because the indexes are checked against the finished list of cells.
  currentSelectedClothesIndex() = LoadIndex(kSelectedKey, cellData());
  topClothIndex() = LoadPieceIndex(kTopKey, kFirstTopCell, ClothPiece::Top);
  bottomClothIndex() = LoadPieceIndex(kBottomKey, 0, ClothPiece::Bottom);
}

void ClothManager::Save() {
  StorageManager::SetInt(kSelectedKey, currentSelectedClothesIndex());
  StorageManager::SetInt(kTopKey, topClothIndex());
  StorageManager::SetInt(kBottomKey, bottomClothIndex());
}

ClothCell& ClothManager::GetClothCellData(int index) {
  clothesInfo().GetPageOfCell(index);  // a cell past the list could not be built: it has no page
  return Extensions::ElementAt(cellData(), index);
}

ClothData::ClothPiece ClothManager::GetClothPiece(ClothType type) {
  EnsureInit();
  if (type == ClothType::Shorts || type == ClothType::Pants) return ClothPiece::Bottom;
  if (type == ClothType::TShirt || type == ClothType::Shirt) return ClothPiece::Top;
  // Reached for ClothType::None, so a cloth needs a real type before its piece can be worked out.
  throw Exceptions::Exception("unexpected cloth type");
}

const std::vector<std::shared_ptr<engine::Texture>>& ClothManager::GetClothCollectionByType(ClothType type) {
  const bool isTop = GetClothPiece(type) == ClothPiece::Top;
  const auto& cloakroom = SettingsManager::cloakroom();
  return isTop ? cloakroom.topClothCollection : cloakroom.bottomClothCollection;
}

const std::string& ClothManager::GetClothTypeName(ClothType type) { return TypeSettings(type).clothTypeName; }

Rgba ClothManager::GetClothTypeColor(ClothType type) { return TypeSettings(type).clothTypeColor; }

void ClothManager::AddWatchedVideoToCell(int index) {
  // An index past the last cell is ignored instead of being looked up.
  if (index < cellsCount()) GetClothCellData(index).AddWatchedVideo();
}

void ClothManager::AddNewClothToCell(int cellIndex) {
  ClothCell& cell = GetClothCellData(cellIndex);
  const ClothData& cloth = cell.clothData;
  // Draws from the collection of the cell's own piece; SetCloth then fills the cell and reserves
  // the drawn texture.
  cell.SetCloth(reservedClothes().DrawFree(cloth.clothPiece, GetClothCollectionByType(cloth.clothType),
                                           cloth.CollectionName()));
  cell.Save();
}

bool ClothManager::TrySetCurrentCloth(int cellIndex) {
  const ClothCell& cell = GetClothCellData(cellIndex);
  if (!cell.IsFilled()) return false;
  currentSelectedClothesIndex() = cellIndex;
  Save();
  // Called after the selection is stored and saved, so listeners see the new one.
  Events::PlayerClothesChanged.Call(cell.clothData);
  return true;
}

void ClothManager::PutOn(int cellIndex) {
  // Runs before the selection, whose Save also writes the piece indexes. It takes effect even if
  // the cell is not filled.
  UpdateClothIndexes(cellIndex);
  TrySetCurrentCloth(cellIndex);
}

void ClothManager::OnCloakroomSelectionUpdate(int cellIndex) {
  if (cellIndex < cellsCount()) PutOn(cellIndex);
}

void ClothManager::UpdateClothIndexes(int cellIndex) {
  // Only the matching piece changes: a top in cell 32 sets the top index to 32 and leaves the
  // bottom as it was. Nothing is saved here.
  const bool isTop = GetClothCellData(cellIndex).clothData.clothPiece == ClothPiece::Top;
  (isTop ? topClothIndex() : bottomClothIndex()) = cellIndex;
}

}  // namespace Velora::Application::Managers
