/*
 * Dresses a bike for display and gives it back its race look afterwards. SetBikeSkin stores the
 * data and calls Reset, which rebuilds the skins through the base class and then applies the draw
 * layer, the preview materials and the placement. The overrides GetBikeType and UpdateBikeSkin
 * supply the stored data.
 */
#include "game/progression/character_preview.h"

#include "engine/render/renderer.h"
#include "game/flow/layers.h"
#include "game/progression/skeleton.h"
#include "game/race/bike.h"

namespace Velora::Application::Entities {

using engine::Inactive;
using engine::MeshRenderer;

void CharacterPreview::SetBikeSkin(const Managers::BikeData& bikeData) {
  previewBikeData = bikeData;
  Reset();
}

void CharacterPreview::SetDrawLayer(std::string_view layer) {
  drawingLayer = layer;
  // Before there is a bike only the name is kept; Reset applies it later.
  if (bike) SetBikeLayer(engine::Layers::Index(drawingLayer));
}

void CharacterPreview::SetSkeletonVisibility(bool visible) { skeleton->gameObject().SetActive(visible); }

void CharacterPreview::Reset() {
  // Must come before ResetSkins, while `bike` still points to the bike that was changed.
  RestoreRaceLook();
  ResetSkins();
  SetBikeLayer(engine::Layers::Index(drawingLayer));
  SwapMaterial(bikeFrameGame, bikeFramePreview);
  SwapMaterial(bikeDefaultGame, bikeDefaultPreview);
  bike->BindPedalsBarToBone(*skeleton->rightFoot);

  const Bike::BikeSettings& settings = bike->bikeSettings;
  const auto& placement = previewSettingsType == PreviewSettingsType::PVP ? settings.pvpPreviewData
                          : previewSettingsType == PreviewSettingsType::StoreCell
                              ? settings.storeCellPreviewData
                              : settings.defaultPreviewData;
  // Position and scale are set, not added to, so repeated resets do not drift.
  frame->SetPosition(placement.previewOffset);
  frame->SetScale(placement.previewScale);
}

void CharacterPreview::OnDispose() {
  // Done first, because the base class may let go of the bike.
  RestoreRaceLook();
  Character::OnDispose();
}

const std::type_info& CharacterPreview::GetBikeType() const { return previewBikeData.GetBikeType(); }

void CharacterPreview::UpdateBikeSkin() {
  if (bike->bikeSettings.bikeType == Bike::BikeType::Default) bike->SetSkin(previewBikeData);
}

void CharacterPreview::RestoreRaceLook() {
  if (!bike) return;
  SetBikeLayer(Layer::kBike);
  SwapMaterial(bikeFramePreview, bikeFrameGame);
  SwapMaterial(bikeDefaultPreview, bikeDefaultGame);
}

void CharacterPreview::SetBikeLayer(int layer) {
  // Includes inactive parts, so one shown later is already on the right layer.
  bike->gameObject().ForEachInChildren<MeshRenderer>(
      Inactive::Include, [layer](MeshRenderer& renderer) { renderer.gameObject().SetLayer(layer); });
}

void CharacterPreview::SwapMaterial(const std::shared_ptr<engine::Material>& from,
                                    const std::shared_ptr<engine::Material>& to) {
  gameObject().ForEachInChildren<MeshRenderer>(Inactive::Include, [&](MeshRenderer& renderer) {
    // Replaces one way and compares pointers, so renderers with other materials are left alone.
    if (renderer.sharedMaterial() == from) renderer.SetSharedMaterial(to);
  });
}

}  // namespace Velora::Application::Entities
