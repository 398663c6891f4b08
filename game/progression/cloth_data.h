#pragma once

#include <memory>

namespace engine {
class Texture;
}

namespace Velora::Application::Managers {

// The cloth of one cloakroom cell.
struct ClothData {
  enum class ClothType { None = 0, Shorts = 1, Pants = 2, TShirt = 3, Shirt = 4 };
  enum class ClothPiece { Top = 0, Bottom = 1 };

  ClothData() = default;
  // Loads the cell's saved texture, and reserves it unless it is 0.
  ClothData(int cell, ClothType type);

  // Also reserves the texture; does not save.
  void SetClothTexture(int index);
  void Save(int index) const;
  const std::shared_ptr<engine::Texture>& GetClothesTexture() const;
  // What the cloakroom settings call the textures of its piece.
  const char* CollectionName() const;
  void UpdateClothPiece();

  bool operator==(const ClothData&) const = default;

  int cellIndex = 0;
  ClothType clothType = ClothType::None;
  ClothPiece clothPiece = ClothPiece::Top;
  int textureIndex = 0;  // into the cloakroom settings' collection for the piece
};

}  // namespace Velora::Application::Managers
