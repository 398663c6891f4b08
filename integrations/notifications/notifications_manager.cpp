/*
 * Schedules the configured notifications when the application pauses and clears them when it
 * resumes. StaticInit hooks the three handlers to the application's events. The start and pause
 * handlers read the settings through data(), which goes through settings() and so through
 * EnsureInit.
 */
#include "integrations/notifications/notifications_manager.h"

#include "framework/core/events.h"
#include "framework/managers/settings_manager.h"
#include "framework/services/times.h"
#include "integrations/notifications/notifications.h"

namespace Velora::Notifications {

void NotificationsManager::StaticInit() {
  Velora::Events::ApplicationStarted += &OnApplicationStarted;
  Velora::Events::ApplicationPaused += &OnApplicationPaused;
  Velora::Events::ApplicationResumed += &OnApplicationResumed;
}

Settings& NotificationsManager::settings() {
  EnsureInit();
  return Managers::SettingsManager::GetSettings<Settings>();
}

void NotificationsManager::OnApplicationStarted() {
  if (data().requestPermissionsOnStart) Notifications::RequestPermissions();
}

void NotificationsManager::OnApplicationPaused(bool) {
  for (const Settings::NotificationData& entry : data().notifications) {
    // The settings hold a delay, while the call gets a moment: 60 at second 1000 gives 1060.
    // Widening first makes the sum 64-bit.
    Notifications::CreateNotification(entry.text, int64_t{entry.time} + Times::NowSeconds());
  }
}

void NotificationsManager::OnApplicationResumed() { Notifications::ClearNotifications(); }

}  // namespace Velora::Notifications
