#pragma once

#include "framework/core/static_class.h"
#include "integrations/notifications/settings.h"

namespace Velora::Notifications {

// Schedules the reminders whenever the player leaves and withdraws them on the return.
class NotificationsManager : public StaticClass<NotificationsManager> {
 public:
  static Settings& settings();
  static Settings::NotificationsData& data() { return settings().notificationsData; }

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationStarted();
  static void OnApplicationPaused(bool);
  static void OnApplicationResumed();
};

}  // namespace Velora::Notifications
