#include "game/flow/settings_manager.h"

#include "engine/core/object.h"

namespace Velora::Application::Managers {
namespace {

constexpr const char* kCloakroomPath = "Settings2/Cloakroom/settings.cloakroom";
constexpr const char* kGenerationFolder = "Settings2/Generation";

}  // namespace

void SettingsManager::StaticInit() {
  cloakroomAsset() = Records::LoadAsset<Settings::CloakroomSettings>(kCloakroomPath);
  generation() = Records::LoadAllAssets<Settings::GenerationSettings>(kGenerationFolder);
}

Settings::CloakroomSettings& SettingsManager::cloakroom() {
  return engine::NotNull(cloakroomAsset().get(), kCloakroomPath);
}

}  // namespace Velora::Application::Managers
