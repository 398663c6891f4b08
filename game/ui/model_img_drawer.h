#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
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
  // Only a cloth of its own type, which it shows with that cloth's texture.
  void Show(const Managers::ClothData& data);
  void Hide() { Deactivate(); }

  engine::PropertyId textureId{"_MainTex"};
  Managers::ClothData::ClothType clothType = Managers::ClothData::ClothType::None;
  engine::MeshRenderer* meshRenderer = nullptr;
  engine::PropertyBlock mpBlock;
};

class ClothPreviewController : public Velora::Entities::Node {
 public:
  void ShowClothes(const Managers::ClothData& data);
  void HideClothes();

  std::vector<ClothPreviewElement*> clothPreviewElements;
};

// A small photo studio, inactive between pictures. Each picture is taken at once: it poses the subject,
// renders one frame into the caller's texture and puts everything away again.
class ModelImgDrawer : public Velora::Entities::Node {
 public:
  using Target = std::shared_ptr<engine::RenderTexture>;

  static constexpr float defaultBikeScale = 0.65f;
  static constexpr float specialBikeScale = 0.4f;

  // Bike pictures show the bike alone; the clone then stays out of the way until it is asked for one.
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
  void Render(const Target& texture);
};

}  // namespace Velora::Application::Entities
