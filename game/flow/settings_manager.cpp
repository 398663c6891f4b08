/*
 * Loads the cloakroom asset and the location assets by path when the class is initialized.
 */
#include "game/flow/settings_manager.h"

#include "engine/core/object.h"

namespace Velora::Application::Managers {
namespace {

constexpr const char* kCloakroomPath = "Settings2/Cloakroom/settings.cloakroom";

}  // namespace

void SettingsManager::StaticInit() {
  cloakroomAsset() = Records::LoadAsset<Settings::CloakroomSettings>(kCloakroomPath);
  generation() = Records::LoadAllAssets<Settings::GenerationSettings>(generationFolder);
}

Settings::CloakroomSettings& SettingsManager::cloakroom() {
  // The null check happens on each access and not at load time, with the path passed along to
  // identify the asset.
  return engine::NotNull(cloakroomAsset().get(), kCloakroomPath);
}

}  // namespace Velora::Application::Managers
