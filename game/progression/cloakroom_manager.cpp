/*
 * Creates the cloakroom scene and keeps the rider's skin tone. The tone is held as a texture but
 * saved as its position in the settings' `skinTones`, so reordering that list changes what
 * existing saves mean.
 */
#include "game/progression/cloakroom_manager.h"

#include <algorithm>

#include "framework/managers/prefabs_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/cloakroom_scene.h"
#include "game/progression/saved_index.h"

namespace Velora::Application::Managers {
namespace {

// An index into `skinTones`, so the list needs at least five entries for it to be valid.
constexpr int kDefaultSkinTone = 4;

}  // namespace

void CloakroomManager::StaticInit() {
  Events::CloakroomSkinToneChanged += &OnCloakroomSkinToneChanged;
  cloakroomScene() = &Velora::Managers::PrefabsManager::Instantiate<Entities::CloakroomScene>();
  const auto& cloakroom = SettingsManager::cloakroom();
  const auto& tones = cloakroom.skinTones;
  // Sets the tone directly instead of through the event handler, so loading does not write the
  // save again.
  SetSkinToneData(
      SettingAt(cloakroom, tones, LoadIndex(SkinToneKeyName, tones, kDefaultSkinTone), "skinTones"));
}

void CloakroomManager::SetSkinToneData(std::shared_ptr<engine::Texture> texture) {
  currentSkinToneTexture() = std::move(texture);
}

void CloakroomManager::OnCloakroomSkinToneChanged(std::shared_ptr<engine::Texture> texture) {
  SetSkinToneData(std::move(texture));
  Save();
}

// A texture that is no skin tone has no index to save: the last saved choice stays.
void CloakroomManager::Save() {
  const auto& current = currentSkinToneTexture();
  const auto& tones = SettingsManager::cloakroom().skinTones;
  // Finds the same texture object, not an equal picture; a match in third place saves 2.
  const auto tone = std::ranges::find(tones, current);
  if (tone != tones.end()) StorageManager::SetInt(SkinToneKeyName, static_cast<int>(tone - tones.begin()));
}

}  // namespace Velora::Application::Managers
