#pragma once

#include <memory>
#include <vector>

#include "framework/entities/node.h"
#include "game/progression/bike_data.h"
#include "game/progression/cloth_data.h"
#include "game/progression/helmet_data.h"

namespace Velora::Application::Entities {

class CharacterPreview;
class PreviewHelmet;

// The mesh that stands for one type of cloth.
class ClothPreviewElement : public Velora::Entities::Node {
 public:
  // Only a cloth of its own type.
  void Show(const Managers::ClothData& data);
  void Hide() { Deactivate(); }

  Managers::ClothData::ClothType clothType = Managers::ClothData::ClothType::None;
  engine::MeshRenderer* meshRenderer = nullptr;
};

class ClothPreviewController : public Velora::Entities::Node {
 public:
  void ShowClothes(const Managers::ClothData& data);
  void HideClothes();

  std::vector<ClothPreviewElement*> clothPreviewElements;
};

// A small photo studio, inactive between pictures.
class ModelImgDrawer : public Velora::Entities::Node {
 public:
  using Target = std::shared_ptr<engine::RenderTexture>;

  void OnCreate() override;

  void RenderBikeToTexture(const Target& texture, const Managers::BikeData& bikeData);
  void RenderClothToTexture(const Target& texture, const Managers::ClothData& clothData);
  void RenderHelmetToTexture(const Target& texture, const Managers::HelmetData& helmetData);

  engine::Camera* camera = nullptr;
  CharacterPreview* characterPreview = nullptr;
  ClothPreviewController* clothPreviewController = nullptr;
  PreviewHelmet* helmet = nullptr;

 private:
  void UpdatePreviewScale();
  // Takes the picture and puts everything away.
  void Render(const Target& texture);
};

}  // namespace Velora::Application::Entities
