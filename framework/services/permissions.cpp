/*
 * Passes each privacy request to its slot through CallPublisher, and returns the slot's answer for
 * the two queries.
 */
#include "framework/services/permissions.h"

#include "framework/services/validated_call.h"

namespace Velora {

void Permissions::ShowPrivacySettings() { CallPublisher(showPrivacySettings); }
void Permissions::HidePrivacySettings() { CallPublisher(hidePrivacySettings); }
bool Permissions::IsPrivacySettingsAvailable() { return CallPublisher(isPrivacySettingsAvailable); }
bool Permissions::IsPrivacySettingsAccepted() { return CallPublisher(isPrivacySettingsAccepted); }

}  // namespace Velora
