/*
 * Gives access to the one cloakroom scene and to the current skin tone, which is changed through
 * an event and saved as an index.
 */
#pragma once

#include <memory>

#include "framework/core/static_class.h"

namespace engine {
class Texture;
}

namespace Velora::Application::Entities {
class CloakroomScene;
}

namespace Velora::Application::Managers {

// The cloakroom's 3D scene and the rider's skin tone.
class CloakroomManager : public StaticClass<CloakroomManager> {
 public:
  // Names the saved value; changing it would lose the player's stored choice.
  static constexpr const char* SkinToneKeyName = "SkinTone";
  static constexpr const char* PlayerModelKeyName = "PlayerModel";

  // Set in StaticInit, so it is null before initialization.
  VELORA_STATIC_FIELD(cloakroomScene, Entities::CloakroomScene*)
  VELORA_STATIC_FIELD(currentSkinToneTexture, std::shared_ptr<engine::Texture>)

  static const std::shared_ptr<engine::Texture>& GetSkinToneTexture() { return currentSkinToneTexture(); }
  // Does not save.
  static void SetSkinToneData(std::shared_ptr<engine::Texture> texture);
  static void Save();

 private:
  // Lets the base class reach the private StaticInit.
  friend StaticClass;
  static void StaticInit();
  static void OnCloakroomSkinToneChanged(std::shared_ptr<engine::Texture> texture);
};

}  // namespace Velora::Application::Managers
