#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/progression/bike_data.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {

// A rider on a bike that only poses: it never moves, collides or animates by itself.
class CharacterPreview : public Character {
 public:
  enum class PreviewSettingsType { Default = 0, PVP = 1, StoreCell = 2 };

  void SetBikeSkin(const Managers::BikeData& bikeData);
  void SetDrawLayer(std::string_view layer);
  void SetSkeletonVisibility(bool visible);

  void Reset() override;
  void OnDispose() override;
  void Subscribe() override {}
  void OnFrame() override {}
  void OnTriggerEnter(engine::Collider&) override {}
  void Push(float, float) override {}

  std::shared_ptr<engine::Material> bikeFrameGame;
  std::shared_ptr<engine::Material> bikeDefaultGame;
  std::shared_ptr<engine::Material> bikeFramePreview;
  std::shared_ptr<engine::Material> bikeDefaultPreview;
  std::string drawingLayer;
  PreviewSettingsType previewSettingsType = PreviewSettingsType::Default;
  Managers::BikeData previewBikeData;

 protected:
  const std::type_info& GetBikeType() const override;
  void UpdateBikeSkin() override;
  void OnCollisionWithTrampoline(engine::GameObject&) override {}
  void OnCollisionWithCharacter(Character&) override {}
  void OnStartAnimations() override {}
  void OnCrashAnimations() override {}
  void UpdateAnimations() override {}

 private:
  // The bike is pooled, and its next rider may be in a race.
  void RestoreRaceLook();
  void SetBikeLayer(int layer);
  void SwapMaterial(const std::shared_ptr<engine::Material>& from,
                    const std::shared_ptr<engine::Material>& to);
};

}  // namespace Velora::Application::Entities
