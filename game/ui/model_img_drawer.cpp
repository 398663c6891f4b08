/*
 * Takes still pictures of bikes, clothes and helmets for the UI. Each public render method
 * activates its subject and the studio, applies the data, renders synchronously through the shared
 * camera and deactivates everything again, so one picture leaves nothing in view for the next.
 */
#include "game/ui/model_img_drawer.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/progression/character_preview.h"
#include "game/progression/helmet.h"
#include "game/race/bike.h"

namespace Velora::Application::Entities {

void ClothPreviewElement::Show(const Managers::ClothData& data) {
  // A mismatch leaves the element as it was, which is why ShowClothes hides all elements first.
  if (data.clothType != clothType) return;
  Activate();
  // Starting from an empty block drops any property set for the previous cloth.
  mpBlock = {};
  mpBlock.SetTexture(textureId, data.GetClothesTexture());
  meshRenderer->propertyBlock = mpBlock;
}

void ClothPreviewController::ShowClothes(const Managers::ClothData& data) {
  HideClothes();
  for (ClothPreviewElement* element : clothPreviewElements) element->Show(data);
}

void ClothPreviewController::HideClothes() {
  for (ClothPreviewElement* element : clothPreviewElements) element->Hide();
}

void ModelImgDrawer::OnCreate() {
  characterPreview->SetSkeletonVisibility(false);
  Deactivate();
}

void ModelImgDrawer::RenderBikeToTexture(const Target& texture, const Managers::BikeData& bikeData) {
  characterPreview->Activate();
  Activate();
  characterPreview->SetBikeSkin(bikeData);
  UpdatePreviewScale();
  Render(texture);
  Deactivate();
  characterPreview->Deactivate();
}

void ModelImgDrawer::RenderClothToTexture(const Target& texture, const Managers::ClothData& clothData) {
  clothPreviewController->ShowClothes(clothData);
  Activate();
  Render(texture);
  Deactivate();
  clothPreviewController->HideClothes();
}

void ModelImgDrawer::RenderHelmetToTexture(const Target& texture, const Managers::HelmetData& helmetData) {
  helmet->Activate();
  Activate();
  helmet->SetHelmetForPlayer(helmetData);
  Render(texture);
  Deactivate();
  helmet->Deactivate();
}

void ModelImgDrawer::UpdatePreviewScale() {
  // Reads the type from the bike's settings, so it must run after SetBikeSkin has applied the new
  // bike. Default bikes get 0.65, all others 0.4.
  const bool assembled = characterPreview->bike->bikeSettings.bikeType == Bike::BikeType::Default;
  characterPreview->SetScale(assembled ? defaultBikeScale : specialBikeScale);
}

// Synchronous, so the texture holds the picture when the caller goes on.
void ModelImgDrawer::Render(const Target& texture) {
  camera->targetTexture = texture;
  camera->Render();
  // Detaches the caller's texture, so a later render by this camera does not draw over the
  // finished picture.
  camera->targetTexture = nullptr;
}

}  // namespace Velora::Application::Entities
