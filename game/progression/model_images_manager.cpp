/*
 * Passes each picture request on to one shared drawer, which is instantiated from its prefab when
 * the manager initialises.
 */
#include "game/progression/model_images_manager.h"

#include "framework/managers/prefabs_manager.h"
#include "game/ui/model_img_drawer.h"

namespace Velora::Application::Managers {

void ModelImagesManager::StaticInit() {
  // Only the address is kept and nothing here deletes the drawer, so it must outlive every later
  // render call.
  modelImgDrawer() = &Velora::Managers::PrefabsManager::Instantiate<Entities::ModelImgDrawer>();
}

void ModelImagesManager::RenderBikeToTexture(const Target& texture, const BikeData& bikeData) {
  modelImgDrawer()->RenderBikeToTexture(texture, bikeData);
}

void ModelImagesManager::RenderClothToTexture(const Target& texture, const ClothData& clothData) {
  modelImgDrawer()->RenderClothToTexture(texture, clothData);
}

void ModelImagesManager::RenderHelmetToTexture(const Target& texture, const HelmetData& helmetData) {
  modelImgDrawer()->RenderHelmetToTexture(texture, helmetData);
}

}  // namespace Velora::Application::Managers
