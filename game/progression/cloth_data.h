#pragma once

namespace Velora::Application::Managers {

// The cloth of one cloakroom cell.
struct ClothData {
  enum class ClothType { None = 0, Shorts = 1, Pants = 2, TShirt = 3, Shirt = 4 };
  enum class ClothPiece { Top = 0, Bottom = 1 };

  int cellIndex = 0;
  ClothType clothType = ClothType::None;
  ClothPiece clothPiece = ClothPiece::Top;
  int textureIndex = 0;  // into the cloakroom settings' collection for the piece
};

}  // namespace Velora::Application::Managers
