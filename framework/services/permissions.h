/*
 * Declares the privacy settings calls beside the slots that carry them out.
 */
#pragma once

#include "framework/services/slot.h"

namespace Velora {

// Privacy consent.
class Permissions {
 public:
  // Filled in by an integration; the methods below are the entry points for game code.
  static inline Slot<void()> showPrivacySettings, hidePrivacySettings;
  static inline Slot<bool()> isPrivacySettingsAvailable, isPrivacySettingsAccepted;

  static void ShowPrivacySettings();
  static void HidePrivacySettings();
  static bool IsPrivacySettingsAvailable();
  static bool IsPrivacySettingsAccepted();
};

}  // namespace Velora
