/*
 * Collects the application's identity from three sources: the settings for the store identifier,
 * the device for package name and version, and slots for build and store link. The last two can
 * come back empty.
 */
#include "framework/services/internal.h"

#include "engine/platform/device.h"
#include "framework/managers/settings_manager.h"
#include "framework/services/validated_call.h"

namespace Velora {

std::string Internal::GetApplicationID() { return Managers::SettingsManager::settings().meta.index; }
std::string Internal::GetPackageName() { return std::string(engine::Device::packageName()); }
std::string Internal::GetVersion() { return std::string(engine::Device::version()); }
std::optional<std::string> Internal::GetBuild() { return CallNative(getBuild); }
std::optional<std::string> Internal::GetStoreLink() { return CallNative(getStoreLink); }

}  // namespace Velora
