#pragma once

#include "engine/render/material.h"
#include "framework/core/event.h"
#include "game/flow/entity.h"
#include "game/progression/helmet_data.h"

namespace Velora::Application::Entities {

// Follows the cloakroom's choice when it is below a PlayerSkeleton.
class Helmet : public Entity {
 public:
  struct MeshProperties {
    engine::MeshRenderer* renderer = nullptr;  // holds the mesh too
  };

  static constexpr const char* texturePropertyName = "_MainTex";

  void OnAwake() override;
  void OnEnable() override;
  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnPlayerHelmetChanged(const Managers::HelmetData& data);
  virtual void SetHelmetForPlayer(const Managers::HelmetData& data);
  virtual void SetHelmetForPlayer();
  // Gives `materialPropertyBlock` to the three parts.
  void ApplyBlock();

  engine::GameObject* helmet = nullptr;
  engine::GameObject* visor = nullptr;
  engine::GameObject* jaw = nullptr;
  MeshProperties helmetProperties;
  MeshProperties visorProperties;
  MeshProperties jawProperties;
  engine::PropertyBlock materialPropertyBlock;

 private:
  bool IsWornByPlayer() const;

  Connection helmetSubscription;
};

// A helmet on its own, centred for a picture.
class PreviewHelmet : public Helmet {
 public:
  using Helmet::SetHelmetForPlayer;
  void SetHelmetForPlayer(const Managers::HelmetData& data) override;
};

}  // namespace Velora::Application::Entities
