/*
 * A static front for one drawer: callers supply the texture to fill and the data of the bike,
 * cloth or helmet to picture, and get nothing back.
 */
#pragma once

#include <memory>

#include "framework/core/static_class.h"
#include "game/progression/bike_data.h"
#include "game/progression/cloth_data.h"
#include "game/progression/helmet_data.h"

namespace engine {
// Declaring the name is enough here, because the header only handles the texture through a
// shared_ptr and the drawer through a pointer.
class RenderTexture;
}

namespace Velora::Application::Entities {
class ModelImgDrawer;
}

namespace Velora::Application::Managers {

// Takes the pictures shown in the store and cloakroom cells.
class ModelImagesManager : public StaticClass<ModelImagesManager> {
 public:
  using Target = std::shared_ptr<engine::RenderTexture>;

  VELORA_STATIC_FIELD(modelImgDrawer, Entities::ModelImgDrawer*)

  static void RenderBikeToTexture(const Target& texture, const BikeData& bikeData);
  static void RenderClothToTexture(const Target& texture, const ClothData& clothData);
  static void RenderHelmetToTexture(const Target& texture, const HelmetData& helmetData);

 private:
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora::Application::Managers
