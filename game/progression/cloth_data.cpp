/*
 * Ties a cell's cloth type to its piece and its saved index to a texture. The piece chooses the
 * settings collection, and setting a texture also reserves it with ClothManager.
 */
#include "game/progression/cloth_data.h"

#include "game/flow/settings_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/saved_index.h"

namespace Velora::Application::Managers {
namespace {

constexpr const char* kTextureKey = "textureIndex";

}  // namespace

ClothData::ClothData(int cell, ClothType type) : cellIndex(cell), clothType(type) {
  // Must come before SetClothTexture, which reserves the texture under this piece.
  UpdateClothPiece();
  const int saved = LoadIndex(CellKey(kTextureKey, cell), ClothManager::GetClothCollectionByType(type));
  if (saved != 0) SetClothTexture(saved);
}

void ClothData::SetClothTexture(int index) {
  textureIndex = index;
  ClothManager::AddReservedCloth(index, clothPiece);
}

// The key comes from the argument, not from `cellIndex`.
void ClothData::Save(int index) const { StorageManager::SetInt(CellKey(kTextureKey, index), textureIndex); }

const std::shared_ptr<engine::Texture>& ClothData::GetClothesTexture() const {
  // Looked up on each call, so only the index is stored.
  return SettingAt(SettingsManager::cloakroom(), ClothManager::GetClothCollectionByType(clothType),
                   textureIndex, CollectionName());
}

const char* ClothData::CollectionName() const {
  return clothPiece == ClothPiece::Top ? "topClothCollection" : "bottomClothCollection";
}

void ClothData::UpdateClothPiece() { clothPiece = ClothManager::GetClothPiece(clothType); }

}  // namespace Velora::Application::Managers
