/*
 * Holds what the notifications read from the settings: whether to ask for permission at the start,
 * and the list of texts with their delays.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/settings/base_settings.h"

namespace Velora::Notifications {

class Settings : public Velora::Settings::BaseSettings {
 public:
  struct NotificationData {
    std::string text;
    int time = 0;  // seconds after the application loses focus
    VELORA_FIELDS(text, time)
  };

  struct NotificationsData {
    // Unless the settings turn it on, the start handler asks for nothing.
    bool requestPermissionsOnStart = false;
    std::vector<NotificationData> notifications;
    VELORA_FIELDS(requestPermissionsOnStart, notifications)
  };

  static constexpr const char* assetFileName = "settings.notifications.asset";

  NotificationsData notificationsData;
  VELORA_FIELDS(notificationsData)
};

}  // namespace Velora::Notifications
